#pragma once

#include "routes/links/ethernet/identification.h"

namespace ztunit::ethernet {

// Addresses are as they stand in the reply.
struct DirectState {
  bool Connected = false;
  uint32_t Holder = 0;  // 0 while nobody holds the connection
  uint32_t OwnAddress = 0;
};

// A directly connected controller talks to one computer at a time. This is the unit's claim on it.
class DirectConnection {
 public:
  // The main layer listens for a second controller only after the state query, and does not wait long for the answer to
  // a release. The compatible layer listens after every request.
  enum Layer { Main, Compat };

  DirectConnection(CompatUnit& unit, Layer layer) : unit_(unit), layer_(layer) {}

  Result Check(DirectState& state);

  // Makes sure that this computer holds the connection.
  Result Claim();

  // Lets one Claim take the connection away from another computer.
  void TakeOverAllow() { takeOverAllowed_ = true; }

  // Gives the connection up if this unit took it, whatever the controller answers.
  void Release();

 private:
  struct Reply;

  Result Take();
  Result End(LinkRequest request);
  Result Command(LinkRequest request, Reply& reply);
  Result SecondReplyWatch(LinkRequest request, const OwnAddresses& addresses, bool& timeoutChanged);

  CompatUnit& unit_;
  const Layer layer_;
  bool taken_ = false;
  bool takeOverAllowed_ = false;
};

// The transport steps of the direct connection that are more than one entry of the PORT module.
Result DirectConnect(CompatUnit& unit);
Result DirectDataReceive(CompatUnit& unit, ByteView& frame);

// What the direct connection is in both layers, on top of a link to the controller's own port.
template <class Base, DirectConnection::Layer layer>
class DirectTransport : public Base {
 public:
  using Base::Base;

  Result Close() override {
    this->PortProxy.RemotePasswordLock();
    Direct.Release();
    return ZTCommunicationUNITSerial::Close();
  }

  Result SetCompulsionReconnectVnHKE() override {
    Direct.TakeOverAllow();
    return Success;
  }

  Result EtherConfirmation(ModelReply& model) override {
    ZT_TRY(Direct.Claim());
    return Base::EtherConfirmation(model);
  }

  // The broadcast channel is open only for an exchange, whatever the connection type.
  bool TransportConnectsPerExchange() const override { return true; }
  Result TransportConnect() override { return DirectConnect(*this); }
  Result TransportDisconnect() override { return this->PortProxy.BroadCastDisconnect(); }
  Result TransportDataReceive(ByteView& frame) override { return DirectDataReceive(*this, frame); }
  Result TransportDataSend(uint32_t length) override {
    return this->PortProxy.BroadCastDataSend(this->FrameBuffer.data(), length);
  }

  DirectConnection Direct{*this, layer};
};

}  // namespace ztunit::ethernet
