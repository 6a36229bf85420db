// The pieces of the Ethernet tests, which the Ethernet links put together in their own way.
#pragma once

#include "protocol/request.h"
#include "protocol/units.h"

namespace ztunit {

constexpr uint8_t EtherTestHeaderValue = 19;

// Four numbers of one to three digits; the first becomes the most significant byte.
Result IPAddressTextParse(const char* text, uint32_t& address);

inline Result EtherModuleCheck(int32_t moduleIo) { return InRange(moduleIo, 0, 1023) ? Success : UNIT_E_MODULE_NUMBER; }
Result EtherStationCheck(int32_t network, int32_t station);

Result TurnTestLengthCheck(int32_t length);

// The unit's route, led to a module that has passed the checks above.
Route EtherTestRoute(const MainUnit& unit, int32_t moduleIo, int32_t network, int32_t station);

// These go along the unit's route.
Result EtherPutoutErrCommand(MainUnit& unit);
Result EtherTurnTestCommand(MainUnit& unit, int32_t length, void* data, int32_t* replyLength, char* address);

// The steps of the turn test's command, for the link that broadcasts it.
void EtherTurnTestWrite(Request& request, ByteView data);
Result EtherTestFinish(MainUnit& unit, Request& request);
Result EtherTurnTestDeliver(const Request& request, void* data, int32_t* replyLength, char* address);

// Pings from the module that the route leads to. A CPU is asked first which framing it speaks.
Result EtherPing(MainUnit& unit, uint32_t address, int32_t count);

}  // namespace ztunit
