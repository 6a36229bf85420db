#include "protocol/families/programs/files.h"

#include "protocol/families/file_image.h"
#include "protocol/families/files.h"
#include "protocol/main/file_update.h"
#include "protocol/main/programs/access.h"
#include "protocol/reader.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// Finds out what the open file ends in, without progress and without transferring it.
Result ProgramReadFileStep(MainUnit& unit, FileHandle handle, const FilePath& file, ProgramFileEnd& end) {
  const ProgressPause pause(unit, ProgressPause::ThenOn);
  std::array<uint8_t, FileHeaderSize> header{};
  ZT_TRY(FileReadLoop(unit, handle, 0, header));
  const FileMarks marks = FileMarksFind(header);
  if (!marks.Present) return Success;

  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  if (information.Size < FileHeaderSize) return UNIT_E_REPLY_INVALID;
  end = {marks.Trailer, marks.Footer};

  uint32_t position = information.Size;
  if (end.Trailer) {
    position -= FileTrailerFlagsFromEnd;
    std::array<uint8_t, 2> flagPair{};
    ZT_TRY(FileReadLoop(unit, handle, position, flagPair));
    FileTrailerFlags flags;
    ZT_TRY(FileTrailerFlagsParse(flagPair, information.Size, flags));
    end.Padding = flags.Padding;
  }
  if (end.Footer) {
    position -= FooterLengthSize;
    ZT_TRY(FileReadLoop(unit, handle, position, RecordBytes(end.FooterLength)));
    if (end.Padding + end.FooterLength > position) return UNIT_E_REPLY_INVALID;
    end.FooterStart = position - end.Padding - end.FooterLength;
  }
  return Success;
}

Result WholeFileVerify(ByteSpan image, const ProgramFileEnd&) { return FileImageVerify(image); }

Result RouteImageBuild(MainUnit& unit, uint32_t fileSize, ByteView data, ByteVector& image) {
  return unit.FileWriteExecute(0, fileSize, data, image);
}

}  // namespace

Result ProgramImageRead(MainUnit& unit, const ProgramReadForm& form, uint32_t drive, const char* name, uint32_t& size,
                        void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  uint32_t programLength = 0;
  ProgramFileEnd end;
  bool sizeKnown = false;
  ByteVector image;
  const Result read = WithOpenFile(unit, form.OpenMode, file, [&](FileHandle handle) -> Result {
    FileHeaderLengths lengths;
    ZT_TRY(FileHeaderLengthsRead(unit, handle, lengths));
    ZT_TRY(ProgramLengthGet(lengths, programLength));
    ZT_TRY(ProgramReadFileStep(unit, handle, file, end));
    size = programLength + end.FooterLength + (end.Footer && form.AppendsFooterLength ? FooterLengthSize : 0);
    sizeKnown = true;
    if (buffer == nullptr) return Success;
    ZT_TRY(unit.RoomCheck(size));

    FileInformation information;
    ZT_TRY(FileInformationSearch(unit, file, information));
    return information.Size >= size ? FileImageRead(unit, handle, information.Size, image) : UNIT_E_REPLY_INVALID;
  });
  if (buffer == nullptr && sizeKnown) return Success;
  ZT_TRY(read);
  if (end.Trailer) ZT_TRY(form.Verify(image, end));

  // The room to grow lies between the steps and the footer, and is left out.
  Reader reader(image);
  const ByteView program = reader.Bytes(programLength);
  const ByteView footer = reader.At(end.FooterStart).Bytes(end.FooterLength);
  ZT_TRY(reader.Check());
  Writer writer(BytesAt(buffer, size));
  writer.Bytes(program).Bytes(footer);
  if (end.Footer && form.AppendsFooterLength) writer.U16(end.FooterLength);
  return Success;
}

Result ProgramFileReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return ProgramImageRead(unit, {open_mode::Read, false, WholeFileVerify}, drive, name, *size, buffer);
}

Result ProgramFileReadVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return ProgramImageRead(unit, {open_mode::Read, true, WholeFileVerify}, drive, name, *size, buffer);
}

Result ProgramImageWrite(MainUnit& unit, ProgramImageBuilder build, uint32_t drive, const char* name, uint32_t fileSize,
                         ByteView data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  FileUpdate update(unit, file);
  ZT_TRY(update.StampKeep());
  ByteVector image;
  ZT_TRY(build(unit, fileSize, data, image));
  ZT_TRY(update.OpenOrCreate(image.size()));
  ZT_TRY(update.Store(image));
  return update.CommitOrUndo();
}

Result ProgramFileWriteSequenceTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  return ProgramImageWrite(unit, RouteImageBuild, drive, name, fileSize, data);
}

// The room for a trailer is taken off whether the file has one or not, so a full file can answer a negative count.
Result ProgramRunSizeReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t* freeSteps) {
  const auto measure = [&](uint32_t fileSize, const FileHeaderLengths& lengths) -> Result {
    uint32_t footerLength = 0;
    ZT_TRY(CommonFooterReadTn(unit, drive, name, FILE_TYPE_VPG, &footerLength, nullptr));
    if (lengths.Used() > fileSize) return UNIT_E_REPLY_INVALID;
    const int64_t room = static_cast<int64_t>(fileSize - lengths.Used()) - FileTrailerSize - footerLength;
    *freeSteps = static_cast<uint32_t>(room / StepSize);
    return Success;
  };
  return Completed(unit, WithProgramSizes(unit, drive, name, measure));
}

}  // namespace ztunit
