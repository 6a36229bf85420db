// A board in the computer, whose driver is the PORT module. A frame is a header and a command area and nothing else.
// The driver pairs replies with requests and does its own retries. Its count ends every reply.
#pragma once

#include "protocol/main/main_unit.h"
#include "protocol/writer.h"

namespace ztunit {

// What all boards share.
class BoardUnit : public MainUnit {
 public:
  using Base = MainUnit;

  explicit BoardUnit(const Proxies& proxies) : MainUnit(proxies) {
    Limits.FileListCountMax = 30;
    Limits.FileInfoCountMax = 15;
  }

  ZT_SERVE(Open);
  ZT_SERVE(DataSendReceive);
  ZT_REDIRECT(GSMTimeoutSet, 1, ZTCommunicationUNITSerial::GSMTimeoutSet)

  Result FrameFinish(const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishCCLink(uint16_t ioNumber, uint8_t first, uint8_t second, const RequestArea& area,
                           uint32_t& frameLength) override;
  Result FrameDouble(const RequestArea& /*area*/, uint32_t& /*frameLength*/) override { return Success; }
  void OwnStationMark(OpenParameter& /*image*/) override {}

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  ZT_REDIRECT(SendReceiveOnce, 2, this->SendReceive)
  ZT_REDIRECT(SendReceiveOnceRenegotiate, 2, this->SendReceive)
  Result RawSendReceive(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  Result GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* reply) override;

 protected:
  // Ends a finisher, in the place of StampAndClose.
  Result BareClose(const RequestArea& area, uint32_t& frameLength);

  // Sends the first `length` bytes of FrameBuffer, and takes a reply of at most `room` bytes into it, which must hold
  // its end code at `endCodeAt`. The driver's count ends the reply.
  Result DriverSend(uint32_t length);
  Result DriverReceive(uint32_t room, uint32_t endCodeAt);
  // Sends `length` bytes of `data`, and takes the reply, if one is asked for, into FrameBuffer.
  Result BufferExchange(int32_t length, const void* data, int32_t& replyLength);

  // A record for the board itself has no header: it is a command, four zeros and data; its reply has an end code
  // behind the same six bytes, and then its data.
  static constexpr uint32_t RecordHeadSize = 6;
  static constexpr uint32_t RecordReplyHeadSize = 8;
  Writer RecordBegin(uint16_t command) { return Writer(FrameBuffer).U16(command).U32(0); }
  Result RecordExchange(const Writer& record, uint32_t replyDataSize, Result endCodeBase);
};

}  // namespace ztunit
