// The controller-network boards.
#pragma once

#include <array>

#include "platform/mutex.h"
#include "routes/links/board.h"

namespace ztunit {

class ZTCommunicationUNITXnetVn : public BoardUnit {
 public:
  using Base = BoardUnit;

  explicit ZTCommunicationUNITXnetVn(const Proxies& proxies) : BoardUnit(proxies) { Limits.OtherStationSet(); }

  ZT_SERVE(Open);
  ZT_SERVE(VnYSendExist);
  ZT_SERVE(VnYSendNone);
  bool ReachesGroups() const override;

  ZT_UNSUPPORTED(LoopTest, 4)
  ZT_UNSUPPORTED(ConfigurationTest, 4)
  ZT_UNSUPPORTED(StationOrderTest, 4)
  ZT_UNSUPPORTED(CommunicationTest, 8)
  ZT_UNSUPPORTED(EtherTurnTest, 7)
  ZT_UNSUPPORTED(EtherPingTest, 5)
  ZT_UNSUPPORTED(EtherPutoutErr, 3)

 protected:
  // A host's words on their way to the target.
  struct TransientSend {
    uint32_t Value;
    uint32_t Channel;
    int32_t Count;
    const uint16_t* Words;
    bool Acknowledged;

    // Ends a request with the count and the words, and answers whether all of it fits.
    Result WordsPut(Writer& request) const;
  };

  virtual Result VnYSendExecute(const TransientSend& send);
};

// The same with larger requests.
class ZTCommunicationUNITXnetpVn : public ZTCommunicationUNITXnetVn {
 public:
  explicit ZTCommunicationUNITXnetpVn(const Proxies& proxies) : ZTCommunicationUNITXnetVn(proxies) {
    Limits.ProgramInfoCountMax = 87;
    Limits.ByteCountMax = 1920;
    Limits.WordCountMax = 960;
  }
};

// The same with eight send channels, which all units on one board connection share, in whatever process.
class ZTCommunicationUNITXnetkVn : public ZTCommunicationUNITXnetpVn {
 public:
  using ZTCommunicationUNITXnetpVn::ZTCommunicationUNITXnetpVn;

  ZT_SERVE(Open);
  ZT_SERVE(Close);

 protected:
  Result VnYSendExecute(const TransientSend& send) override;

 private:
  using ChannelMutexes = std::array<platform::NamedMutex, 8>;
  ChannelMutexes SendMutex;
};

}  // namespace ztunit
