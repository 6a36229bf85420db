#include "protocol/families/pair/writes.h"

#include "protocol/compat/device_access.h"
#include "protocol/compat/device_conversion.h"
#include "protocol/program_file.h"

namespace ztunit {
namespace {

uint32_t RequestsFor(const MainUnit& unit, uint32_t size) { return DivideUp(size, unit.Limits.ByteCountMax); }

// Checks every run before anything is written, so that a later one past the last number of its address does not
// leave the earlier ones written; and counts the requests when the progress has no total yet.
Result RunsCheck(MainUnit& unit, std::span<const DeviceMemoryEntry> entries) {
  const bool announce = unit.Status.Expects();
  for (const DeviceMemoryEntry& entry : entries) {
    const ZtString name = entry.Name;
    int32_t points = entry.Count;
    DeviceRun run;
    ZT_TRY(DeviceConvertCall(unit, &name, &points, run));
    if (run.Kind == DEVICE_KIND_DWORD) return UNIT_E_DEVICE_KIND;
    ZT_TRY(RunEndCheck(run, static_cast<uint32_t>(entry.Count)));
    if (announce) unit.Status.ProgressTotal += RunRequests(unit, run, entry.Count);
  }
  return Success;
}

}  // namespace

// Each run goes to both systems before the next one.
Result DeviceMemoryWriteVnKR(MainUnit& unit, int32_t count, const DeviceMemoryEntry* entries, const uint16_t* data) {
  const std::span runs(entries, std::max(count, 0));
  ZT_TRY(RunsCheck(unit, runs));
  bool isPair = false;
  ZT_TRY(RedundantSystemInformationGet(unit, isPair));
  if (isPair) unit.Status.ProgressTotal *= 2;

  for (const DeviceMemoryEntry& entry : runs) {
    const ZtString name = entry.Name;
    int32_t points = 0;
    ZT_TRY(unit.DeviceWrite(&name, entry.Count, &points, data));
    data += points;
  }
  return Success;
}

Result DeviceWriteVnKR(MainUnit& unit, const ZtString* name, int32_t count, int32_t* points, const uint16_t* data) {
  // A name that does not convert fails in the write itself.
  const auto requests = [&]() -> uint32_t {
    DeviceRun run;
    int32_t converted = count;
    return DeviceConvertCall(unit, name, &converted, run) == Success ? RunRequests(unit, run, count) : 0;
  };
  return LongWrite(unit, Resolve::Nothing, requests,
                   [&] { return unit.MainUnit::DeviceWrite(name, count, points, data); });
}

Result DeviceRandomWriteVnKR(MainUnit& unit, const ZtString* names, int32_t count, const void* values) {
  return LongWrite(unit, Resolve::Nothing, count,
                   [&] { return unit.MainUnit::DeviceRandomWrite(names, count, values); });
}

Result DeviceWriteBlocksVnKR(MainUnit& unit, uint32_t count, const DeviceBlockEntry* blocks) {
  return LongWrite(unit, Resolve::Nothing, count, [&] { return unit.MainUnit::DeviceWriteBlocks(count, blocks); });
}

Result BinaryWriteVnKR(MainUnit& unit, uint32_t drive, int32_t offset, int32_t size, const void* data) {
  return LongWrite(unit, Resolve::Sides, RequestsFor(unit, size),
                   [&] { return unit.MainUnit::BinaryWrite(drive, offset, size, data); });
}

Result CommonHeaderWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                             const void* data) {
  return LongWrite(unit, Resolve::Sides, RequestsFor(unit, size),
                   [&] { return unit.MainUnit::CommonHeaderWrite(drive, name, type, size, data); });
}

Result FilePartsWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                          const void* data) {
  return LongWrite(unit, Resolve::Sides, RequestsFor(unit, size),
                   [&] { return unit.MainUnit::FilePartsWrite(drive, name, type, offset, size, data); });
}

Result FileWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  return LongWrite(unit, Resolve::SidesAndSystems, RequestsFor(unit, size),
                   [&] { return unit.MainUnit::FileWrite(drive, name, type, size, data); });
}

Result RunFileWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                        const void* data) {
  return LongWrite(unit, Resolve::SidesAndSystems, RequestsFor(unit, size),
                   [&] { return unit.MainUnit::RunFileWrite(drive, name, type, size, data); });
}

Result ProgramWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t size, const void* data,
                        int32_t startStep, int32_t steps, int32_t reserveSteps) {
  return LongWrite(unit, Resolve::SidesAndSystems, RequestsFor(unit, steps == AllSteps ? size : steps * StepSize), [&] {
    return unit.MainUnit::ProgramWrite(drive, name, size, data, startStep, steps, reserveSteps);
  });
}

}  // namespace ztunit
