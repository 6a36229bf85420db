// How a VF controller's files end. Nothing here sends anything.
//
//   data | a zero, if the flags say so | flags (2) | CRC of all before it, as computed (4)
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/families/file_patch.h"

namespace ztunit::vf_trailer {

constexpr uint32_t Size = 6;

// Builds the file that holds `data` in `size` bytes, the rest of which are zeros.
Result ImageMake(uint32_t size, ByteView data, ByteVector& image);

// Builds the file that holds just `data`, padded to an even length.
Result PaddedImageMake(ByteView data, ByteVector& image);

// Given a change of the data of a file of `fileSize` bytes, and its trailer as it is, fills in the change of the
// trailer that goes with it. The data may grow into the padding byte, but not beyond.
Result DataChange(uint32_t fileSize, std::span<FilePatch, 2> dataAndTrailer);

// The length of the data in a file with these flags.
Result DataSizeGet(uint32_t fileSize, uint16_t flags, uint32_t& size);

// For a whole file that is long enough to have a trailer.
uint16_t FlagsOf(ByteView image);
uint32_t CrcOf(ByteView image);
Result Verify(ByteView image);

}  // namespace ztunit::vf_trailer
