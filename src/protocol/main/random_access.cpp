// The main layer's random read and monitor registration.
#include "protocol/compat/device_monitor.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

// The form of the random reads that names the points by a sequence over the CPU module's point table.
Result PointTableReadSend(CompatUnit& unit, int32_t mode, const PointPlaces& places, ByteView sequence,
                          const PointReadout& readout) {
  constexpr uint16_t PointTableForm = 1;
  ByteVector table;
  ZT_TRY(PointTableMake(unit, 0, table));
  Request request(unit, RandomReadCommand(mode));
  places.Counts.Put(request).Zeros(1).U16(PointTableForm).Bytes(table).Bytes(sequence);
  ZT_TRY(request.Exchange());
  return PointValuesGet(request.Reply(), places, readout);
}

// The CPU module decides how many of the points each request holds.
Result PointTableRead(CompatUnit& unit, int32_t mode, const PointList& points, const PointReadout& readout) {
  constexpr uint32_t KeptFree = 64;
  if (unit.Limits.ByteCountMax <= KeptFree) return UNIT_E_SIZE;
  ByteVector sequence(unit.Limits.ByteCountMax - KeptFree);
  const PointCounts& all = points.Counts();
  for (uint32_t done = 0; done < all.Total();) {
    PointCounts taken = all.Slice(done, all.Total() - done);
    uint32_t length = sequence.size();
    ZT_TRY(unit.CpuProxy.DeviceSequenceConvertEX(&points.Descriptors()[done], &taken.Words, &taken.Bits, &taken.Dwords,
                                                 sequence.data(), &length));
    const bool leading = InRange(taken.Total(), 1, all.Total() - done) && taken == all.Slice(done, taken.Total());
    if (!leading || length > sequence.size()) return UNIT_E_SIZE;
    ZT_TRY(PointTableReadSend(unit, mode, points.Places().Slice(done, taken.Total()), ByteView(sequence).first(length),
                              readout));
    done += taken.Total();
  }
  return Success;
}

}  // namespace

Result MainUnit::DeviceRandomRead(const ZtString* names, int32_t count, int32_t mode, uint32_t* status1,
                                  uint32_t* status2, void* values) {
  const bool byPointTable = Support.RandomReadMode == 1 && mode == 0;
  return RandomReadBy(*this, names, count, mode, {status1, status2, values},
                      byPointTable ? PointTableRead : DeviceRandomReadSend);
}

Result MainUnit::DeviceRandomRead192(const ZtString* names, int32_t count, int32_t mode, uint32_t* status1,
                                     uint32_t* status2, void* values) {
  constexpr int32_t PointMax = 192;
  if (count > PointMax) return UNIT_E_SIZE;
  const Restore inOneRequest(Limits.RandomPointMax, PointMax);
  return DeviceRandomRead(names, count, mode, status1, status2, values);
}

Result MainUnit::DeviceMonitorRegist(const ZtString* names, uint32_t* points, int32_t count) {
  return MonitorRegistBy(*this, names, points, count, Support.MonitorPointMax,
                         [&](const LocatedFile& place, ByteView image) {
                           FilePath file;
                           ZT_TRY(PaddedFilePathMake(place.Drive, place.Name, file));
                           return WithOpenFile(*this, open_mode::Write, file, [&](FileHandle handle) {
                             const ProgressPause quiet(*this, ProgressPause::ThenOn);
                             return FileWriteLoop(*this, handle, 0, image);
                           });
                         });
}

}  // namespace ztunit
