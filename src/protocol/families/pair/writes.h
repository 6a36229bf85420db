// How the ordinary writes reach both systems of a pair. Nothing is undone on a system that has taken its write.
#pragma once

#include <concepts>

#include "protocol/families/pair/systems.h"
#include "protocol/scopes.h"

namespace ztunit {

// Runs `onPair(PairWrite&)` if writes go to both systems, and otherwise `body()` on the chosen one.
template <class Body, class PairBody>
Result WriteDispatch(MainUnit& unit, Resolve resolve, Body body, PairBody onPair) {
  bool isPair = false;
  ZT_TRY(RedundantSystemInformationGet(unit, isPair));
  if (isPair) return OnPair(unit, onPair);
  const Result result = OnChosenSystem(unit, resolve, body);
  if (resolve == Resolve::Nothing) unit.Pair.FailureClear();
  return result;
}

// A write that counts its own requests, `requests()` on each system. They are counted only where the progress takes
// the count, as counting may cost a conversion of its own.
template <std::invocable Requests, class Body>
Result LongWrite(MainUnit& unit, Resolve resolve, Requests requests, Body body) {
  return WriteDispatch(unit, resolve, body, [&](PairWrite& pair) {
    if (unit.Status.Expects()) unit.Status.Expect(2 * requests());
    return pair.InTurn([&](size_t) { return body(); });
  });
}
template <class Body>
Result LongWrite(MainUnit& unit, Resolve resolve, uint32_t requests, Body body) {
  return LongWrite(
      unit, resolve, [requests] { return requests; }, body);
}

// A write that counts as half of the progress on each system.
template <class Body>
Result ShortWrite(MainUnit& unit, Resolve resolve, Body body) {
  return WriteDispatch(unit, resolve, body, [&](PairWrite& pair) {
    return pair.InTurn([&](size_t system) {
      {
        const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
        ZT_TRY(body());
      }
      unit.Status.Report(system + 1, 2);
      return Success;
    });
  });
}

Result DeviceWriteVnKR(MainUnit& unit, const ZtString* name, int32_t count, int32_t* points, const uint16_t* data);
Result DeviceMemoryWriteVnKR(MainUnit& unit, int32_t count, const DeviceMemoryEntry* entries, const uint16_t* data);
Result DeviceRandomWriteVnKR(MainUnit& unit, const ZtString* names, int32_t count, const void* values);
Result DeviceWriteBlocksVnKR(MainUnit& unit, uint32_t count, const DeviceBlockEntry* blocks);
Result BinaryWriteVnKR(MainUnit& unit, uint32_t drive, int32_t offset, int32_t size, const void* data);
Result CommonHeaderWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                             const void* data);
Result FilePartsWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                          const void* data);
Result FileWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data);
Result RunFileWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                        const void* data);
Result ProgramWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t size, const void* data,
                        int32_t startStep, int32_t steps, int32_t reserveSteps);

}  // namespace ztunit
