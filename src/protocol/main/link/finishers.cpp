// The main layer's frames: the ordinary one, and one for each special header of the HEADER module.
#include "protocol/main/link/finishers.h"

#include <algorithm>

#include "protocol/dle.h"
#include "protocol/finishing.h"
#include "protocol/main/session/security_key.h"
#include "protocol/open_parameter.h"

namespace ztunit {
namespace {

OpenParameter RouteImage(const MainUnit& unit) { return RoutedCopy(unit.PortOpenParameter, unit.Target); }

// `headerMake(kind)` writes the special header. FrameFinish could not rebuild such a frame, so none is kept.
template <class HeaderMake>
Result SpecialFinish(MainUnit& unit, const RequestArea& area, uint32_t& frameLength, HeaderMake headerMake) {
  unit.Pending.Kept = false;
  ZT_TRY(headerMake(HeaderKindTake(unit, area.FrameCommandOffset)));
  ZT_TRY(StampAndClose(unit, area, frameLength));
  return unit.FrameDouble(area, frameLength);
}

bool AddressesCpu(uint32_t ioNumber) { return (ioNumber & 0x300) == 0x300; }

bool TargetsByCpuIo(const MainUnit& unit) {
  return unit.Target.ModuleIoNumber <= 255 || unit.PortOpenParameter.TargetType == CpuIoTargetType;
}

}  // namespace

Result StampAndClose(MainUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  SerialStamp(unit, area.FrameCommandOffset);
  ZT_TRY(FooterAppend(unit, area, frameLength));
  EchoNote(unit, area.FrameCommandOffset, kindOffset);
  return Success;
}

uint32_t TargetIoGet(const MainUnit& unit) {
  return TargetsByCpuIo(unit) ? unit.PortOpenParameter.CpuIoNumber : unit.Target.ModuleIoNumber;
}

TargetIoScope::TargetIoScope(MainUnit& unit, uint16_t ioNumber)
    : unit_(unit), moduleIoNumber_(unit.Target.ModuleIoNumber), cpuIoNumber_(unit.PortOpenParameter.CpuIoNumber) {
  if (TargetsByCpuIo(unit)) {
    unit.PortOpenParameter.CpuIoNumber = ioNumber;
  } else {
    unit.Target.ModuleIoNumber = ioNumber;
  }
}

TargetIoScope::~TargetIoScope() {
  unit_.Target.ModuleIoNumber = moduleIoNumber_;
  unit_.PortOpenParameter.CpuIoNumber = cpuIoNumber_;
}

Result MainUnit::CommandOffsetGet(CommandOffsets& offsets) { return HeaderProxy.HeaderSizeGet(&offsets); }

// A network test's command stands where other requests have their header kind.
Result MainUnit::NetworkTestOffsetsGet(CommandOffsets& offsets) {
  ZT_TRY(HeaderProxy.HeaderSizeGetVn(&offsets.Request));
  offsets.Reply = offsets.Request;
  return Success;
}

Result MainUnit::HeaderMakeCall(uint32_t dataLength, uint8_t headerKind) {
  return HeaderWrite(*this, &HeaderModule::HeaderMake, RouteImage(*this), dataLength, {headerKind});
}

Result MainUnit::HeaderMakeNetworkTestCall(uint8_t value, uint32_t dataLength) {
  return HeaderWrite(*this, &HeaderModule::HeaderMakeNetworkTest, RouteImage(*this), dataLength, {value});
}

Result MainUnit::HeaderMakeCCLinkCall(uint16_t ioNumber, uint8_t first, uint8_t second, uint32_t dataLength,
                                      uint8_t headerKind) {
  OpenParameter image = RouteImage(*this);
  if (TargetsByCpuIo(*this)) {
    image.ModuleIoNumber = PortOpenParameter.ModuleIoNumber;
    image.CpuIoNumber = ioNumber;
  } else {
    image.ModuleIoNumber = ioNumber;
  }
  OwnStationMark(image);
  return HeaderWrite(*this, &HeaderModule::HeaderMakeCCLink, image, dataLength, {headerKind, first, second});
}

Result MainUnit::HeaderMakeEthernetTestCall(uint8_t first, uint8_t second, uint32_t dataLength, uint8_t headerKind) {
  return HeaderWrite(*this, &HeaderModule::HeaderMakeEthernetTest, RouteImage(*this), dataLength,
                     {headerKind, first, second});
}

Result MainUnit::HeaderMakeGeneralCall(uint32_t first, uint32_t second, uint32_t dataLength, uint8_t headerKind) {
  return HeaderWrite(*this, &HeaderModule::HeaderMakeGeneral, RouteImage(*this), dataLength,
                     {headerKind, first, second});
}

Result MainUnit::HeaderMakeNetworkTestXnetKCall(uint8_t value, uint32_t dataLength, uint8_t headerKind) {
  return HeaderWrite(*this, &HeaderModule::HeaderMakeNetworkTestXnetK, RouteImage(*this), dataLength,
                     {value, headerKind});
}

Result MainUnit::HeaderMakeNetworkTestXnetKExCall(uint8_t value, uint32_t dataLength, uint8_t headerKind) {
  return HeaderWrite(*this, &HeaderModule::HeaderMakeNetworkTestXnetKEx, RouteImage(*this), dataLength,
                     {value, headerKind});
}

void MainUnit::OwnStationMark(OpenParameter& image) {
  if (image.NetworkNumber == 0 && image.StationNumber == station::Connected) image.OwnStationFlag = 1;
}

Result MainUnit::FooterMake1Call(uint32_t commandOffset, uint32_t dataLength) {
  return FooterMakeCall(*this, commandOffset, dataLength);
}

Result MainUnit::FrameDouble(const RequestArea& area, uint32_t& frameLength) {
  return DleDouble(FrameBuffer, area.End(), frameLength);
}

void RequestKeep(MainUnit& unit, const RequestArea& area) {
  unit.Pending.Area = area;
  unit.Pending.Kept = true;
  std::copy_n(unit.FrameBuffer.begin(), area.End(), unit.PlainFrameBuffer.begin());
}

Result RequestEnclose(MainUnit& unit, RequestArea& area) {
  RequestKeep(unit, area);
  const uint32_t offset = area.FrameCommandOffset;
  ZT_TRY(SecurityKeyAttach(unit, offset, area.FrameDataLength));
  ZT_TRY(unit.HeaderMakeCall(area.FrameDataLength, HeaderKindTake(unit, offset)));
  return unit.APFooterFinish(offset, area.FrameDataLength);
}

Result MainUnit::FrameFinish(const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  ZT_TRY(RequestEnclose(*this, grown));
  ZT_TRY(StampAndClose(*this, grown, frameLength));
  return FrameDouble(grown, frameLength);
}

// A network test has no header kind: its main code comes back in that place.
Result MainUnit::FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  Pending.Kept = false;
  ZT_TRY(HeaderMakeNetworkTestCall(value, area.FrameDataLength));
  SerialStamp(*this, area.FrameCommandOffset);
  ZT_TRY(FooterAppend(*this, area, frameLength));
  EchoNote(*this, area.FrameCommandOffset, area.FrameCommandOffset);
  Pending.RequestCommand |= ReplyBit;
  return FrameDouble(area, frameLength);
}

Result MainUnit::FrameFinishCCLink(uint16_t ioNumber, uint8_t first, uint8_t second, const RequestArea& area,
                                   uint32_t& frameLength) {
  return SpecialFinish(*this, area, frameLength, [&](uint8_t headerKind) {
    return HeaderMakeCCLinkCall(ioNumber, first, second, area.FrameDataLength, headerKind);
  });
}

Result MainUnit::FrameFinishEtherTest(uint8_t first, uint8_t second, const RequestArea& area, uint32_t& frameLength) {
  return SpecialFinish(*this, area, frameLength, [&](uint8_t headerKind) {
    return HeaderMakeEthernetTestCall(first, second, area.FrameDataLength, headerKind);
  });
}

Result MainUnit::FrameFinishNetworkTestXnetK(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  return SpecialFinish(*this, area, frameLength, [&](uint8_t headerKind) {
    return HeaderMakeNetworkTestXnetKCall(value, area.FrameDataLength, headerKind);
  });
}

Result MainUnit::FrameFinishNetworkTestXnetKEx(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  return SpecialFinish(*this, area, frameLength, [&](uint8_t headerKind) {
    return HeaderMakeNetworkTestXnetKExCall(value, area.FrameDataLength, headerKind);
  });
}

Result MainUnit::FrameFinishGeneral(uint32_t first, uint32_t second, const RequestArea& area, uint32_t& frameLength) {
  Pending.Kept = false;
  ZT_TRY(HeaderMakeGeneralCall(first, second, area.FrameDataLength, kind::Request));
  ZT_TRY(StampAndClose(*this, area, frameLength));
  return FrameDouble(area, frameLength);
}

Result MainUnit::SLMPRelaySend(SlmpPath path, const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  return SpecialFinish(*this, grown, frameLength, [&](uint8_t headerKind) {
    ZT_TRY(HeaderWrite(*this, &HeaderModule::HeaderMakeXnetKForSLMP, RouteImage(*this), area.FrameDataLength,
                       {static_cast<uint8_t>(path), headerKind}));
    return path == SlmpPath::OwnNetwork ? APFooterFinish(area.FrameCommandOffset, grown.FrameDataLength) : Success;
  });
}

Result MainUnit::GeneralFrameFinish(const RequestArea& area, uint32_t& frameLength) {
  ZT_TRY(HeaderMakeCall(area.FrameDataLength, kind::Request));
  ZT_TRY(FooterAppend(*this, area, frameLength));
  return FrameDouble(area, frameLength);
}

Result SpecialUnitDataEnclose(MainUnit& unit, bool replyExpected, RequestArea& area) {
  ZT_TRY(unit.HeaderMakeCall(area.FrameDataLength, replyExpected ? kind::Request : kind::Unanswered));
  if (AddressesCpu(unit.PortOpenParameter.CpuIoNumber) || AddressesCpu(unit.Target.ModuleIoNumber)) {
    // The session's check value leaves out the serial number, which here is the host's own.
    if (!Holds(unit.FrameBuffer, area.FrameCommandOffset, field::Data)) return UNIT_E_SIZE;
    const uint32_t serialAt = area.FrameCommandOffset + field::Serial;
    const uint16_t serial = LoadU16(unit.FrameBuffer, serialAt);
    StoreU16(unit.FrameBuffer, serialAt, 0);
    ZT_TRY(unit.APFooterFinish(area.FrameCommandOffset, area.FrameDataLength));
    StoreU16(unit.FrameBuffer, serialAt, serial);
  }
  return Success;
}

Result MainUnit::SpecialUnitDataFrameFinish(bool replyExpected, const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  ZT_TRY(SpecialUnitDataEnclose(*this, replyExpected, grown));
  ZT_TRY(FooterAppend(*this, grown, frameLength));
  return FrameDouble(grown, frameLength);
}

}  // namespace ztunit
