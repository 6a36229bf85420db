#include "protocol/families/ccief.h"

#include "protocol/compat/network_tests.h"
#include "protocol/main/diagnostics/ccief_module.h"
#include "protocol/main/diagnostics/ether_tests.h"
#include "protocol/main/diagnostics/module_request.h"
#include "protocol/main/diagnostics/station_tests.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr size_t AddressSize = 6;
constexpr size_t SettingSize = 6;
constexpr size_t StationBitmapSize = 15;
constexpr size_t TestBlockSize = 100;

Result StationCheck(const MainUnit& unit, uint32_t module, uint32_t number) {
  ZT_TRY(CCIEFModuleCheck(unit, module));
  return InRange(number, 1, LastModuleStation) || number == station::Control ? Success : UNIT_E_STATION;
}

// Runs a step at one station of the module's network.
template <class Step>
Result AtStation(MainUnit& unit, uint32_t module, uint32_t station, Step step) {
  ZT_TRY(StationCheck(unit, module, station));
  return AtCCIEFModule(unit, module, [&] {
    unit.Target.StationNumber = static_cast<uint8_t>(station);
    return step();
  });
}

Result ModuleRead(MainUnit& unit, uint32_t module, Command command, uint32_t* length, void* data) {
  return AtCCIEFModule(unit, module, [&] { return ModuleRequest(unit, command).Fetch(length, data); });
}

Result StationNumberWrite(MainUnit& unit, uint32_t module, Command command, const void* address, uint32_t number) {
  return AtCCIEFModule(unit, module, [&] {
    ModuleRequest request(unit, command);
    request.Bytes(BytesAt(address, AddressSize)).U16(number);
    return request.Exchange();
  });
}

Result TemporarySettingWrite(MainUnit& unit, uint32_t module, Command command, uint32_t option, const void* stations) {
  ZT_TRY(CCIEFModuleCheck(unit, module));
  if (option > 1) return UNIT_E_MODE;
  return AtCCIEFModule(unit, module, [&] {
    ModuleRequest request(unit, command);
    request.U16(option).Bytes(BytesAt(stations, StationBitmapSize)).U8(0);
    return request.Exchange();
  });
}

Result EventCountsFetch(ModuleRequest& request, uint32_t* count1, uint32_t* count2) {
  ZT_TRY(request.Exchange());
  uint16_t first = 0;
  uint16_t second = 0;
  ZT_TRY(request.Reply().Read(first, second));
  *count1 = first;
  *count2 = second;
  return Success;
}

}  // namespace

Result NetworkInformationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::NetworkInformationGetCCIEF, length, data);
}

Result ConfigurationMonitorInformationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::ConfigurationMonitorInformationGetCCIEF, length, data);
}

Result ConfigurationMonitorInformationGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::ConfigurationMonitorInformationGetCCIEF2, length, data);
}

Result ConfigurationMonitorInformationGetCCIEF3Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::ConfigurationMonitorInformationGetCCIEF3, length, data);
}

Result ConfigurationMonitorInformationGetCCIEFAllTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::ConfigurationMonitorInformationGetCCIEFAll, length, data);
}

Result ConfigurationMonitorInformationGetCCIEFAll2Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::ConfigurationMonitorInformationGetCCIEFAll2, length, data);
}

Result ConfigurationMonitorInformationGetCCIEFAll3Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::ConfigurationMonitorInformationGetCCIEFAll3, length, data);
}

Result DisconnectStationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::DisconnectStationGetCCIEF, length, data);
}

Result NetworkCreationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::NetworkCreationGetCCIEF, length, data);
}

Result NetworkCreationGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data) {
  return ModuleRead(unit, module, command::NetworkCreationGetCCIEF2, length, data);
}

Result SelectStInformationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data) {
  return AtStation(unit, module, station,
                   [&] { return ModuleRequest(unit, command::SelectStInformationGetCCIEF).Fetch(length, data); });
}

Result SelectStInformationGetCCIEFEXTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length,
                                       void* data) {
  return AtStation(unit, module, station,
                   [&] { return ModuleRequest(unit, command::SelectStInformationGetCCIEFEX).Fetch(length, data); });
}

Result SelectStInformationGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data) {
  ZT_TRY(StationCheck(unit, module, station));
  return AtCCIEFModule(unit, module, [&] {
    ModuleRequest request(unit, command::SelectStInformationGetCCIEF2);
    request.U16(station);
    return request.Fetch(length, data);
  });
}

Result DeleteDisconnectStationCCIEFTn(MainUnit& unit, uint32_t module) {
  return AtCCIEFModule(unit, module,
                       [&] { return ModuleRequest(unit, command::DeleteDisconnectStationCCIEF).Exchange(); });
}

Result EventHistoryClearCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t selection) {
  constexpr uint32_t AllEvents = 0xFFFF;
  ZT_TRY(StationCheck(unit, module, station));
  if (!InRange(selection, 1, 4) && selection != AllEvents) return UNIT_E_MODE;
  return AtStation(unit, module, station, [&] {
    ModuleRequest request(unit, command::EventHistoryClearCCIEF);
    request.U16(selection);
    return request.Exchange();
  });
}

Result CountEventHistoryGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* count1,
                                   uint32_t* count2) {
  return AtStation(unit, module, station, [&] {
    ModuleRequest request(unit, command::CountEventHistoryGetCCIEF);
    return EventCountsFetch(request, count1, count2);
  });
}

Result CountEventHistoryGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t station, uint8_t value, uint32_t* count1,
                                    uint32_t* count2) {
  return AtStation(unit, module, station, [&] {
    ModuleRequest request(unit, command::CountEventHistoryGetCCIEF);
    request.U8(value).U8(0);
    return EventCountsFetch(request, count1, count2);
  });
}

Result EventHistoryContentsGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t value1,
                                      uint32_t value2, uint32_t* length, void* data) {
  return AtStation(unit, module, station, [&] {
    ModuleRequest request(unit, command::EventHistoryContentsGetCCIEF);
    request.U16(value1).U16(value2);
    return request.Fetch(length, data);
  });
}

Result EventHistorySettingSetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, const void* setting) {
  return AtStation(unit, module, station, [&] {
    ModuleRequest request(unit, command::EventHistorySettingSetCCIEF);
    request.Bytes(BytesAt(setting, SettingSize));
    return request.Exchange();
  });
}

Result EventHistorySettingGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, void* setting) {
  return AtStation(unit, module, station, [&] {
    ModuleRequest request(unit, command::EventHistorySettingGetCCIEF);
    request.Zeros(SettingSize);
    ZT_TRY(request.Exchange());
    return request.Reply().CopyTo(BytesAt(setting, SettingSize));
  });
}

Result StationNumberSetCCIEFTn(MainUnit& unit, uint32_t module, const void* address, uint32_t number) {
  return StationNumberWrite(unit, module, command::StationNumberSetCCIEF, address, number);
}

Result StationNumberChangeCCIEFTn(MainUnit& unit, uint32_t module, const void* address, uint32_t number) {
  return StationNumberWrite(unit, module, command::StationNumberChangeCCIEF, address, number);
}

Result TempReserveStationReleaseSetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t option, const void* stations) {
  return TemporarySettingWrite(unit, module, command::TempReserveStationReleaseSetCCIEF, option, stations);
}

Result TempErrorInvalidStationSetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t option, const void* stations) {
  return TemporarySettingWrite(unit, module, command::TempErrorInvalidStationSetCCIEF, option, stations);
}

Result CableTestCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data) {
  return AtStation(unit, module, station, [&] {
    return ModuleRequest(unit, command::CableTestCCIEF, ModuleHeader::CableTest).Fetch(length, data);
  });
}

// Unlike the others, this one also runs through a unit that addresses another station.
Result NetworkTestCCIEFTn(MainUnit& unit, uint32_t module, uint32_t mode, const uint32_t* stations, int32_t count,
                          uint32_t subMode) {
  if (!InRange(module, 1, CCIEFModuleMax)) return UNIT_E_TARGET;
  StationTest test;
  ZT_TRY(test.Make(mode, stations, count, subMode, 0));

  const RouteScope route(unit);
  ZT_TRY(CCIEFResponseCheck(unit, module, unit.Target.NetworkNumber, unit.Target.StationNumber));
  return Completed(unit, test.Send(unit, route.Saved().StationNumber));
}

Result IPCommunicationTestTn(MainUnit& unit, uint32_t module, const char* source, const char* destination,
                             const void* block, uint32_t value, int32_t time, uint32_t* length, void* data) {
  ZT_TRY(ConnectedCpuCheck(unit));
  if (module > CCIEFModuleMax) return UNIT_E_TARGET;
  if (value > 0xFFFF) return UNIT_E_TEST_VALUE;
  uint32_t from = 0;
  uint32_t to = 0;
  ZT_TRY(IPAddressTextParse(source, from));
  ZT_TRY(IPAddressTextParse(destination, to));

  const RouteScope route(unit);
  unit.Target.NetworkNumber = static_cast<uint8_t>(to >> 8);
  unit.Target.StationNumber = static_cast<uint8_t>(to);
  ModuleRequest request(unit, command::IPCommunicationTest, ModuleHeader::IpTest);
  request.U16(value).U32(TestTimeScale(time)).U32(from).U32(to).U16(0).Bytes(BytesAt(block, TestBlockSize));
  return Completed(unit, request.Fetch(length, data));
}

}  // namespace ztunit
