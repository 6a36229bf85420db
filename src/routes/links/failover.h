// On the routes to a redundant pair, a request that fails for want of its station goes once more, to the partner's.
#pragma once

#include "protocol/exchange.h"
#include "protocol/families/pair/systems.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// The line faults that speak of a lost station.
bool IsLineLoss(Result result);
bool IsUsbLineLoss(Result result);
bool IsHmiLineLoss(Result result);

// The finished request in FrameBuffer, kept for the exchanges behind the first.
class Failover {
 public:
  Failover(MainUnit& unit, uint32_t frameLength) : unit_(unit), frameLength_(frameLength) { Keep(); }

  // Three tries of `exchange(frameLength)` while the controller says that it is busy.
  template <class Exchange>
  Result WhileBusy(Exchange exchange) {
    const auto attempt = [&] { return exchange(frameLength_); };
    return Retry(ExchangeTries, attempt, [&](Result failure, bool last) {
      if (last || !BusyRetries(failure)) return false;
      PutBack();
      return true;
    });
  }

  // Whether the host wants a failover and the result calls for one.
  bool IsDue(Result result, bool (*isLineLoss)(Result)) const;

  // Where the partner lookup leaves the unit. Only the station number is taken from the tables, so a table that
  // names the unit's own station beside another network's, or in both halves, keeps it where it is.
  enum class Station { NoPartner, Kept, Partner };

  // Moves the unit to the partner station for good and has the HEADER module write that into the request's header.
  // Only a move to another station is a failover: it is counted, and swaps the meaning of the numbers 1023 and 980.
  Station Switch();

  // The HEADER module's answer to that. A request that is not finished anew goes to another station only when it is 0.
  Result Readdressed() const { return readdressed_; }

  // After a first `result`: where a failover is due, finishes the request anew for the partner and runs
  // `exchange(frameLength)`. Only an ordinary request can be finished again, and one meant for a system of the pair
  // only where it can still be sent to that system.
  template <class Exchange>
  Result Try(Result result, bool (*isLineLoss)(Result), Exchange exchange) {
    if (!pending_.Kept || !IsDue(result, isLineLoss)) return result;
    const Station station = Switch();
    if (station == Station::NoPartner || (station == Station::Partner && !SystemReaddress(unit_))) return result;
    ZT_TRY(FinishAgain());
    return exchange(frameLength_);
  }

  void PutBack();

 private:
  void Keep();
  Result FinishAgain();

  MainUnit& unit_;
  uint32_t frameLength_;
  PendingRequest pending_;
  ByteVector frame_;
  ByteVector plain_;
  Result readdressed_ = Success;
};

// Around the exchange of a serial line, a serial module or USB.
template <class Base, bool (*LineLoss)(Result) = IsLineLoss>
class LineFailover : public Base {
 public:
  using Base::Base;

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override {
    const auto exchange = [&](uint32_t length) { return Base::SendReceive(replyOffset, length); };
    Failover failover(*this, frameLength);
    return failover.Try(exchange(frameLength), LineLoss, exchange);
  }
};

// Around the exchange of a CPU's Ethernet port. A pair's challenge is that of the V series, whatever the station.
template <class Base>
class EtherFailover : public Base {
 public:
  using Base::Base;

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override {
    const auto exchange = [&](uint32_t length) {
      return Base::ZTCommunicationUNITEtherPlcVnHKToVn::SendReceive(replyOffset, length);
    };
    Failover failover(*this, frameLength);
    return failover.Try(failover.WhileBusy(exchange), IsLineLoss, exchange);
  }
};

}  // namespace ztunit
