#include "protocol/families/vf/file_trailer.h"

#include <algorithm>
#include <tuple>

#include "base/allocation.h"
#include "crypto/crc.h"
#include "protocol/writer.h"

namespace ztunit::vf_trailer {
namespace {

constexpr uint16_t CrcFlag = 0x8000;
constexpr uint16_t PaddingFlag = 0x4000;

Result ImageBuild(uint32_t size, ByteView data, uint16_t flags, ByteVector& image) {
  if (data.size() > size) return UNIT_E_SIZE;
  if (size > INT32_MAX - Size) return UNIT_E_OUT_OF_MEMORY;
  ZT_TRY(Allocate(image, size + Size));
  Writer writer(image);
  writer.Field(data, size).U16(flags);
  writer.U32(CrcCalc(writer.Written()));
  return Success;
}

}  // namespace

Result ImageMake(uint32_t size, ByteView data, ByteVector& image) { return ImageBuild(size, data, CrcFlag, image); }

Result PaddedImageMake(ByteView data, ByteVector& image) {
  const uint32_t padding = data.size() % 2;
  return ImageBuild(data.size() + padding, data, padding != 0 ? CrcFlag | PaddingFlag : CrcFlag, image);
}

Result DataChange(uint32_t fileSize, std::span<FilePatch, 2> dataAndTrailer) {
  const auto& [data, trailer] = std::tie(dataAndTrailer[0], dataAndTrailer[1]);
  if (fileSize < Size || trailer.Offset != fileSize - Size || trailer.Former.size() != Size ||
      trailer.Changed.size() != Size) {
    return UNIT_E_REPLY_INVALID;
  }
  const uint64_t end = uint64_t{data.Offset} + data.Changed.size();
  if (end > fileSize - Size) return UNIT_E_SIZE;
  std::copy(trailer.Former.begin(), trailer.Former.end(), trailer.Changed.begin());
  const uint16_t flags = LoadU16(trailer.Former, 0);
  StoreU16(trailer.Changed, 0, end == fileSize - Size ? flags & ~PaddingFlag : flags);
  if ((flags & CrcFlag) == 0) return Success;
  StoreU32(trailer.Changed, 2, CrcPatch(LoadU32(trailer.Former, 2), fileSize - CrcSize, dataAndTrailer));
  return Success;
}

Result DataSizeGet(uint32_t fileSize, uint16_t flags, uint32_t& size) {
  const uint32_t ending = flags & PaddingFlag ? Size + 1 : Size;
  if (fileSize < ending) return UNIT_E_REPLY_INVALID;
  size = fileSize - ending;
  return Success;
}

uint16_t FlagsOf(ByteView image) { return LoadU16(image.last(Size), 0); }

uint32_t CrcOf(ByteView image) { return LoadU32(image.last(CrcSize), 0); }

// Over a file that ends in its own CRC, the CRC is 0.
Result Verify(ByteView image) {
  return (FlagsOf(image) & CrcFlag) == 0 || CrcCalc(image) == 0 ? Success : UNIT_E_FILE_CRC;
}

}  // namespace ztunit::vf_trailer
