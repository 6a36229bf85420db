#include "protocol/main/programs/block_file.h"

#include "base/allocation.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

constexpr uint32_t FileOrigin = 6;
constexpr uint32_t PlaceSize = 4;
constexpr uint32_t HeadSize = 6 * PlaceSize;

Result BlockFileWrite(MainUnit& unit, const BlockChanges& changes, const std::optional<BlockFileExtra>& extra) {
  BlockFileLayout layout{};
  ZT_TRY(BlockFileLayoutRead(unit, layout));
  ByteVector image;
  ZT_TRY(BlockFileImageMake(layout, changes, extra, image));
  return BlockFileStore(unit, image);
}

}  // namespace

Result BlockFileImageMake(const BlockFileLayout& layout, const BlockChanges& changes,
                          const std::optional<BlockFileExtra>& extra, ByteVector& image) {
  std::array<uint8_t, HeadSize> head{};
  uint32_t length = HeadSize;
  const auto place = [&](uint32_t index, uint64_t size) -> Result {
    const uint32_t offset = layout.Origin + length;
    if (offset > UINT16_MAX || size > UINT16_MAX) return UNIT_E_SIZE;
    StoreU16(head, index * PlaceSize, offset);
    StoreU16(head, index * PlaceSize + 2, static_cast<uint32_t>(size));
    length += static_cast<uint32_t>(size);
    return Success;
  };
  ZT_TRY(place(0, 2 + uint64_t{layout.EntrySize} * changes.Blocks.size()));
  ZT_TRY(place(1, uint64_t{changes.OldSteps} * StepSize));
  ZT_TRY(place(2, uint64_t{changes.NewSteps} * StepSize));
  if (extra) ZT_TRY(place(extra->Kind, extra->Data.size()));

  ZT_TRY(Allocate(image, length));
  Writer writer(image);
  changes.Put(writer.Put(head).U16(changes.Blocks.size()), layout.EntrySize);
  if (extra) writer.Bytes(extra->Data);
  return writer.Check();
}

Result BlockFileLayoutRead(MainUnit& unit, BlockFileLayout& layout) {
  uint16_t format = 0;
  const Result read = WorkDeviceDataRead(unit, work_table::BlockFileFormat, 0, RecordBytes(format));
  if (read != UNIT_E_CPU_FUNCTION) ZT_TRY(read);
  layout = {FileOrigin, (format & 3) == 1 ? BlockChanges::LongEntrySize : BlockChanges::ShortEntrySize};
  return Success;
}

Result BlockFileStore(MainUnit& unit, ByteView image) {
  FilePath file;
  ZT_TRY(FileOpenSequence(0, "YOKT.VMB", FILE_TYPE_AS_NAMED, file));
  return WithOpenFile(unit, open_mode::Write, file,
                      [&](FileHandle handle) { return FileWriteLoop(unit, handle, FileOrigin, image); });
}

Result MainUnit::VMBFileWrite(const BlockChanges& changes) { return BlockFileWrite(*this, changes, {}); }

Result MainUnit::RedundantVMBFileWrite(const BlockChanges& changes, const Signals& signals) {
  return BlockFileWrite(*this, changes, BlockFileExtra{BlockFileExtra::SignalStates, signals.Bytes()});
}

}  // namespace ztunit
