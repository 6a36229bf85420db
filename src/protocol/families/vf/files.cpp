#include "protocol/families/vf/files.h"

#include "base/allocation.h"
#include "protocol/families/vf/file_trailer.h"
#include "protocol/file_parts.h"
#include "protocol/main/drives.h"
#include "protocol/main/file_update.h"
#include "protocol/main/programs/access.h"
#include "protocol/main/programs/temporary_file.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The length of the file with room for `size` bytes of data, if there can be one.
Result FileSizeGet(int64_t size, uint32_t& fileSize) {
  if (!InRange(size, 0, INT32_MAX - vf_trailer::Size)) return UNIT_E_SIZE;
  fileSize = static_cast<uint32_t>(size) + vf_trailer::Size;
  return Success;
}

// Reads and closes the open file and hands over its first bytes, which a failed close does not hold back.
Result ReadAndClose(MainUnit& unit, FileHandle handle, uint32_t fileSize, ByteSpan data) {
  ByteVector image;
  const Result read = FileImageRead(unit, handle, fileSize, image);
  const Result closed = unit.FileCloseSafe(handle);
  ZT_TRY(read);
  ZT_TRY(vf_trailer::Verify(image));
  ZT_TRY(Reader(image).CopyTo(data));
  return closed;
}

Result ProgramMeasure(MainUnit& unit, FileHandle handle, const FilePath& file, uint32_t& size, uint32_t& fileSize) {
  FileHeaderLengths lengths;
  ZT_TRY(FileHeaderLengthsRead(unit, handle, lengths));
  ZT_TRY(ProgramLengthGet(lengths, size));
  ZT_TRY(unit.RoomCheck(size));
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  fileSize = information.Size;
  return fileSize >= size ? Success : UNIT_E_REPLY_INVALID;
}

Result TrailedFileSearch(MainUnit& unit, const FilePath& file, FileInformation& information) {
  ZT_TRY(FileInformationSearch(unit, file, information));
  return information.Size >= vf_trailer::Size ? Success : UNIT_E_REPLY_INVALID;
}

// Writes `part` over the data of a file of `fileSize` bytes from `offset` on, with the trailer that then goes with it:
// the file keeps its size and the rest of its data.
Result DataOverwrite(MainUnit& unit, const FilePath& file, FileUpdate& update, uint32_t fileSize, uint32_t offset,
                     ByteView part) {
  std::array<FilePatch, 2> patches;
  FilePatch& data = patches[0];
  FilePatch& trailer = patches[1];
  ZT_TRY(FilePatchMake(offset, part, data));
  ZT_TRY(FilePatchMake(fileSize - vf_trailer::Size, std::array<uint8_t, vf_trailer::Size>{}, trailer));
  const auto read = [&](FileHandle handle) {
    const ProgressPause pause(unit, ProgressPause::ThenOn);
    ZT_TRY(FileReadLoop(unit, handle, data.Offset, data.Former));
    return FileReadLoop(unit, handle, trailer.Offset, trailer.Former);
  };
  ZT_TRY(WithOpenFile(unit, open_mode::Read, file, read));
  ZT_TRY(vf_trailer::DataChange(fileSize, patches));
  return FilePatchesWrite(unit, update, patches);
}

}  // namespace

Result FileReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  if (information.Size < vf_trailer::Size) return UNIT_E_REPLY_INVALID;
  uint16_t flags = 0;
  {
    const ProgressPause pause(unit, ProgressPause::ThenOn);
    uint32_t count = 0;
    ZT_TRY(unit.FilePartsRead(drive, name, type, information.Size - vf_trailer::Size, sizeof flags, &count, &flags));
  }
  ZT_TRY(vf_trailer::DataSizeGet(information.Size, flags, *size));
  if (buffer == nullptr) return Success;

  ZT_TRY(unit.RoomCheck(*size));
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(unit, open_mode::Read, file, handle));
  return ReadAndClose(unit, handle, information.Size, BytesAt(buffer, *size));
}

Result FileRead2VF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* /*buffer*/) {
  unit.FileReadData = ByteVector();
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  ByteVector image;
  ZT_TRY(FileImageLoad(unit, open_mode::Read, file, image));
  if (image.size() < vf_trailer::Size) return UNIT_E_REPLY_INVALID;
  uint32_t dataSize = 0;
  ZT_TRY(vf_trailer::DataSizeGet(image.size(), vf_trailer::FlagsOf(image), dataSize));
  ZT_TRY(vf_trailer::Verify(image));

  image.resize(dataSize);
  unit.FileReadData = std::move(image);
  *size = dataSize;
  return Success;
}

Result FileWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  uint32_t length = 0;
  ZT_TRY(FileSizeGet(int64_t{size} + size % 2, length));

  FileUpdate update(unit, file);
  ZT_TRY(update.OpenOrCreate(length, FileCreateAware));
  ByteVector image;
  ZT_TRY(update.Check(vf_trailer::PaddedImageMake(BytesAt(data, size), image)));
  ZT_TRY(update.Store(image));
  return update.CommitOrDelete();
}

Result CommonHeaderWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                           const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  if (size < 1) return UNIT_E_SIZE;
  FileInformation information;
  ZT_TRY(TrailedFileSearch(unit, file, information));
  if (static_cast<uint32_t>(size) > information.Size - vf_trailer::Size) return UNIT_E_SIZE;
  FileUpdate update(unit, file);
  return DataOverwrite(unit, file, update, information.Size, 0, BytesAt(data, size));
}

// As the main layer's form, within the data: the trailer is no part of it, and follows the change.
Result FilePartsWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                        const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  if (size < 1) return UNIT_E_SIZE;
  if (offset < 0) return UNIT_E_ADDRESS;
  FileInformation information;
  ZT_TRY(TrailedFileSearch(unit, file, information));
  ZT_TRY(FilePartCheck(information.Size - vf_trailer::Size, offset, size));
  FileUpdate update(unit, file);
  update.Keep(information);
  return DataOverwrite(unit, file, update, information.Size, offset, BytesAt(data, size));
}

// Unlike the other file commands, this one carries no keyword.
Result FileCRCReadCommand(MainUnit& unit, const FilePath& file, uint32_t& crc) {
  Request request(unit, command::FileCrcRead);
  request.Zeros(6).U16(file.Drive).Bytes(CountedText(file.Text));
  ZT_TRY(request.Exchange());
  return request.Reply().Read(crc);
}

Result FileCRCReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* crc) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return Completed(unit, FileCRCReadCommand(unit, file, *crc));
}

// A count of 0 is taken whatever limit the controller states.
Result FileFormat2VF(MainUnit& unit, uint32_t drive, int32_t count, uint32_t kind) {
  ZT_TRY(DriveCheck(drive));
  int32_t limit = 0;
  ZT_TRY(FormatLimitRead(unit, limit));
  return FormatWithin(unit, std::max(limit, 0), drive, count, kind);
}

// Once the count is known, a failed close does not matter.
Result ProgramRunSizeReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t* freeSteps) {
  bool measured = false;
  const Result result =
      WithProgramSizes(unit, drive, name, [&](uint32_t fileSize, const FileHeaderLengths& lengths) -> Result {
        if (lengths.Used() + vf_trailer::Size > fileSize) return UNIT_E_REPLY_INVALID;
        const int64_t room = static_cast<int64_t>(fileSize - lengths.Used()) - vf_trailer::Size;
        *freeSteps = static_cast<uint32_t>(room / StepSize);
        measured = true;
        return Success;
      });
  return Completed(unit, measured ? Success : result);
}

Result ProgramFileReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(unit, open_mode::Read, file, handle));
  uint32_t fileSize = 0;
  const Result measured = ProgramMeasure(unit, handle, file, *size, fileSize);
  if (measured == Success && buffer != nullptr) return ReadAndClose(unit, handle, fileSize, BytesAt(buffer, *size));
  unit.FileCloseSafe(handle);
  return measured;
}

Result ProgramFileWriteSequenceVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  uint32_t length = 0;
  ZT_TRY(FileSizeGet(fileSize, length));

  FileUpdate update(unit, file);
  ZT_TRY(update.OpenOrCreate(length));
  ByteVector image;
  ZT_TRY(update.Check(vf_trailer::ImageMake(fileSize, data, image)));
  ZT_TRY(update.Store(image));
  return update.CommitOrUndo();
}

Result DriveFileWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  FilePath program;
  FilePath temporary;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, program));
  ZT_TRY(TemporaryNameMake(name, false, temporary));
  uint32_t length = 0;
  ZT_TRY(FileSizeGet(fileSize, length));
  std::optional<FileInformation> former;
  ZT_TRY(TemporaryCreateAnywhere(unit, program, length, temporary, former));

  const Result written = WithOpenFile(unit, open_mode::Write, temporary, [&](FileHandle handle) {
    unit.Status.Expect(DivideUp(data.size(), unit.Limits.ByteCountMax) + 2);
    ByteVector image;
    ZT_TRY(vf_trailer::ImageMake(fileSize, data, image));
    ZT_TRY(FileWriteLoop(unit, handle, 0, image));
    return FileDateTimeSetNow(unit, temporary);
  });
  ZT_TRY(TemporaryDeleteOnFailure(unit, temporary, written));
  return Completed(unit, TemporaryInstall(unit, program, temporary, length));
}

}  // namespace ztunit
