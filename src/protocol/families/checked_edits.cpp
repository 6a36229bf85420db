// Writing over part of a file that may end in a trailer: the trailer follows the change, so that the file still reads.
#include "crypto/crc.h"
#include "protocol/families/checked_files.h"
#include "protocol/families/file_patch.h"
#include "protocol/file_parts.h"
#include "protocol/main/file_edits.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t CrcAt = FileTrailerSize - CrcSize;

// A change of the data from `offset` on, as the family's readers see the data, and where it falls in the file: before
// the padding, and in the trailer, which repeats a footer's length. Without a trailer the part is written as it is.
struct Change {
  bool Trailed = false;
  Ending End;
  std::array<FilePatch, 2> Patches;  // the data, then the trailer
};

// The bytes that the change replaces, read in one open: the header, and with a trailer, the trailer and the bytes of
// the data. A part of such a file lies within its data.
Result ChangeRead(MainUnit& unit, Family form, const FilePath& file, uint32_t fileSize, uint32_t offset, ByteView part,
                  ByteSpan header, Change& change) {
  auto& [data, trailer] = change.Patches;
  const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
  return WithOpenFile(unit, open_mode::Read, file, [&](FileHandle handle) {
    ZT_TRY(FileReadLoop(unit, handle, 0, header));
    Ending& ending = change.End;
    ending.Marks = FileMarksFind(header);
    if (!ending.Marks.Trailer) return Success;
    if (fileSize < FileTrailerSize) return UNIT_E_REPLY_INVALID;
    ZT_TRY(FilePatchMake(fileSize - FileTrailerSize, std::array<uint8_t, FileTrailerSize>{}, trailer));
    ZT_TRY(FileReadLoop(unit, handle, trailer.Offset, trailer.Former));
    ZT_TRY(FileTrailerFlagsParse(ByteView(trailer.Former).last(FileTrailerFlagsFromEnd), fileSize, ending.Flags));
    ZT_TRY(FilePartCheck(ending.DataSize(form, fileSize), offset, part.size()));

    const uint32_t stored = fileSize - FileTrailerSize - ending.Flags.Padding;
    ZT_TRY(FilePatchMake(offset, part.first(std::min<uint64_t>(part.size(), stored - std::min(stored, offset))), data));
    change.Trailed = true;
    return FileReadLoop(unit, handle, offset, data.Former);
  });
}

// The trailer that goes with the change of the data.
void TrailerFollow(Family form, uint32_t fileSize, uint32_t offset, ByteView part, ByteView header, Change& change) {
  auto& [data, trailer] = change.Patches;
  const Ending& ending = change.End;

  // The host writes the mark's bit as its readers gave it: clear.
  const size_t markByte = FileMarksWordFind(header) + 1;
  if (markByte >= data.Offset && markByte - data.Offset < data.Changed.size()) {
    data.Changed[markByte - data.Offset] |= FileTrailerMark >> 8;
  }

  std::copy(trailer.Former.begin(), trailer.Former.end(), trailer.Changed.begin());
  const uint32_t end = ending.DataSize(form, fileSize);
  if (ending.Marks.Footer && end >= FooterLengthSize) {
    for (uint32_t at = std::max(offset, end - FooterLengthSize); at < end && at - offset < part.size(); ++at) {
      trailer.Changed[at - (end - FooterLengthSize)] = part[at - offset];
    }
  }
  if (ending.Flags.Crc) {
    const uint32_t crc = CrcBitReverse32(LoadU32(trailer.Former, CrcAt));
    StoreU32(trailer.Changed, CrcAt, CrcBitReverse32(CrcPatch(crc, fileSize - CrcSize, change.Patches)));
  }
}

// As the main layer writes a part.
Result PlainOverwrite(MainUnit& unit, FileUpdate& update, uint32_t offset, ByteView part) {
  ZT_TRY(update.Open());
  ZT_TRY(update.Check(FileWriteLoop(unit, update.Handle(), offset, part)));
  return update.Commit();
}

Result Overwrite(MainUnit& unit, Family form, const FilePath& file, FileUpdate& update, uint32_t fileSize,
                 uint32_t offset, ByteView part) {
  std::array<uint8_t, FileHeaderSize> room{};
  const ByteSpan header = ByteSpan(room).first(std::min(fileSize, FileHeaderSize));
  Change change;
  ZT_TRY(ChangeRead(unit, form, file, fileSize, offset, part, header, change));
  if (!change.Trailed) return PlainOverwrite(unit, update, offset, part);

  TrailerFollow(form, fileSize, offset, part, header, change);
  const auto& [data, trailer] = change.Patches;
  const bool trailerChanged = trailer.Changed != trailer.Former;
  const std::span<const FilePatch> patches(change.Patches);
  return FilePatchesWrite(unit, update, patches.subspan(data.Changed.empty(), trailerChanged + !data.Changed.empty()));
}

Result PartWrite(MainUnit& unit, const Subject& subject, int32_t offset, int32_t size, const void* data) {
  FilePath file;
  ZT_TRY(subject.PathMake(file));
  if (!subject.Checked()) return FilePartsWriteBody(unit, file, offset, size, data);
  if (size < 1) return UNIT_E_SIZE;
  if (offset < 0) return UNIT_E_ADDRESS;
  FileInformation former;
  ZT_TRY(FileInformationSearch(unit, file, former));
  ZT_TRY(FilePartCheck(former.Size, offset, size));
  FileUpdate update(unit, file);
  update.Keep(former);
  return Overwrite(unit, subject.Form, file, update, former.Size, offset, BytesAt(data, size));
}

// Both families name the file as the main layer does. Where the main layer writes on without the file's entry, which
// it reads only to keep the stamp, a trailer cannot be kept without the size.
Result HeaderWrite(MainUnit& unit, const Subject& subject, int32_t size, const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(subject.Drive, subject.Name, subject.Type, file));
  if (size < 1) return UNIT_E_SIZE;
  FileUpdate update(unit, file);
  if (!subject.Checked()) {
    ZT_TRY(update.StampKeep());
    return PlainOverwrite(unit, update, 0, BytesAt(data, size));
  }
  FileInformation former;
  ZT_TRY(FileInformationSearch(unit, file, former));
  update.Keep(former);
  return Overwrite(unit, subject.Form, file, update, former.Size, 0, BytesAt(data, size));
}

}  // namespace

Result FilePartsWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                        const void* data) {
  return Completed(unit, PartWrite(unit, {Family::Tn, drive, name, type}, offset, size, data));
}

Result FilePartsWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                          const void* data) {
  return PartWrite(unit, {Family::VnHK, drive, name, type}, offset, size, data);
}

Result CommonHeaderWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                           const void* data) {
  return HeaderWrite(unit, {Family::Tn, drive, name, type}, size, data);
}

Result CommonHeaderWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                             const void* data) {
  return HeaderWrite(unit, {Family::VnHK, drive, name, type}, size, data);
}

}  // namespace ztunit
