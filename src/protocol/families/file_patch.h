// Changing some bytes of a file that ends in a CRC of the bytes before it, without reading the rest of the file.
#pragma once

#include <span>

#include "protocol/main/file_update.h"

namespace ztunit {

// Bytes of a file that a write changes, and what they held before.
struct FilePatch {
  uint32_t Offset = 0;
  ByteVector Former;
  ByteVector Changed;
};

// A patch that changes the bytes from `offset` on to `changed`, with room for what they hold now.
Result FilePatchMake(uint32_t offset, ByteView changed, FilePatch& patch);

// The CRC from seed 0, not inverted, of the bytes of a file that `covered` names, one run after the other, once the
// patches have changed them, where `crc` was theirs before. The patches come in the order of their offsets and do not
// overlap.
struct ByteRun {
  uint32_t Start = 0;
  uint32_t End = 0;
};
uint32_t CrcPatch(uint32_t crc, std::span<const ByteRun> covered, std::span<const FilePatch> patches);

// The same over the first `length` bytes.
inline uint32_t CrcPatch(uint32_t crc, uint32_t length, std::span<const FilePatch> patches) {
  const ByteRun all{0, length};
  return CrcPatch(crc, {&all, 1}, patches);
}

// Opens the file for writing, writes the patches in turn and commits the update. A write that stops partway would
// leave bytes that the CRC does not match, which a later change would carry on: what went out of it, up to the request
// that failed, and the writes before it are put back, with a pending cancel held back, before the update is abandoned.
Result FilePatchesWrite(MainUnit& unit, FileUpdate& update, std::span<const FilePatch> patches);

}  // namespace ztunit
