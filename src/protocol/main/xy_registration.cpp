// Forcing X and Y devices on or off.
#include <algorithm>
#include <vector>

#include "protocol/compat/device_conversion.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t Release = 0;
constexpr uint32_t Force = 1;

constexpr uint32_t HeadWords = offsetof(XYDeviceStatus, Devices) / 2;
constexpr uint32_t RegistrationMax = sizeof(XYDeviceStatus::Devices) / 2;

constexpr uint16_t OnBit = 0x8000;
constexpr uint16_t NumberBits = 0x7FFF;

struct XYDevice {
  bool IsX;
  uint16_t Number;
  bool On;

  bool SameAs(const XYDevice& other) const { return IsX == other.IsX && Number == other.Number; }
};
using XYDevices = std::vector<XYDevice>;

const XYDevice* Find(const XYDevices& devices, const XYDevice& wanted) {
  const auto found =
      std::find_if(devices.begin(), devices.end(), [&](const XYDevice& device) { return device.SameAs(wanted); });
  return found != devices.end() ? &*found : nullptr;
}

Result RegisteredRead(MainUnit& unit, XYDevices& registered) {
  const ProgressPause quiet(unit, ProgressPause::ThenAsBefore);
  XYDeviceStatus status{};
  ZT_TRY(unit.XYDeviceONOFFStatusRead(&status));
  if (status.Registered != 1) return Success;
  for (int i = 0; i < status.XCount + status.YCount; ++i) {
    const uint16_t word = status.Devices[i];
    registered.push_back({i < status.XCount, static_cast<uint16_t>(word & NumberBits), (word & OnBit) != 0});
  }
  return Success;
}

Result XYDeviceConvert(MainUnit& unit, const ZtString& name, bool on, XYDevice& device) {
  DevicePoint point;
  ZT_TRY(DeviceConvertCall2(unit, &name, point));
  if ((name.Text[0] != 'X' && name.Text[0] != 'Y') || point.Number > NumberBits) return UNIT_E_DEVICE_KIND;
  device = {name.Text[0] == 'X', static_cast<uint16_t>(point.Number), on};
  return Success;
}

// Leaves out the devices that are already forced as wanted.
Result ChangesList(MainUnit& unit, uint32_t mode, std::span<const ZtString> names, const uint16_t* values,
                   XYDevices& changes) {
  XYDevices registered;
  ZT_TRY(RegisteredRead(unit, registered));
  XYDevices named;
  size_t total = registered.size();
  for (size_t i = 0; i < names.size(); ++i) {
    XYDevice device{};
    ZT_TRY(XYDeviceConvert(unit, names[i], mode == Force && (values[i] & 1) != 0, device));
    const XYDevice* const present = Find(registered, device);
    if (Find(named, device) != nullptr || (mode == Release && present == nullptr)) return UNIT_E_DEVICE_KIND;
    named.push_back(device);
    if (present == nullptr) ++total;
    if (mode == Release || present == nullptr || present->On != device.On) changes.push_back(device);
  }
  return total <= RegistrationMax ? Success : UNIT_E_SIZE;
}

Result XYDeviceONOFFCommand(MainUnit& unit, uint32_t mode, const XYDevice& device) {
  Request request(unit, command::XYDeviceONOFF);
  request.U16(mode).U16(device.IsX).U16(device.Number | (device.On ? OnBit : 0));
  return request.Exchange();
}

}  // namespace

Result MainUnit::XYDeviceONOFFRegist(uint32_t mode, const ZtString* names, int32_t count, const uint16_t* values) {
  if (mode > Force) return UNIT_E_MODE;
  if (!InRange(count, mode == Force ? 1 : 0, RegistrationMax)) return UNIT_E_SIZE;
  if (count == 0) return Completed(*this, Request(*this, command::XYDeviceONOFFStatus).Exchange());

  XYDevices changes;
  ZT_TRY(ChangesList(*this, mode, std::span(names, count), values, changes));
  for (size_t i = 0; i < changes.size(); ++i) {
    ZT_TRY(XYDeviceONOFFCommand(*this, mode, changes[i]));
    Status.Report(i + 1, changes.size());
  }
  Status.Complete();
  return Success;
}

Result MainUnit::XYDeviceONOFFStatusRead(XYDeviceStatus* status) {
  const ByteSpan record = RecordBytes(*status);
  ZT_TRY(WorkDeviceDataRead(*this, work_table::XYRegistration, 0, record.first(2 * HeadWords)));
  const uint32_t count = status->XCount + status->YCount;
  uint32_t tableWords = 0;
  ZT_TRY(WorkDeviceLengthGet(*this, work_table::XYRegistration, tableWords));
  // The counts come from the controller, and past the table's end lie other tables.
  if (count > RegistrationMax || HeadWords + count > tableWords) return UNIT_E_REPLY_INVALID;
  if (count != 0)
    ZT_TRY(WorkDeviceDataRead(*this, work_table::XYRegistration, HeadWords, record.subspan(2 * HeadWords, 2 * count)));
  Status.Complete();
  return Success;
}

}  // namespace ztunit
