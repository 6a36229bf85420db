#include "routes/links/hmi_failover.h"

#include "platform/clock.h"
#include "protocol/main/link/exchanges.h"
#include "routes/links/failover.h"

namespace ztunit {

// The request is not finished again, so it keeps its serial number. Without a partner, or with a partner on the same
// station, the same station gets it. Nor can it be readdressed, so one meant for a system of the pair, whose number
// reaches the other system from the partner's station, is not sent there; the requests behind it are addressed anew.
// Only the HEADER module puts the partner's station into it: where that fails, the request is not sent at all, for
// the station that the unit has left would answer it in the partner's place.
Result ZTCommunicationUNITEtherHmiTnToVnKR::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  constexpr uint32_t RecoveryPause = 500;
  const auto exchange = [&](uint32_t length) { return Base::SendReceive(replyOffset, length); };
  Failover failover(*this, frameLength);
  const Result result = failover.WhileBusy(exchange);
  if (!failover.IsDue(result, IsHmiLineLoss)) return result;
  const Failover::Station station = failover.Switch();
  if (station == Failover::Station::NoPartner) {
    failover.PutBack();
    platform::Sleep(RecoveryPause);
  } else if (station == Failover::Station::Partner) {
    if (Pair.SystemBound) {
      SystemReaddress(*this);
      return result;
    }
    ZT_TRY(failover.Readdressed());
  }
  return failover.WhileBusy(exchange);
}

Result ZTCommunicationUNITEtherHmiTnToVnKR::TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) {
  return ethernet::HmiReplyReceive(*this, replyOffset, ethernet::HmiFit::WithoutFooter);
}

// The partner gets the main layer's exchange in place of the device's.
Result ZTCommunicationUNITSerialYHmiTnToVnKR::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  const auto toPartner = [&](uint32_t length) { return MainUnit::SendReceive(replyOffset, length); };
  Failover failover(*this, frameLength);
  const Result result = failover.Try(HmiSendReceive(*this, replyOffset, frameLength), IsLineLoss, toPartner);
  if (!EndCodeMatch(result, EndCode::SecurityKeyRequired)) return result;
  // That exchange may have tried the key already, and left one of the key's requests pending.
  failover.PutBack();
  return SecurityKeyRecover(*this, result, replyOffset);
}

}  // namespace ztunit
