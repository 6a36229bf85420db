#include "protocol/families/file_image.h"

#include "base/allocation.h"
#include "crypto/crc.h"
#include "protocol/main/main_unit.h"
#include "protocol/writer.h"

namespace ztunit {
namespace {

constexpr uint8_t BlockListMarker = 0x40;
constexpr size_t FirstBlock = 2;
constexpr uint8_t ListEnd = 0xFF;

// The block that describes the end of the file: length, id and one word.
constexpr uint8_t MarksBlockId = 7;
constexpr size_t MarksBlockSize = 4;
constexpr size_t MarksWord = 2;

constexpr uint8_t CrcFlag = 0x80;
constexpr uint8_t PaddingFlag = 0x40;  // bits 4 and 5 then hold the padding less one

ByteView BlockListOf(ByteView file) {
  if (file.empty() || file[0] != BlockListMarker) return {};
  return file.first(std::min<size_t>(file.size(), FileHeaderSize));
}

// The position of the block with this id, or else of the list's end. It may lie beyond the list.
size_t BlockSeek(ByteView list, uint8_t id) {
  size_t at = FirstBlock;
  while (at + 1 < list.size() && list[at] != 0 && list[at] != ListEnd && list[at + 1] != id) at += list[at];
  return at;
}

// The position that the word of a new block would have at the end of the list, or 0 where there is no room for one.
size_t MarksWordPlace(ByteView file) {
  const ByteView list = BlockListOf(file);
  const size_t at = BlockSeek(list, MarksBlockId);
  return Holds(list, at, MarksBlockSize) && (list[at] == 0 || list[at] == ListEnd) ? at + MarksWord : 0;
}

// Moves the footer, which ends at `footerEnd`, so that it ends at `target`, and leaves zeros behind it.
void FooterMove(ByteSpan image, size_t footerEnd, size_t footerLength, size_t target) {
  const auto footer = image.begin() + (footerEnd - footerLength);
  if (target == footerEnd) return;
  std::fill(footer, std::copy_backward(footer, footer + footerLength, image.begin() + target), 0);
}

// `lengthMoved` is how many bytes of a footer's length word leave the data for the trailer: none, or both.
Result ImageBuild(uint32_t lengthMoved, uint32_t flags, uint32_t size, ByteView data, ByteVector& image) {
  if (size < data.size()) return UNIT_E_SIZE;
  const bool crc = flags & FileCrcWanted;
  const FileMarks marks = FileMarksFind(data);
  const size_t word = marks.Present ? FileMarksWordFind(data) : crc ? MarksWordPlace(data) : 0;

  const uint32_t moved = marks.Footer ? lengthMoved : 0;
  const uint32_t dataEnd = size - moved;
  const uint32_t padding = -dataEnd % 4;
  ZT_TRY(Allocate(image, word != 0 ? uint64_t{dataEnd} + padding + FileTrailerSize : size));
  std::copy(data.begin(), data.end(), image.begin());
  if (word == 0) return Success;

  if (!marks.Present) Writer(ByteSpan(image).subspan(word - MarksWord)).U8(MarksBlockSize).U8(MarksBlockId).U16(0);
  StoreU16(image, word, LoadU16(image, word) | FileTrailerMark);

  const uint16_t footerLength = marks.Footer ? LoadU16(image, data.size() - FooterLengthSize) : 0;
  const size_t footerEnd = data.size() - moved;
  if (footerLength > footerEnd) return UNIT_E_SIZE;
  std::fill_n(image.begin() + footerEnd, moved, 0);
  FooterMove(image, footerEnd, footerLength, dataEnd);

  const uint8_t flagByte = (crc ? CrcFlag : 0) | (padding != 0 ? PaddingFlag | (padding - 1) << 4 : 0);
  Writer trailer(ByteSpan(image).last(FileTrailerSize));
  trailer.U16(footerLength).U8(flagByte).U8(~flagByte);
  if (crc) trailer.U32(CrcCheckValue(ByteView(image).first(image.size() - CrcSize)));
  return Success;
}

}  // namespace

ByteView FileHeaderBlockFind(uint8_t id, ByteView header) {
  const ByteView list = BlockListOf(header);
  const size_t at = BlockSeek(list, id);
  if (at + 1 >= list.size() || !Holds(list, at, list[at])) return {};
  return list.subspan(at, list[at]);
}

size_t FileMarksWordFind(ByteView header) {
  const ByteView block = FileHeaderBlockFind(MarksBlockId, header);
  return block.size() >= MarksBlockSize ? block.data() - header.data() + MarksWord : 0;
}

FileMarks FileMarksFind(ByteView header) {
  const size_t word = FileMarksWordFind(header);
  if (word == 0) return {};
  const uint16_t marks = LoadU16(header, word);
  return {.Present = true, .Trailer = (marks & FileTrailerMark) != 0, .Footer = (marks & FileFooterMark) != 0};
}

Result FileTrailerFlagsParse(ByteView flagPair, uint32_t fileSize, FileTrailerFlags& flags) {
  if ((flagPair[0] ^ flagPair[1]) != 0xFF) return UNIT_E_REPLY_INVALID;
  flags.Crc = flagPair[0] & CrcFlag;
  flags.Padding = flagPair[0] & PaddingFlag ? (flagPair[0] >> 4 & 3) + 1 : 0;
  return fileSize >= FileTrailerSize + flags.Padding ? Success : UNIT_E_REPLY_INVALID;
}

Result FileTrailerFlagsParse(ByteView image, FileTrailerFlags& flags) {
  if (image.size() < FileTrailerSize) return UNIT_E_REPLY_INVALID;
  return FileTrailerFlagsParse(image.last(FileTrailerFlagsFromEnd), image.size(), flags);
}

Result FileImageVerify(ByteSpan image) {
  FileTrailerFlags flags;
  ZT_TRY(FileTrailerFlagsParse(image, flags));
  const size_t covered = image.size() - CrcSize;
  if (flags.Crc && CrcCheckValue(image.first(covered)) != LoadU32(image, covered)) return UNIT_E_FILE_CRC;
  return FileImageUnmark(image);
}

Result FileImageUnmark(ByteSpan image) {
  const size_t word = FileMarksWordFind(image);
  if (word == 0) return UNIT_E_REPLY_INVALID;
  StoreU16(image, word, LoadU16(image, word) & ~FileTrailerMark);
  return Success;
}

Result FileWriteExecuteTn(MainUnit& /*unit*/, uint32_t flags, uint32_t size, ByteView data, ByteVector& image) {
  return ImageBuild(0, flags, size, data, image);
}

Result MainUnit::FileWriteExecute(uint32_t flags, uint32_t size, ByteView data, ByteVector& image) {
  return ImageBuild(FooterLengthSize, flags, size, data, image);
}

}  // namespace ztunit
