#include "routes/sets/vru1/disk_image.h"

#include <array>

#include "protocol/writer.h"

namespace ztunit {
namespace {

constexpr uint32_t SectorSize = 512;
constexpr uint32_t SectorCount = 256;
constexpr uint32_t SectorsPerCluster = 8;
constexpr uint32_t FatSectors = 2;
constexpr uint32_t RootEntryCount = 256;
constexpr uint32_t EntrySize = 32;
constexpr uint8_t Media = 0xF8;

constexpr uint32_t ClusterSize = SectorsPerCluster * SectorSize;
constexpr uint32_t FatStart = SectorSize;
constexpr uint32_t RootStart = FatStart + FatSectors * SectorSize;
constexpr uint32_t DataStart = RootStart + RootEntryCount * EntrySize;
constexpr uint32_t ImageSize = SectorCount * SectorSize;
constexpr uint32_t ClusterCount = (ImageSize - DataStart) / ClusterSize;

constexpr uint32_t FirstCluster = 2;
constexpr uint32_t EndOfChain = 0xFFF;
constexpr uint8_t Unused = 0xE5;  // a deleted entry, and what the station expects in free space

constexpr uint64_t ClustersOf(uint64_t size) { return (size + ClusterSize - 1) / ClusterSize; }

// The station wants no boot signature.
void BootSectorWrite(ByteSpan image) {
  constexpr std::array<uint8_t, 3> Jump{0xEB, 0x3E, 0x90};
  constexpr uint32_t ReservedSectors = 1, FatCount = 1, SectorsPerTrack = 8, Heads = 2;
  Writer sector(image);
  sector.Put(Jump).Bytes(BytesOf("KORVEN02")).U16(SectorSize).U8(SectorsPerCluster).U16(ReservedSectors).U8(FatCount);
  sector.U16(RootEntryCount).U16(SectorCount).U8(Media).U16(FatSectors).U16(SectorsPerTrack).U16(Heads);
}

// Two entries share three bytes.
void FatEntrySet(ByteSpan image, uint32_t cluster, uint32_t value) {
  const size_t at = FatStart + cluster * 3 / 2;
  StoreU16(image, at, LoadU16(image, at) | value << (cluster % 2 * 4));
}

void FilePlace(ByteSpan image, uint32_t entry, std::string_view name, FileStamp stamp, uint32_t first, ByteView data) {
  constexpr uint8_t Archive = 0x20;
  Writer fields(image.subspan(RootStart + entry * EntrySize, EntrySize));
  fields.Bytes(BytesOf(name)).U8(Archive).Zeros(10).U16(stamp.Time).U16(stamp.Date);
  fields.U16(data.empty() ? 0 : first).U32(data.size());

  const auto end = static_cast<uint32_t>(first + ClustersOf(data.size()));
  for (uint32_t cluster = first; cluster < end; ++cluster)
    FatEntrySet(image, cluster, cluster + 1 < end ? cluster + 1 : EndOfChain);
  Writer(image.subspan(DataStart + (first - FirstCluster) * ClusterSize)).Bytes(data);
}

}  // namespace

Result ParameterDiskRoomCheck(uint64_t paramSize, uint64_t iparamSize) {
  return ClustersOf(paramSize) + ClustersOf(iparamSize) <= ClusterCount ? Success : UNIT_E_SIZE;
}

Result ParameterDiskImageMake(ByteView param, ByteView iparam, FileStamp stamp, ByteVector& image) {
  ZT_TRY(ParameterDiskRoomCheck(param.size(), iparam.size()));
  image.assign(RootStart, 0);
  image.resize(ImageSize, Unused);
  BootSectorWrite(image);
  FatEntrySet(image, 0, 0xF00 | Media);
  FatEntrySet(image, 1, EndOfChain);

  FilePlace(image, 0, "PARAM   VPA", stamp, FirstCluster, param);
  if (!iparam.empty()) FilePlace(image, 1, "IPARAM  VPA", stamp, FirstCluster + ClustersOf(param.size()), iparam);
  constexpr uint32_t FileEntries = 2, EndMarks = 128;
  for (uint32_t entry = FileEntries; entry < FileEntries + EndMarks; ++entry) image[RootStart + entry * EntrySize] = 0;
  return Success;
}

}  // namespace ztunit
