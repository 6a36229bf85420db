// Reading and writing whole files on the targets that keep a trailer behind them.
#include "protocol/families/checked_files.h"
#include "protocol/main/file_update.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint16_t SupportSecondRead = 0x4000;

// The ending is learnt from two short reads, each a `read(offset, ByteSpan)`, so that a size query moves no file.
template <class Read>
Result HeaderMarksRead(uint32_t fileSize, FileMarks& marks, Read read) {
  std::array<uint8_t, FileHeaderSize> room{};
  const ByteSpan header = ByteSpan(room).first(std::min(fileSize, FileHeaderSize));
  if (!header.empty()) ZT_TRY(read(0, header));
  marks = FileMarksFind(header);
  return Success;
}

template <class Read>
Result TrailerFlagsRead(uint32_t fileSize, Ending& ending, Read read) {
  if (!ending.Marks.Trailer) return Success;
  if (fileSize < FileTrailerSize) return UNIT_E_REPLY_INVALID;
  std::array<uint8_t, 2> flagPair{};
  ZT_TRY(read(fileSize - FileTrailerFlagsFromEnd, flagPair));
  return FileTrailerFlagsParse(flagPair, fileSize, ending.Flags);
}

Result EndingRead(MainUnit& unit, const Subject& subject, uint32_t fileSize, Ending& ending) {
  const auto read = [&](uint32_t offset, ByteSpan data) {
    const ProgressPause pause(unit, ProgressPause::ThenOn);
    const auto& [form, drive, name, type] = subject;
    uint32_t count = 0;
    return form == Family::Tn ? FilePartsReadTn(unit, drive, name, type, offset, data.size(), &count, data.data())
                              : unit.FilePartsRead(drive, name, type, offset, data.size(), &count, data.data());
  };
  ZT_TRY(HeaderMarksRead(fileSize, ending.Marks, read));
  return TrailerFlagsRead(fileSize, ending, read);
}

// Turns the file into what the host wrote.
Result DataExtract(Family form, const Ending& ending, ByteVector& image) {
  const uint32_t size = ending.DataSize(form, image.size());
  if (ending.Marks.Trailer) {
    ZT_TRY(FileImageVerify(image));
    if (form == Family::VnHK && ending.Marks.Footer) {
      StoreU16(image, size - FooterLengthSize, LoadU16(image, image.size() - FileTrailerSize));
    }
  }
  image.resize(size);
  return Success;
}

Result ReadToHost(MainUnit& unit, const Subject& subject, uint16_t mode, uint32_t& size, void* buffer) {
  FilePath file;
  ZT_TRY(subject.PathMake(file));
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  size = information.Size;
  Ending ending;
  if (subject.Checked()) ZT_TRY(EndingRead(unit, subject, information.Size, ending));
  size = ending.DataSize(subject.Form, information.Size);
  if (!buffer) return Success;
  ZT_TRY(unit.RoomCheck(size));

  ByteVector image;
  ZT_TRY(WithOpenFile(unit, mode, file,
                      [&](FileHandle handle) { return FileImageRead(unit, handle, information.Size, image); }));
  ZT_TRY(DataExtract(subject.Form, ending, image));
  std::copy(image.begin(), image.end(), static_cast<uint8_t*>(buffer));
  return Success;
}

// A read that fails leaves nothing to take, not what the last one kept.
Result ReadToUnit(MainUnit& unit, const Subject& subject, uint16_t mode, uint32_t& size) {
  unit.FileReadData = ByteVector();
  FilePath file;
  ZT_TRY(subject.PathMake(file));
  ByteVector image;
  ZT_TRY(FileImageLoad(unit, mode, file, image));

  Ending ending;
  if (subject.Checked()) ending.Marks = FileMarksFind(image);
  if (ending.Marks.Trailer) ZT_TRY(FileTrailerFlagsParse(image, ending.Flags));
  ZT_TRY(DataExtract(subject.Form, ending, image));
  size = image.size();
  unit.FileReadData = std::move(image);
  return Success;
}

// What a write puts into the file: the data, or for a checked file the image with its trailer, which `image` holds.
Result ContentsMake(MainUnit& unit, const Subject& subject, bool crc, int32_t size, const void* data, ByteVector& image,
                    ByteView& contents) {
  if (size < 1) return UNIT_E_SIZE;
  contents = BytesAt(data, size);
  if (!subject.Checked()) return Success;
  ZT_TRY(unit.FileWriteExecute(crc ? FileCrcWanted : 0, size, contents, image));
  contents = image;
  return Success;
}

Result Write(MainUnit& unit, const Subject& subject, bool crc, int32_t size, const void* data) {
  FilePath file;
  ZT_TRY(subject.PathMake(file));
  if (size < 1) return UNIT_E_SIZE;
  FileUpdate update(unit, file);
  ZT_TRY(update.StampKeep());

  ByteVector image;
  ByteView contents;
  ZT_TRY(ContentsMake(unit, subject, crc, size, data, image, contents));
  ZT_TRY(update.OpenOrCreate(contents.size(), FileCreateAware));
  ZT_TRY(update.Store(contents));
  return update.CommitOrDelete();
}

Result FileHeaderReadTn(MainUnit& unit, const FilePath& file, uint32_t offset, ByteSpan data) {
  return WithOpenFile(unit, open_mode::Read, file,
                      [&](FileHandle handle) { return FileReadLoop(unit, handle, offset, data); });
}

Result FooterRead(MainUnit& unit, const FilePath& file, uint32_t& size, void* buffer) {
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  const auto read = [&](uint32_t offset, ByteSpan data) { return FileHeaderReadTn(unit, file, offset, data); };
  Ending ending;
  ZT_TRY(HeaderMarksRead(information.Size, ending.Marks, read));

  uint16_t length = 0;
  if (ending.Marks.Footer) {
    ZT_TRY(TrailerFlagsRead(information.Size, ending, read));
    const uint32_t dataEnd = ending.DataSize(Family::Tn, information.Size);
    if (dataEnd < sizeof length) return UNIT_E_REPLY_INVALID;
    ZT_TRY(read(dataEnd - sizeof length, RecordBytes(length)));
    if (buffer && length > size) return UNIT_E_SIZE;
    if (length > dataEnd) return UNIT_E_REPLY_INVALID;
    if (buffer && length > 0) ZT_TRY(read(dataEnd - length, BytesAt(buffer, length)));
  }
  size = length;
  return Success;
}

}  // namespace

uint16_t ReadModeVnZ(const MainUnit& unit) {
  return unit.Support.SupportFunction4 & SupportSecondRead ? open_mode::SecondRead : open_mode::Read;
}

Result FileReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  return ReadToHost(unit, {Family::Tn, drive, name, type}, open_mode::Read, *size, buffer);
}

Result FileReadVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  return ReadToHost(unit, {Family::VnHK, drive, name, type}, open_mode::Read, *size, buffer);
}

Result FileReadVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  return ReadToHost(unit, {Family::Tn, drive, name, type}, ReadModeVnZ(unit), *size, buffer);
}

Result FileRead2Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* /*buffer*/) {
  return ReadToUnit(unit, {Family::Tn, drive, name, type}, open_mode::Read, *size);
}

Result FileRead2VnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size,
                     void* /*buffer*/) {
  return ReadToUnit(unit, {Family::VnHK, drive, name, type}, open_mode::Read, *size);
}

Result FileRead2VnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* /*buffer*/) {
  const Subject subject{Family::Tn, drive, name, type};
  const bool second = subject.Is(FILE_TYPE_VPA) || subject.Is(FILE_TYPE_VDI);
  return ReadToUnit(unit, subject, second ? ReadModeVnZ(unit) : open_mode::Read, *size);
}

Result FileWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  const Subject subject{Family::Tn, drive, name, type};
  return Write(unit, subject, subject.Is(FILE_TYPE_VPA), size, data);
}

Result FileWriteCheckTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                        const void* data) {
  const Subject subject{Family::Tn, drive, name, type};
  ByteVector image;
  ByteView contents;
  return ContentsMake(unit, subject, subject.Is(FILE_TYPE_VPA), size, data, image, contents);
}

Result FileWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  const Subject subject{Family::VnHK, drive, name, type};
  return Write(unit, subject, subject.Is(FILE_TYPE_VPA), size, data);
}

Result FileWriteVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  const Subject subject{Family::Tn, drive, name, type};
  return Write(unit, subject, subject.Is(FILE_TYPE_VPA) || subject.Is(FILE_TYPE_VDI), size, data);
}

Result CommonFooterReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size,
                          void* buffer) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return Completed(unit, FooterRead(unit, file, *size, buffer));
}

}  // namespace ztunit
