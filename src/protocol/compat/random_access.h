// What the two layers' random reads and monitors have in common.
#pragma once

#include "protocol/commands.h"
#include "protocol/compat/point_list.h"

namespace ztunit {

// Converts names and adds their points to the list.
Result PointsAdd(CompatUnit& unit, std::span<const ZtString> names, PointList& points);

constexpr Command RandomReadCommand(int32_t mode) {
  return mode == 0 ? command::DeviceRandomRead1 : command::DeviceRandomRead2;
}

// Reads the points with one request.
Result DeviceRandomReadSend(CompatUnit& unit, int32_t mode, const PointList& points, const PointReadout& readout);

// DeviceRandomRead, with `read` for each share of RandomPointMax points.
using PointsRead = Result (*)(CompatUnit& unit, int32_t mode, const PointList& points, const PointReadout& readout);
Result RandomReadBy(CompatUnit& unit, const ZtString* names, int32_t count, int32_t mode, const PointReadout& readout,
                    PointsRead read);

// The CPU module's point table as requests and monitor images carry it: behind its length, filled up to a multiple of
// four bytes with `padding`.
Result PointTableMake(CompatUnit& unit, uint8_t padding, ByteVector& table);

}  // namespace ztunit
