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

// The file, as the family's readers see it, and whether its CRC is that of a VnZ program, which leaves out the steps.
struct Target {
  Family Form;
  bool ProgramCrc;
  const FilePath& File;
  uint32_t Size;
};

// A change of the data from `offset` on, and where it falls in the file: before the padding, and in the trailer, which
// repeats a footer's length. Without a trailer the part is written as it is.
struct Change {
  bool Trailed = false;
  Ending End;
  std::array<FilePatch, 2> Patches;  // the data, then the trailer
  std::array<ByteRun, 2> Covered;    // by the CRC
  size_t CoveredRuns = 1;
  std::array<uint32_t, 3> Bounds{};  // the words that say where a program's runs lie, which a change may not move
};

// A program's head ends behind the three lengths that follow one another; its end is the footer and the trailer.
Result ProgramRunsRead(MainUnit& unit, FileHandle handle, const Target& target, ByteView header, Change& change) {
  if (header.size() < sizeof(uint16_t)) return UNIT_E_REPLY_INVALID;
  uint32_t headEnd = LoadU16(header, 0);
  for (size_t i = 1; i < change.Bounds.size(); ++i) {
    change.Bounds[i] = headEnd;
    uint16_t length = 0;
    ZT_TRY(FileFieldRead(unit, handle, headEnd, length));
    headEnd += length;
  }
  const uint32_t footer = change.End.Marks.Footer ? LoadU16(change.Patches[1].Former, 0) : 0;
  const uint32_t stored = target.Size - FileTrailerSize - change.End.Flags.Padding;
  const uint32_t covered = target.Size - CrcSize;
  if (headEnd > covered || footer > stored) return UNIT_E_REPLY_INVALID;
  change.Covered = {ByteRun{0, headEnd}, ByteRun{stored - footer, covered}};
  change.CoveredRuns = 2;
  return Success;
}

// The bytes that the change replaces, read in one open: the header, and with a trailer, the trailer and the bytes of
// the data. A part of such a file lies within its data.
Result ChangeRead(MainUnit& unit, const Target& target, uint32_t offset, ByteView part, ByteSpan header,
                  Change& change) {
  FilePatch& data = change.Patches[0];
  FilePatch& trailer = change.Patches[1];
  Ending& ending = change.End;
  const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
  return WithOpenFile(unit, open_mode::Read, target.File, [&](FileHandle handle) {
    ZT_TRY(FileReadLoop(unit, handle, 0, header));
    ending.Marks = FileMarksFind(header);
    if (!ending.Marks.Trailer) return Success;
    if (target.Size < FileTrailerSize) return UNIT_E_REPLY_INVALID;
    ZT_TRY(FilePatchMake(target.Size - FileTrailerSize, std::array<uint8_t, FileTrailerSize>{}, trailer));
    ZT_TRY(FileReadLoop(unit, handle, trailer.Offset, trailer.Former));
    ZT_TRY(FileTrailerFlagsParse(ByteView(trailer.Former).last(FileTrailerFlagsFromEnd), target.Size, ending.Flags));
    ZT_TRY(FilePartCheck(ending.DataSize(target.Form, target.Size), offset, part.size()));
    change.Covered[0] = {0, target.Size - CrcSize};
    if (target.ProgramCrc && ending.Flags.Crc) ZT_TRY(ProgramRunsRead(unit, handle, target, header, change));

    const uint32_t stored = target.Size - FileTrailerSize - ending.Flags.Padding;
    ZT_TRY(FilePatchMake(offset, part.first(std::min<uint64_t>(part.size(), stored - std::min(stored, offset))), data));
    change.Trailed = true;
    return FileReadLoop(unit, handle, offset, data.Former);
  });
}

// Whether the patch changes these bits of the byte at `at`.
bool Changes(const FilePatch& patch, uint64_t at, uint8_t bits = 0xFF) {
  const uint64_t i = at - patch.Offset;
  return at >= patch.Offset && i < patch.Changed.size() && ((patch.Changed[i] ^ patch.Former[i]) & bits) != 0;
}

// The trailer that goes with the change of the data.
Result TrailerFollow(const Target& target, uint32_t offset, ByteView part, ByteView header, Change& change) {
  FilePatch& data = change.Patches[0];
  FilePatch& trailer = change.Patches[1];
  const Ending& ending = change.End;

  // The marks stay where they are, or the readers would take the trailer for data, or lose data to it.
  std::array<uint8_t, FileHeaderSize> room{};
  const ByteSpan changedHeader = ByteSpan(room).first(header.size());
  std::copy(header.begin(), header.end(), changedHeader.begin());
  for (uint64_t at = offset; at < changedHeader.size() && at - offset < part.size(); ++at) {
    changedHeader[at] = part[at - offset];
  }
  if (FileMarksWordFind(changedHeader) != FileMarksWordFind(header)) return UNIT_E_SIZE;

  // The host writes the mark's bit as its readers gave it: clear.
  const size_t markByte = FileMarksWordFind(header) + 1;
  if (markByte >= data.Offset && markByte - data.Offset < data.Changed.size()) {
    data.Changed[markByte - data.Offset] |= FileTrailerMark >> 8;
  }

  // Whether the data ends in a footer decides where its last word lies and what the trailer repeats: changing that
  // would move the data that the readers see.
  if (Changes(data, markByte, FileFooterMark >> 8)) return UNIT_E_SIZE;

  std::copy(trailer.Former.begin(), trailer.Former.end(), trailer.Changed.begin());
  const uint32_t end = ending.DataSize(target.Form, target.Size);
  if (ending.Marks.Footer && end >= FooterLengthSize) {
    for (uint32_t at = std::max(offset, end - FooterLengthSize); at < end && at - offset < part.size(); ++at) {
      trailer.Changed[at - (end - FooterLengthSize)] = part[at - offset];
    }
  }
  if (!ending.Flags.Crc) return Success;
  // What the CRC of a program covers follows from its lengths and from its footer's: moving that would want the bytes
  // between.
  if (change.CoveredRuns == 2) {
    bool moved = Changes(trailer, trailer.Offset) || Changes(trailer, trailer.Offset + 1);
    for (const uint32_t bound : change.Bounds) moved |= Changes(data, bound) || Changes(data, uint64_t{bound} + 1);
    if (moved) return UNIT_E_SIZE;
  }
  const uint32_t crc = CrcBitReverse32(LoadU32(trailer.Former, CrcAt));
  const auto covered = std::span<const ByteRun>(change.Covered).first(change.CoveredRuns);
  StoreU32(trailer.Changed, CrcAt, CrcBitReverse32(CrcPatch(crc, covered, change.Patches)));
  return Success;
}

// As the main layer writes a part.
Result PlainOverwrite(MainUnit& unit, FileUpdate& update, uint32_t offset, ByteView part) {
  ZT_TRY(update.Open());
  ZT_TRY(update.Check(FileWriteLoop(unit, update.Handle(), offset, part)));
  return update.Commit();
}

Result Overwrite(MainUnit& unit, const Target& target, FileUpdate& update, uint32_t offset, ByteView part) {
  std::array<uint8_t, FileHeaderSize> room{};
  const ByteSpan header = ByteSpan(room).first(std::min(target.Size, FileHeaderSize));
  Change change;
  ZT_TRY(ChangeRead(unit, target, offset, part, header, change));
  if (!change.Trailed) return PlainOverwrite(unit, update, offset, part);

  ZT_TRY(TrailerFollow(target, offset, part, header, change));
  const auto& [data, trailer] = change.Patches;
  const bool trailerChanged = trailer.Changed != trailer.Former;
  const std::span<const FilePatch> patches(change.Patches);
  return FilePatchesWrite(unit, update, patches.subspan(data.Changed.empty(), trailerChanged + !data.Changed.empty()));
}

Result PartWrite(MainUnit& unit, const Subject& subject, bool programCrc, int32_t offset, int32_t size,
                 const void* data) {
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
  return Overwrite(unit, {subject.Form, programCrc, file, former.Size}, update, offset, BytesAt(data, size));
}

// Both families name the file as the main layer does. Where the main layer writes on without the file's entry, which
// it reads only to keep the stamp, a trailer cannot be kept without the size.
Result HeaderWrite(MainUnit& unit, const Subject& subject, bool programCrc, int32_t size, const void* data) {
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
  return Overwrite(unit, {subject.Form, programCrc, file, former.Size}, update, 0, BytesAt(data, size));
}

}  // namespace

Result FilePartsWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                        const void* data) {
  return Completed(unit, PartWrite(unit, {Family::Tn, drive, name, type}, false, offset, size, data));
}

Result FilePartsWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                          const void* data) {
  return PartWrite(unit, {Family::VnHK, drive, name, type}, false, offset, size, data);
}

Result FilePartsWriteVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                         const void* data) {
  const Subject subject{Family::Tn, drive, name, type};
  return Completed(unit, PartWrite(unit, subject, subject.Is(FILE_TYPE_VPG), offset, size, data));
}

Result CommonHeaderWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                           const void* data) {
  return HeaderWrite(unit, {Family::Tn, drive, name, type}, false, size, data);
}

Result CommonHeaderWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                             const void* data) {
  return HeaderWrite(unit, {Family::VnHK, drive, name, type}, false, size, data);
}

Result CommonHeaderWriteVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                            const void* data) {
  const Subject subject{Family::Tn, drive, name, type};
  return HeaderWrite(unit, subject, subject.Is(FILE_TYPE_VPG), size, data);
}

}  // namespace ztunit
