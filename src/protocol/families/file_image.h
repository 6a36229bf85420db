// Checked files: the list of blocks in their header, and the trailer with the CRC. Nothing here sends anything.
//
//   data | 0 to 3 zeros | footer length or 0 (2) | flags | ~flags | CRC or 0 (4)
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

constexpr uint32_t FileHeaderSize = 64;
constexpr uint32_t FileTrailerSize = 8;
constexpr uint32_t FileTrailerFlagsFromEnd = 6;
constexpr uint32_t FooterLengthSize = 2;

// A block of the header with its length and id bytes; empty when there is none.
ByteView FileHeaderBlockFind(uint8_t id, ByteView header);

// What the header says of the file's end.
struct FileMarks {
  bool Present = false;  // the header has the block that says it
  bool Trailer = false;
  bool Footer = false;  // the data ends in a section whose last word is its length
};
FileMarks FileMarksFind(ByteView header);

// Where the word that holds the marks lies, or 0 when there is none. Its bit that announces the trailer is the writers'
// to set and the readers' to take off.
size_t FileMarksWordFind(ByteView header);
constexpr uint16_t FileTrailerMark = 0x8000;
constexpr uint16_t FileFooterMark = 0x4000;

struct FileTrailerFlags {
  bool Crc = false;
  uint32_t Padding = 0;
};

// Decodes the flag byte and its complement, and checks that a file of this size holds trailer and padding.
Result FileTrailerFlagsParse(ByteView flagPair, uint32_t fileSize, FileTrailerFlags& flags);

// The same for a whole file that is marked as having a trailer.
Result FileTrailerFlagsParse(ByteView image, FileTrailerFlags& flags);

// Checks the CRC of such a file, if it has one, and takes the mark off, which the host never sees.
Result FileImageVerify(ByteSpan image);
Result FileImageUnmark(ByteSpan image);

// The flag of FileWriteExecute that asks for a CRC, and for the header block to announce it.
constexpr uint32_t FileCrcWanted = 2;

// Builds the file that holds `data` in `size` bytes; a footer moves to their end. The T layout keeps the footer's
// length in the data, the main layout (the unit's FileWriteExecute unless a route replaces it) in the trailer alone.
Result FileWriteExecuteTn(MainUnit& unit, uint32_t flags, uint32_t size, ByteView data, ByteVector& image);

}  // namespace ztunit
