// USB to the CPU. One PORT message is one whole DLE frame, in which nothing is doubled.
#pragma once

#include "protocol/link_check.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// What the two USB links share; they differ in the stations that they accept, and in what those expect.
class UsbUnit : public MainUnit {
 public:
  using Base = MainUnit;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_REDIRECT(GSMTimeoutSet, 1, ZTCommunicationUNITSerial::GSMTimeoutSet)
  Result TimeOutChangeCall(uint32_t timeout) override;

  Result FrameDouble(const RequestArea& /*area*/, uint32_t& /*frameLength*/) override { return Success; }

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnceRenegotiate(uint32_t replyOffset, uint32_t frameLength) override;
  Result RawSendReceive(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) override;

  // The short link check, without the challenge.
  Result LinkCheck(LinkCheckReply& reply);

 protected:
  virtual bool PassesThrough() const { return false; }
  virtual bool Challenges(uint16_t status) const = 0;
  virtual Result TargetCheck(uint16_t status) const = 0;

  // How the unit proves itself to the connected station: in Open, and when SendReceive is asked to do it again.
  virtual Result Identify(const LinkCheckReply& link) { return IdentifyBy(link, Challenges(link.Status)); }
  virtual Result Reidentify(const LinkCheckReply& link) { return ReidentifyBy(link, Challenges(link.Status)); }
  Result IdentifyBy(const LinkCheckReply& link, bool challenged);
  Result ReidentifyBy(const LinkCheckReply& link, bool challenged);

  // All of SendReceive but the security key and the cancel.
  Result Tries(uint32_t replyOffset, uint32_t frameLength);
  // All of SendReceiveOnce but the check of the session's entries. Success with ReplyEnd 0 means that no reply was due.
  Result MessageExchange(uint32_t replyOffset, uint32_t frameLength);

 private:
  Result LinkCheckSend(uint32_t room, ByteView& message);
  Result UsbLinkCheckEx(LinkCheckReply& reply);
  Result StationGreet();
};

// To a V-series station.
class ZTCommunicationUNITUsbPlcVn : public UsbUnit {
 public:
  using UsbUnit::UsbUnit;

 protected:
  bool PassesThrough() const override;
  bool Challenges(uint16_t status) const override;
  Result TargetCheck(uint16_t status) const override;
};

// To a T-series or W-series station.
class ZTCommunicationUNITUsbPlcTnToVn : public UsbUnit {
 public:
  using UsbUnit::UsbUnit;

 protected:
  bool Challenges(uint16_t status) const override;
  Result TargetCheck(uint16_t status) const override;
};

// How USB carries a host's data to a motion or general controller: the main layer's frames, undoubled, and whatever
// one message brings back.
class UsbRelayUnit : public ZTCommunicationUNITUsbPlcTnToVn {
 public:
  using Base = ZTCommunicationUNITUsbPlcTnToVn;
  using Base::Base;

  ZT_REDIRECT(GeneralReplyCheck, 4, UsbUnit::RawSendReceive)
};

}  // namespace ztunit
