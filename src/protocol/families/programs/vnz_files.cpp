// The CRC of a VnZ target's programs covers their head and their end, but not the steps between.
#include "crypto/crc.h"
#include "protocol/families/file_image.h"
#include "protocol/families/files.h"
#include "protocol/families/programs/files.h"

namespace ztunit {
namespace {

// For an image with a trailer. `tailStart` is where its footer begins, or else its padding.
Result ProgramCrcGet(ByteView image, uint64_t tailStart, uint32_t& crc) {
  Reader reader(image.first(image.size() - CrcSize));
  uint32_t headSize = 0;
  for (int section = 0; section < 3; ++section) headSize += reader.At(headSize).U16();
  const ByteView head = reader.At(0).Bytes(headSize);
  const ByteView tail = reader.At(tailStart).Rest();
  crc = CrcBitReverse32(CrcUpdate(CrcCalc(head), tail));
  return reader.Check();
}

Result FileWriteExecuteVnZ(MainUnit& unit, uint32_t fileSize, ByteView data, ByteVector& image) {
  ZT_TRY(FileWriteExecuteTn(unit, FileCrcWanted, fileSize, data, image));
  if (!FileMarksFind(image).Trailer) return Success;
  const uint16_t footerLength = LoadU16(image, image.size() - FileTrailerSize);
  uint32_t crc = 0;
  if (ProgramCrcGet(image, uint64_t{fileSize} - footerLength, crc) != Success) return UNIT_E_SIZE;
  StoreU32(image, image.size() - CrcSize, crc);
  return Success;
}

Result ProgramVerify(ByteSpan image, const ProgramFileEnd& end) {
  FileTrailerFlags flags;
  ZT_TRY(FileTrailerFlagsParse(image, flags));
  if (flags.Crc) {
    uint32_t crc = 0;
    ZT_TRY(ProgramCrcGet(image, end.Footer ? end.FooterStart : image.size() - FileTrailerSize - flags.Padding, crc));
    if (crc != LoadU32(image, image.size() - CrcSize)) return UNIT_E_FILE_CRC;
  }
  return FileImageUnmark(image);
}

}  // namespace

Result ProgramFileReadVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  const uint16_t mode = buffer == nullptr ? ReadModeVnZ(unit) : open_mode::Read;
  return ProgramImageRead(unit, {mode, false, ProgramVerify}, drive, name, *size, buffer);
}

Result ProgramFileWriteSequenceVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  return ProgramImageWrite(unit, FileWriteExecuteVnZ, drive, name, fileSize, data);
}

}  // namespace ztunit
