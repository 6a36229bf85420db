// The registration of a device monitor. Its forms differ only in the way that the image reaches the controller.
#pragma once

#include <utility>

#include "protocol/compat/compat_unit.h"
#include "protocol/compat/file_commands.h"
#include "protocol/compat/random_access.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {

Result MonitorImageMake(CompatUnit& unit, const PointList& points, ByteVector& image);

// Asks where an image of this size is to go: a number and a name, on drive 0.
Result MonitorConditionRead(CompatUnit& unit, uint32_t imageSize, LocatedFile& place);

// DeviceMonitorRegist for at most `pointMax` points, with `store(const LocatedFile&, ByteView image)`.
template <class Store>
Result MonitorRegistBy(CompatUnit& unit, const ZtString* names, uint32_t* registered, int32_t count, uint32_t pointMax,
                       Store store) {
  *registered = pointMax;
  if (count == 0) return Success;
  if (!InRange(count, 1, pointMax)) return UNIT_E_SIZE;
  *registered = count;

  PointList points;
  ZT_TRY(PointsAdd(unit, {names, *registered}, points));
  ByteVector image;
  ZT_TRY(MonitorImageMake(unit, points, image));
  LocatedFile place;
  ZT_TRY(MonitorConditionRead(unit, image.size(), place));
  ZT_TRY(store(place, image));
  ZT_TRY(ValueSend(unit, command::MonitorRegist, 1));
  unit.MonitorPoints = std::move(points);
  unit.Status.Complete();
  return Success;
}

}  // namespace ztunit
