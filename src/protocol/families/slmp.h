// Carrying a host's SLMP message through the controller.
#pragma once

#include "protocol/main/diagnostics/ccief_module.h"

namespace ztunit {

Result SLMPDataSendReceiveTn(MainUnit& unit, int32_t channel, int32_t length, const void* message,
                             uint32_t* replyLength, void* reply);
Result SLMPRelayDataSendReceiveTn(MainUnit& unit, int32_t channel, uint32_t firstValue, const char* address,
                                  uint16_t secondValue, int32_t length, const void* message, uint32_t* replyLength,
                                  void* reply);

// The pieces of those two, for the link that has forms of its own. The commands go along the unit's route.
Result SLMPDataSendReceiveCommand(MainUnit& unit, SlmpPath path, int32_t length, const void* message,
                                  uint32_t* replyLength, void* reply);
Result SLMPRelayDataSendReceiveCommand(MainUnit& unit, SlmpPath path, uint32_t firstValue, const char* address,
                                       uint16_t secondValue, int32_t length, const void* message, uint32_t* replyLength,
                                       void* reply);

// Runs `command(path)` with the route at the channel's module. Channel 0 is where the route leads already.
template <class Step>
Result AtSLMPChannel(MainUnit& unit, int32_t channel, Step command) {
  if (!InRange(channel, 0, CCIEFModuleMax)) return UNIT_E_TARGET;
  const RouteScope route(unit);
  Route& target = unit.Target;
  if (channel != 0) {
    ZT_TRY(CCIEFResponseCheck(unit, channel, target.NetworkNumber, target.StationNumber, &target.ModuleIoNumber));
  }
  return Completed(unit, command(channel == 0 ? SlmpPath::OwnNetwork : SlmpPath::Channel));
}

}  // namespace ztunit
