#pragma once

#include <atomic>
#include <optional>

#include "base/bytes.h"
#include "base/result.h"
#include "modules/cpu_module.h"
#include "modules/header_module.h"
#include "modules/port_module.h"
#include "modules/random_module.h"
#include "unit/keys.h"
#include "unit/operations.h"
#include "unit/route.h"
#include "unit/status.h"

namespace ztunit {

constexpr uint32_t MillisecondsPerPing = 500;
constexpr Result PingCountCheck(int32_t count) { return InRange(count, 1, 32767) ? Success : UNIT_E_PING_COUNT; }

// What a factory is given. The host owns all three.
struct Proxies {
  ZTCpuModuleProxy* Cpu;
  ZTHeaderModuleProxy* Header;
  ZTPortModuleProxy* Port;
};

// The root of every unit: the sibling modules, the frame buffers, the route, progress and cancelling.
class ZTCommunicationUNIT : public ZtUnit {
 public:
  explicit ZTCommunicationUNIT(const Proxies& proxies);
  // Its PORT proxy counts into the unit itself.
  ZTCommunicationUNIT(const ZTCommunicationUNIT&) = delete;
  ZTCommunicationUNIT& operator=(const ZTCommunicationUNIT&) = delete;

  ZT_SERVE(Open);
  ZT_SERVE(Close);
  ZT_SERVE(RequestCancel);
  ZT_SERVE(StatusRead);
  ZT_SERVE(CommunicationResultRead);

  // Passed on to the PORT module.
  ZT_SERVE(Connect);
  ZT_SERVE(Disconnect);
  ZT_SERVE(ConnectCom);
  ZT_SERVE(DisconnectCom);
  ZT_SERVE(SetDType);
  ZT_SERVE(EtherPingTest);
  ZT_SERVE(DataSend);
  ZT_SERVE(DataReceive);
  ZT_SERVE(PortStatusRead);
  ZT_SERVE(CallBackRegist);
  ZT_SERVE(PollingReceive);
  ZT_SERVE(PollingResultClear);
  ZT_SERVE(PollingReceiveResultGet);

  // Passed on to a simpler sister operation, in whatever form the route has it.
  ZT_SERVE(Confirmation2);
  ZT_SERVE(CardInformationEXRead);
  ZT_SERVE(ProgramBlockRunWrite2);
  ZT_SERVE(DeviceMonitorRegistMaxGet);
  ZT_SERVE(ParameterRead2);
  ZT_SERVE(ParameterWrite2);
  ZT_SERVE(RemoteProgramRun2);
  ZT_SERVE(FileFormat2);

  virtual uint32_t CommBufferSizeGet() const { return 2176; }

  // Addresses a station without allocating the frame buffers.
  virtual Result RouteOpen(uint8_t network, uint8_t station, uint8_t moduleStation, OpenParameter* parameter);

  // Brings the per-request limits in line with the route and the session.
  virtual Result RequestLimitsSet() { return Success; }

  // Adds the encrypted session's entries to the request in FrameBuffer and lengthens `dataLength` by them.
  virtual Result APFooterFinish(uint32_t /*commandOffset*/, uint32_t& /*dataLength*/) { return Success; }

  // Copies at most `*length` bytes of what the last FileRead2 kept.
  Result FileReadDataGet(const uint32_t* length, void* data) const;

  bool IsOpen() const { return !FrameBuffer.empty(); }
  uint32_t BufferSize() const { return static_cast<uint32_t>(FrameBuffer.size()); }
  Result OpenCheck() const { return IsOpen() ? Success : UNIT_E_NOT_OPEN; }
  Result RoomCheck(uint32_t size) const { return size <= ReadRoom ? Success : UNIT_E_SIZE; }
  Result CancelCheck() const { return CancelRequest == 1 ? UNIT_E_CANCELLED : Success; }

  // The long operations of the T forms drop a cancel from before their start, and at their end tell the PORT module
  // again of one that came meanwhile.
  void CancelWithdraw();
  void CancelPassOn();

  CpuModule CpuProxy;
  HeaderModule HeaderProxy;
  PortModule PortProxy;
  uint32_t FramesSent = 0;  // the sends that the PORT module took: whether a request went out, whatever came back
  RandomModule WrapperRandomModule;
  KeyStore Keys;

  // All three have the same size from Open to Close, and are empty otherwise.
  ByteVector FrameBuffer;       // the request, then its reply
  ByteVector FrameBackup;       // the finished request, for a resend
  ByteVector PlainFrameBuffer;  // the request before its encryption

  Route Target;
  bool TargetIoSelect = false;  // whether a redundant pair's system is chosen by ModuleIoNumber or by CpuIoNumber
  uint16_t TargetIoNumber = 0;  // the one of the two that chooses it

  StatusRecord Status;
  std::atomic<uint32_t> CancelRequest = 0;  // stays until the host withdraws it
  ByteVector FileReadData;

  // See unit/size_query.h.
  struct SizeAnswer {
    uint32_t Subject;
    uint32_t Size;
  };
  std::optional<SizeAnswer> SizeAnswered;  // until the next request
  uint32_t ReadRoom = UINT32_MAX;          // of the buffer that the running read fills, if it is known

 private:
  void BuffersRelease();
};

}  // namespace ztunit
