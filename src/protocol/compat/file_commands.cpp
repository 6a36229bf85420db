#include "protocol/compat/file_commands.h"

#include "protocol/end_codes.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

Writer& PutFile(Request& request, const LocatedFile& file) {
  return request.Drive(file.Drive).U16(file.Number).Put(file.Name);
}

Result FileLockSend(CompatUnit& unit, LockMode mode, const LocatedFile& file) {
  Request request(unit, command::FileLock);
  request.Put(mode).U16(file.Drive).U16(file.Number).Put(file.Name);
  return request.Exchange();
}

Result DriveOnlySend(CompatUnit& unit, Command command, uint32_t drive) {
  return Request(unit, command).Drive(drive).Exchange();
}

}  // namespace

bool SentUnanswered(const CompatUnit& unit, uint32_t before, Result result) {
  return unit.FramesSent != before && result != Success && !IsEndCode(result);
}

Result FileSearch(CompatUnit& unit, LocatedFile& file) {
  Request request(unit, command::FileSearch);
  request.Drive(file.Drive).Put(file.Name);
  ZT_TRY(request.Exchange());
  return request.CompatReply().Read(file.Number, file.Size);
}

Result FileCreate(CompatUnit& unit, LocatedFile& file) {
  Request request(unit, command::FileCreate);
  request.Drive(file.Drive).U32(0).Put(file.Name).U32(file.Size).U16(1);
  ZT_TRY(request.Exchange());
  return request.CompatReply().Read(file.Number);
}

Result FileLock(CompatUnit& unit, LockMode mode, const LocatedFile& file) {
  uint32_t sent = unit.FramesSent;
  Result result = FileLockSend(unit, mode, file);
  if (mode == LockMode::Release) return result;

  if (EndCodeMatch(result, EndCode::FileLocked)) {
    ZT_TRY(FileLockSend(unit, LockMode::Release, file));
    sent = unit.FramesSent;
    result = FileLockSend(unit, mode, file);
  }
  if (SentUnanswered(unit, sent, result)) FileLockSend(unit, LockMode::Release, file);
  return result;
}

Result FileDataRead(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteSpan data) {
  Request request(unit, command::FileDataRead);
  PutFile(request, file).U32(offset).U16(data.size());
  ZT_TRY(request.Exchange());
  return request.CompatReply().CopyTo(data);
}

Result FileDataWrite(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteView data) {
  Request request(unit, command::FileDataWrite);
  PutFile(request, file).U32(offset).U16(data.size()).Bytes(data);
  return request.Exchange();
}

Result FileInformationWrite(CompatUnit& unit, const LocatedFile& file, const FileChange& change) {
  Request request(unit, command::FileInformationWrite);
  PutFile(request, file).U16(change.Selection).Field(file.Name, 11).U8(change.Attribute);
  request.U16(change.Stamp.Time).U16(change.Stamp.Date).U32(change.Size).U16(1);
  return request.Exchange();
}

Result FileDeleteSend(CompatUnit& unit, const LocatedFile& file) {
  Request request(unit, command::FileDelete);
  PutFile(request, file);
  return request.Exchange();
}

Result FileCopySend(CompatUnit& unit, const LocatedFile& source, const LocatedFile& target, uint32_t offset,
                    uint16_t size) {
  Request request(unit, command::FileCopy);
  PutFile(request, source).U32(offset).U16(size).U16(1);
  PutFile(request, target).U32(offset);
  return request.Exchange();
}

Result DriveArrangeSend(CompatUnit& unit, uint32_t drive) { return DriveOnlySend(unit, command::DriveArrange, drive); }

Result DriveKeywordSend(CompatUnit& unit, uint32_t drive) { return DriveOnlySend(unit, command::DriveKeyword, drive); }

}  // namespace ztunit
