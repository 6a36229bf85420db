// The rules for reading and writing part of a file, which all layers share.
#pragma once

#include "base/bytes.h"
#include "base/result.h"

namespace ztunit {

constexpr Result FilePartCheck(uint32_t fileSize, uint32_t offset, uint32_t size) {
  if (offset >= fileSize) return UNIT_E_ADDRESS;
  return size <= fileSize - offset ? Success : UNIT_E_SIZE;
}

// Runs `read(ByteSpan)` for a part that lies inside the file. Without a buffer, or for a part that is too long, `count`
// receives what the file has from the offset on.
template <class Read>
Result FilePartDeliver(uint32_t fileSize, uint32_t offset, uint32_t size, uint32_t& count, void* buffer, Read read) {
  const Result fits = FilePartCheck(fileSize, offset, buffer ? size : 0);
  if (fits == Success && buffer) return read(BytesAt(buffer, size));
  if (fits != UNIT_E_ADDRESS) count = fileSize - offset;
  return fits;
}

}  // namespace ztunit
