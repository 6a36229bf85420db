// The frames of the main layer's Ethernet links.
#include "protocol/main/link/finishers.h"
#include "protocol/finishing.h"
#include "protocol/main/session/security_key.h"
#include "routes/links/ether_cpu_port.h"

namespace ztunit {
namespace {

using HeaderEntryCall = Result (HeaderModule::*)(const void*) const;

struct Header {
  HeaderEntryCall Entry;
  uint8_t Kind;
  std::array<uint8_t, sizeof EtherHeaderRecord::Values> Values{};
};

Result HeaderWrite(EtherUnit& unit, const OpenParameter& route, uint32_t dataLength, const Header& header) {
  EtherHeaderRecord record{unit.EtherSerial2, &route, dataLength, unit.FrameBuffer.data(), header.Kind, {}};
  std::copy(header.Values.begin(), header.Values.end(), record.Values);
  return (unit.HeaderProxy.*header.Entry)(&record);
}

Result HeaderWrite(EtherUnit& unit, uint32_t dataLength, const Header& header) {
  return HeaderWrite(unit, RoutedCopy(unit.PortOpenParameter, unit.Target), dataLength, header);
}

// FrameFinish could not rebuild a frame with a special header, so none is kept.
Result SpecialFinish(EtherUnit& unit, const OpenParameter& route, HeaderEntryCall entry, uint8_t first, uint8_t second,
                     uint8_t third, const RequestArea& area, uint32_t& frameLength) {
  unit.Pending.Kept = false;
  const uint8_t headerKind = HeaderKindTake(unit, area.FrameCommandOffset);
  ZT_TRY(HeaderWrite(unit, route, area.FrameDataLength, {entry, headerKind, {first, second, third}}));
  return EtherFrameClose(unit, area, frameLength);
}

Result SpecialFinish(EtherUnit& unit, HeaderEntryCall entry, uint8_t first, uint8_t second, const RequestArea& area,
                     uint32_t& frameLength) {
  return SpecialFinish(unit, RoutedCopy(unit.PortOpenParameter, unit.Target), entry, first, second, 1, area,
                       frameLength);
}

// `area` grows by the session's entries.
Result SlmpFinish(EtherUnit& unit, SlmpPath path, RequestArea& area, uint32_t& frameLength) {
  const auto value = static_cast<uint8_t>(path);
  unit.Pending.Kept = false;
  const uint8_t headerKind = HeaderKindTake(unit, area.FrameCommandOffset);
  ZT_TRY(
      HeaderWrite(unit, area.FrameDataLength, {&HeaderModule::HeaderMakeXnetKForSLMP, headerKind, {value, value, 1}}));
  if (path == SlmpPath::OwnNetwork) ZT_TRY(unit.APFooterFinish(area.FrameCommandOffset, area.FrameDataLength));
  return EtherFrameClose(unit, area, frameLength);
}

}  // namespace

Result EtherFrameClose(MainUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  SerialStamp(unit, area.FrameCommandOffset);
  EchoNote(unit, area.FrameCommandOffset, kindOffset);
  frameLength = area.End();
  return Success;
}

Result EtherUnit::HeaderMakeCall(uint32_t dataLength, uint8_t headerKind) {
  return HeaderWrite(*this, RoutedCopyKeepingModuleStation(PortOpenParameter, Target), dataLength,
                     {&HeaderModule::HeaderMake, headerKind});
}

Result EtherUnit::HeaderMakeGeneralCall(uint32_t first, uint32_t second, uint32_t dataLength, uint8_t headerKind) {
  Header header{&HeaderModule::HeaderMakeGeneral, headerKind};
  StoreU32(header.Values, 0, first);
  StoreU32(header.Values, sizeof first, second);
  return HeaderWrite(*this, dataLength, header);
}

Result EtherUnit::FrameFinish(const RequestArea& area, uint32_t& frameLength) {
  RequestKeep(*this, area);
  RequestArea grown = area;
  const uint32_t offset = area.FrameCommandOffset;
  ZT_TRY(SecurityKeyAttach(*this, offset, grown.FrameDataLength));
  ZT_TRY(HeaderMakeCall(grown.FrameDataLength, HeaderKindTake(*this, offset)));
  ZT_TRY(APFooterFinish(offset, grown.FrameDataLength));
  return EtherFrameClose(*this, grown, frameLength);
}

Result EtherUnit::FrameFinishCCLink(uint16_t ioNumber, uint8_t first, uint8_t second, const RequestArea& area,
                                    uint32_t& frameLength) {
  OpenParameter route = RoutedCopy(PortOpenParameter, Target);
  if (Target.ModuleIoNumber > 255) {
    route.ModuleIoNumber = ioNumber;
  } else {
    route.CpuIoNumber = ioNumber;
  }
  OwnStationMark(route);
  return SpecialFinish(*this, route, &HeaderModule::HeaderMakeCCLink, first, second, 0, area, frameLength);
}

Result EtherUnit::FrameFinishEtherTest(uint8_t first, uint8_t second, const RequestArea& area, uint32_t& frameLength) {
  return SpecialFinish(*this, &HeaderModule::HeaderMakeEthernetTest, first, second, area, frameLength);
}

Result EtherUnit::FrameFinishNetworkTestXnetK(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  return SpecialFinish(*this, &HeaderModule::HeaderMakeNetworkTestXnetK, value, value, area, frameLength);
}

Result EtherUnit::FrameFinishNetworkTestXnetKEx(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  return SpecialFinish(*this, &HeaderModule::HeaderMakeNetworkTestXnetKEx, value, value, area, frameLength);
}

// The one frame of this link that gets a footer.
Result EtherUnit::SLMPRelaySend(SlmpPath path, const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  ZT_TRY(SlmpFinish(*this, path, grown, frameLength));
  return FooterAppend(*this, grown, frameLength);
}

Result EtherUnit::SpecialUnitDataFrameFinish(bool replyExpected, const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  ZT_TRY(SpecialUnitDataEnclose(*this, replyExpected, grown));
  frameLength = grown.End();
  return Success;
}

// A network test has no header kind: its main code comes back in that place.
Result EtherPlcUnit::FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  Pending.Kept = false;
  ZT_TRY(HeaderWrite(*this, area.FrameDataLength, {&HeaderModule::HeaderMakeNetworkTest, 0, {value, value, 1}}));
  SerialStamp(*this, area.FrameCommandOffset);
  EchoNote(*this, area.FrameCommandOffset, area.FrameCommandOffset);
  Pending.RequestCommand |= ReplyBit;
  frameLength = area.End();
  return Success;
}

Result EtherPlcUnit::SLMPRelaySend(SlmpPath path, const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  return SlmpFinish(*this, path, grown, frameLength);
}

}  // namespace ztunit
