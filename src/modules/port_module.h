#pragma once

#include "modules/module_proxy.h"
#include "ztunit/siblings.h"

namespace ztunit {

// Moves the bytes.
class PortModule : public ModuleProxy<ZTPortModuleProxy, PortEntry> {
 public:
  using ModuleProxy::ModuleProxy;

  Result Open(const OpenParameter* parameter) const { return Call(PortEntryOpen, parameter); }
  Result RouteOpen(const OpenParameter* parameter) const { return Call(PortEntryRouteOpen, parameter); }
  Result Close() const { return Call(PortEntryClose); }
  Result Connect() const { return Call(PortEntryConnect); }
  Result Disconnect() const { return Call(PortEntryDisconnect); }
  Result ConnectCom() const { return Call(PortEntryConnectCom); }
  Result DisconnectCom() const { return Call(PortEntryDisconnectCom); }
  Result Cancel(uint32_t value) const { return Call(PortEntryCancel, value); }

  // Each send that the module takes adds one to `counter`, in this proxy and its copies.
  void SendsCount(uint32_t* counter) { sends_ = counter; }

  // A receive's `length` is the room, and then the count received.
  Result DataSend(const void* data, uint32_t length) const {
    const Result result = Call(PortEntryDataSend, data, length);
    if (result == Success && sends_ != nullptr) ++*sends_;
    return result;
  }
  Result DataReceive(void* data, uint32_t* length) const { return Call(PortEntryDataReceive, data, length); }
  Result BroadCastDataSend(const void* data, uint32_t length) const {
    return Call(PortEntryBroadCastDataSend, data, length);
  }
  Result BroadCastDataReceive(void* data, uint32_t* length) const {
    return Call(PortEntryBroadCastDataReceive, data, length);
  }
  Result BroadCastConnect() const { return Call(PortEntryBroadCastConnect); }
  Result BroadCastDisconnect() const { return Call(PortEntryBroadCastDisconnect); }
  Result EnableBroadCast() const { return Call(PortEntryEnableBroadCast); }
  // The caller releases `addresses` with delete[].
  Result GetOwnIPAddress(uint32_t* count, uint32_t** addresses) const {
    return Call(PortEntryGetOwnIPAddress, count, addresses);
  }
  Result ICMPPingTest(const void* address, uint32_t milliseconds) const {
    return Call(PortEntryICMPPingTest, address, milliseconds);
  }

  Result TimeOutChange(uint32_t milliseconds) const { return Call(PortEntryTimeOutChange, milliseconds); }
  Result ChangeCommTimeout(uint32_t milliseconds) const { return Call(PortEntryChangeCommTimeout, milliseconds); }
  Result ChangeCommControl(const LineControl* control) const { return Call(PortEntryChangeCommControl, control); }
  Result SetCommunicationFlag(uint32_t flag) const { return Call(PortEntrySetCommunicationFlag, flag); }
  Result CommModemStatusGet(uint32_t* status) const { return Call(PortEntryCommModemStatusGet, status); }
  Result BaudRateGet(uint32_t* baudRate) const { return Call(PortEntryBaudRateGet, baudRate); }
  Result RetryCountWrite(uint32_t count) const { return Call(PortEntryRetryCountWrite, count); }
  Result RetryCountRead(uint32_t* count) const { return Call(PortEntryRetryCountRead, count); }
  Result SendBufferAddFlagSet(uint32_t flag) const { return Call(PortEntrySendBufferAddFlagSet, flag); }
  Result SetDType(uint32_t value) const { return Call(PortEntrySetDType, value); }

  Result RemotePasswordRelease(uint8_t* serial) const { return Call(PortEntryRemotePasswordRelease, serial); }
  Result RemotePassword32Release(uint8_t* serial) const { return Call(PortEntryRemotePassword32Release, serial); }
  Result RemotePasswordLock() const { return Call(PortEntryRemotePasswordLock); }
  Result SetRemotePassowrdCheckExecute(uint32_t flag) const {
    return Call(PortEntrySetRemotePassowrdCheckExecute, flag);
  }
  Result SetPortData(uint32_t selector, void* key) const { return Call(PortEntrySetPortData, selector, key); }

  Result CallBackRegist(uintptr_t callBack) const { return Call(PortEntryCallBackRegist, callBack); }
  Result PollingReceive(uintptr_t value) const { return Call(PortEntryPollingReceive, value); }
  Result PollingResultClear() const { return Call(PortEntryPollingResultClear); }
  Result PollingReceiveResultGet(uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth) const {
    return Call(PortEntryPollingReceiveResultGet, first, second, third, fourth);
  }

 private:
  uint32_t* sends_ = nullptr;
};

}  // namespace ztunit
