// The steps from which every link's finishers are put together.
#pragma once

#include <array>

#include "platform/frame_serial.h"
#include "protocol/compat/compat_unit.h"

namespace ztunit {

// An open record with the route of this request, for the headers that leave the module station number as it was opened.
inline OpenParameter RoutedCopyKeepingModuleStation(const OpenParameter& parameter, const Route& route) {
  OpenParameter copy = parameter;
  copy.NetworkNumber = route.NetworkNumber;
  copy.StationNumber = route.StationNumber;
  copy.ModuleIoNumber = route.ModuleIoNumber;
  return copy;
}

// The same with the whole route, as most headers want it.
inline OpenParameter RoutedCopy(const OpenParameter& parameter, const Route& route) {
  OpenParameter copy = RoutedCopyKeepingModuleStation(parameter, route);
  copy.ModuleStationNumber = route.ModuleStationNumber;
  return copy;
}

// Has a HEADER entry that takes the common record write the request's header. Its answer is the finisher's.
template <class Entry>
Result HeaderWrite(CompatUnit& unit, Entry entry, const OpenParameter& route, uint32_t dataLength,
                   std::array<uint32_t, 3> values = {}) {
  const HeaderMakeParameter parameter{&route, dataLength, unit.FrameBuffer.data(), {values[0], values[1], values[2]}};
  return (unit.HeaderProxy.*entry)(&parameter);
}

// Where the header's kind byte stands. The reply's end code behind it is known to lie inside FrameBuffer.
inline Result KindOffsetGet(CompatUnit& unit, uint32_t& kindOffset) {
  ZT_TRY(unit.HeaderProxy.HeaderSizeGetVn(&kindOffset));
  return Holds(unit.FrameBuffer, kindOffset, field::KindHeadSize) ? Success : UNIT_E_SIZE;
}

// Moves a request's wish for no reply out of its main code and into the header kind.
inline uint8_t HeaderKindTake(CompatUnit& unit, uint32_t commandOffset) {
  uint8_t& mainCode = unit.FrameBuffer[commandOffset];
  const bool unanswered = (mainCode & NoReplyBit) != 0;
  mainCode &= ~NoReplyBit;
  return unanswered ? kind::Unanswered : kind::Request;
}

inline void SerialStamp(CompatUnit& unit, uint32_t commandOffset) {
  unit.Pending.FrameSerial = platform::FrameSerialAdvance();
  StoreU16(unit.FrameBuffer, commandOffset + field::Serial, unit.Pending.FrameSerial);
}

// Notes the three bytes that a reply of the main layer echoes.
inline void EchoNote(CompatUnit& unit, uint32_t commandOffset, uint32_t kindOffset) {
  unit.Pending.RequestCommand = unit.FrameBuffer[commandOffset];
  unit.Pending.RequestSubCode = unit.FrameBuffer[commandOffset + field::SubCode];
  unit.Pending.RequestCode = unit.FrameBuffer[kindOffset];
}

inline Result FooterMakeCall(CompatUnit& unit, uint32_t commandOffset, uint32_t dataLength) {
  const FooterMakeParameter parameter{unit.FrameBuffer.data(), commandOffset + dataLength};
  return unit.HeaderProxy.FooterMake(&parameter);
}

// Has the footer written behind a command area that may have grown, and gives the length of the undoubled frame.
inline Result FooterAppend(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  if (!Holds(unit.FrameBuffer, area.End(), area.FrameFooterSize)) return UNIT_E_SIZE;
  frameLength = area.End() + area.FrameFooterSize;
  return unit.FooterMake1Call(area.FrameCommandOffset, area.FrameDataLength);
}

}  // namespace ztunit
