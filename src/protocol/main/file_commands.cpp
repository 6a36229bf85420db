#include "protocol/main/file_commands.h"

#include "protocol/main/main_unit.h"
#include "protocol/main/session/credentials.h"
#include "protocol/main/session/encryption.h"
#include "protocol/main/session/security_key.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

constexpr size_t CopyReservedSize = 8;

void PutFile(Request& request, const FilePath& file) { request.Drive(file.Drive).Bytes(CountedText(file.Text)); }

// The drive, one number, and the name.
template <class Value>
void PutFile(Request& request, const FilePath& file, Value value) {
  request.Drive(file.Drive).Put(value).Bytes(CountedText(file.Text));
}

void PutPair(Request& request, size_t reserved, const FilePath& target, const FilePath& source) {
  request.Zeros(reserved);
  PutFile(request, target);
  PutFile(request, source);
}

Result DirectorySend(MainUnit& unit, Command command, const FilePath& directory) {
  Request request(unit, command);
  PutFile(request, directory);
  return request.Exchange();
}

Result StampSend(MainUnit& unit, Command command, const FilePath& file, FileStamp stamp) {
  Request request(unit, command);
  request.Drive(file.Drive).U16(stamp.Date).U16(stamp.Time).Bytes(CountedText(file.Text));
  return request.Exchange();
}

// A cancel also replaces the result of an open that the controller has granted, whose handle no caller then gets.
// Only a reply that opens as the link would have opened it gives that handle.
void CancelledOpenUndo(MainUnit& unit, Command command, const Request& request) {
  if (!AnsweredWithoutEndCode(unit, request, command) || CancelledReplyOpen(unit) != Success) return;
  Reader reply = request.Reply();
  if (reply.Remaining() >= sizeof(FileHandle)) unit.FileCloseSafe(reply.U16());
}

Result OpenSend(MainUnit& unit, Command command, uint16_t mode, const FilePath& file, FileHandle& handle) {
  ZT_TRY(SecurityKeyFileCheck(unit, file.Text.c_str()));
  Request request(unit, command);
  request.Keyword(file.Drive).U16(mode).U16(file.Drive).Bytes(CountedText(file.Text));
  LoginInformationMake(unit, request, mode & open_mode::Write ? Credential::Password : Credential::User);
  const Result result = request.Exchange();
  if (result == Success) return request.Reply().Read(handle);

  if (result == UNIT_E_CANCELLED) CancelledOpenUndo(unit, command, request);
  return result;
}

Result CloseSend(MainUnit& unit, Command command, FileHandle handle, uint16_t mode) {
  unit.Files.SecondFormOpen = false;
  Request request(unit, command);
  request.U16(handle).U16(mode);
  return request.Exchange();
}

Result DeleteSend(MainUnit& unit, Command command, const FilePath& file) {
  Request request(unit, command);
  PutFile(request, file);
  LoginInformationMake(unit, request, Credential::Password);
  return request.Exchange();
}

}  // namespace

ByteVector CountedText(std::string_view text) {
  const size_t length = text.empty() ? 0 : text.size() / 2 * 2 + 2;
  ByteVector counted(2 + length);
  Writer(counted).U16(length).Bytes(BytesOf(text));
  return counted;
}

FileInformation FileInformationOf(ByteView directoryEntry) {
  return {.Stamp = {.Date = LoadU16(directoryEntry, 24), .Time = LoadU16(directoryEntry, 22)},
          .Size = LoadU32(directoryEntry, 28)};
}

Result CountedCopy(Reader reply, size_t count, ByteSpan data) {
  return reply.U16() == count ? reply.CopyTo(data) : UNIT_E_REPLY_INVALID;
}

Result FileSearchCommand(MainUnit& unit, const FilePath& file, uint16_t& number) {
  Request request(unit, command::FileSearch2);
  request.Drive(file.Drive).Bytes(CountedText({})).Bytes(CountedText(file.Text));
  ZT_TRY(request.Exchange());
  return request.Reply().Read(number);
}

Result FileInformationReadCommand(MainUnit& unit, const FilePath& file, uint16_t number, FileInformation& information) {
  std::string directory;
  ZT_TRY(FilePathConvert(file, directory));
  Request request(unit, command::FileInformationRead);
  request.Drive(file.Drive).U16(number).U16(1).Bytes(CountedText(directory));
  ZT_TRY(request.Exchange());

  std::array<uint8_t, DirectoryEntrySize> entry;
  ZT_TRY(CountedCopy(request.Reply(), 1, entry));
  information = FileInformationOf(entry);
  return Success;
}

Result FileCommand1818(MainUnit& unit, uint32_t drive, uint16_t first, ByteSpan records, uint16_t& total) {
  const size_t count = records.size() / FileListRecordSize;
  Request request(unit, command::FileList2);
  request.Drive(drive).U16(first).U16(count).Bytes(CountedText({}));
  ZT_TRY(request.Exchange());

  Reader reply = request.Reply();
  ZT_TRY(reply.Read(total));
  return CountedCopy(reply, count, records);
}

Result FileOpenCommand(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle) {
  return OpenSend(unit, command::FileOpen, mode, file, handle);
}

Result FileOpenCommand2(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle) {
  return OpenSend(unit, command::FileOpen2, mode, file, handle);
}

Result FileReadCommand(MainUnit& unit, FileHandle handle, uint32_t offset, ByteSpan data) {
  Request request(unit, unit.Files.SecondFormOpen ? command::FileRead2 : command::FileRead);
  request.U16(handle).U32(offset).U16(data.size());
  ZT_TRY(request.Exchange());
  return CountedCopy(request.Reply(), data.size(), data);
}

Result FileWriteCommand(MainUnit& unit, FileHandle handle, uint32_t offset, ByteView data, uint16_t& taken) {
  Request request(unit, command::FileWrite);
  request.U16(handle).U32(offset).U16(data.size()).Bytes(data);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(taken);
}

Result FileCloseCommand(MainUnit& unit, FileHandle handle, uint16_t mode) {
  return CloseSend(unit, command::FileClose, handle, mode);
}

Result FileCloseCommand2(MainUnit& unit, FileHandle handle, uint16_t mode) {
  return CloseSend(unit, command::FileClose2, handle, mode);
}

Result Command1833(MainUnit& unit, FileHandle handle, uint32_t start, ByteView data, uint16_t bitCount,
                   uint16_t& taken) {
  Request request(unit, command::FileBitsWrite);
  request.U16(handle).U32(start).U16(data.size()).U16(bitCount).Bytes(data);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(taken);
}

Result FileCreateCommand(MainUnit& unit, const FilePath& file, uint32_t size) {
  ZT_TRY(SecurityKeyFileCheck(unit, file.Text.c_str()));
  Request request(unit, command::FileCreate2);
  PutFile(request, file, size);
  return request.Exchange();
}

Result FileDeleteCommand(MainUnit& unit, const FilePath& file) { return DeleteSend(unit, command::FileDelete2, file); }

Result FileDeleteCommand2(MainUnit& unit, const FilePath& file) { return DeleteSend(unit, command::FileDelete3, file); }

Result FileCopyCommand(MainUnit& unit, const FilePath& target, const FilePath& source) {
  Request request(unit, command::FileCopy2);
  PutPair(request, CopyReservedSize, target, source);
  LoginInformationMake(unit, request, Credential::Both);
  return request.Exchange();
}

Result FileAttributeChangeCommand(MainUnit& unit, const FilePath& file, uint16_t attribute) {
  Request request(unit, command::FileAttributeChange);
  PutFile(request, file, attribute);
  LoginInformationMake(unit, request, Credential::Password);
  return request.Exchange();
}

Result FileDateTimeChangeCommand(MainUnit& unit, const FilePath& file, FileStamp stamp) {
  return StampSend(unit, command::FileDateTimeChange, file, stamp);
}

Result FileCommand182C(MainUnit& unit, const FilePath& file, uint32_t size) {
  Request request(unit, command::FileSizeChange);
  PutFile(request, file, size);
  LoginInformationMake(unit, request, Credential::Password);
  return request.Exchange();
}

Result FileCommand1823(MainUnit& unit, const FilePath& target, const FilePath& source) {
  Request request(unit, command::RunFileMove);
  PutPair(request, 0, target, source);
  LoginInformationMake(unit, request, Credential::Both);
  return request.ExchangeOnce();
}

Result FileCommand182D(MainUnit& unit, const FilePath& file, uint32_t size, bool& taken) {
  Request request(unit, command::RunFileSizeChange);
  PutFile(request, file, size);
  LoginInformationMake(unit, request, Credential::Password);
  const Result result = request.ExchangeOnce();
  taken = result == Success ||
          (result == UNIT_E_CANCELLED && AnsweredWithoutEndCode(unit, request, command::RunFileSizeChange));
  return result;
}

Result FileCommand182D(MainUnit& unit, const FilePath& file, uint32_t size) {
  bool taken = false;
  return FileCommand182D(unit, file, size, taken);
}

Result FileCommand182E(MainUnit& unit, const FilePath& target, const FilePath& source) {
  Request request(unit, command::RunFileCopy);
  PutPair(request, CopyReservedSize, target, source);
  return request.ExchangeOnce();
}

Result FileCommand182F(MainUnit& unit, const FilePath& file, uint32_t size) {
  Request request(unit, command::RunFileCreate);
  PutFile(request, file, size);
  return request.ExchangeOnce();
}

Result FileCommand1821(MainUnit& unit, uint32_t drive, uint16_t value) {
  Request request(unit, command::File1821);
  request.Drive(drive).U16(value);
  return request.Exchange();
}

Result DirectoryMakeCommand(MainUnit& unit, const FilePath& directory) {
  return DirectorySend(unit, command::DirectoryMake, directory);
}

Result DirectoryDeleteCommand(MainUnit& unit, const FilePath& directory) {
  return DirectorySend(unit, command::DirectoryDelete, directory);
}

Result DirectoryDeleteCommandVnZ(MainUnit& unit, const FilePath& directory) {
  return DirectorySend(unit, command::DirectoryDelete2, directory);
}

Result DirectoryRemoveCommand(MainUnit& unit, const FilePath& target, const FilePath& source) {
  Request request(unit, command::DirectoryRemove);
  PutPair(request, 0, target, source);
  return request.Exchange();
}

Result DirectoryCopyCommand(MainUnit& unit, const FilePath& target, const FilePath& source) {
  Request request(unit, command::DirectoryCopy);
  PutPair(request, CopyReservedSize, target, source);
  return request.Exchange();
}

Result DirectoryInformationChange1Command(MainUnit& unit, const FilePath& directory, FileStamp stamp) {
  return StampSend(unit, command::DirectoryDateTimeChange, directory, stamp);
}

Result DirectoryInformationChange2Command(MainUnit& unit, const FilePath& directory, uint16_t attribute) {
  Request request(unit, command::DirectoryAttributeChange);
  PutFile(request, directory, attribute);
  return request.Exchange();
}

}  // namespace ztunit
