#pragma once

#include "modules/module_proxy.h"
#include "ztunit/siblings.h"

namespace ztunit {

// Moves the bytes.
class PortModule : public ModuleProxy<ZTPortModuleProxy, PortEntry> {
 public:
  using ModuleProxy::ModuleProxy;

  Result Open(const OpenParameter* parameter) const { return Call<ZtPortOpenEntry>(PortEntryOpen, parameter); }
  Result RouteOpen(const OpenParameter* parameter) const {
    return Call<ZtPortOpenEntry>(PortEntryRouteOpen, parameter);
  }
  Result Close() const { return Call<ZtPortCloseEntry>(PortEntryClose); }
  Result Connect() const { return Call<ZtPortConnectEntry>(PortEntryConnect); }
  Result Disconnect() const { return Call<ZtPortDisconnectEntry>(PortEntryDisconnect); }
  Result ConnectCom() const { return Call<ZtPortConnectComEntry>(PortEntryConnectCom); }
  Result DisconnectCom() const { return Call<ZtPortDisconnectComEntry>(PortEntryDisconnectCom); }
  Result Cancel(uint32_t value) const { return Call<ZtPortCancelEntry>(PortEntryCancel, value); }

  // Each send that the module takes adds one to `counter`, in this proxy and its copies.
  void SendsCount(uint32_t* counter) { sends_ = counter; }

  // A receive's `length` is the room, and then the count received.
  Result DataSend(const void* data, uint32_t length) const {
    const Result result = Call<ZtPortDataSendEntry>(PortEntryDataSend, data, length);
    if (result == Success && sends_ != nullptr) ++*sends_;
    return result;
  }
  Result DataReceive(void* data, uint32_t* length) const {
    return Call<ZtPortDataReceiveEntry>(PortEntryDataReceive, data, length);
  }
  // The direct link sends its requests this way.
  Result BroadCastDataSend(const void* data, uint32_t length) const {
    const Result result = Call<ZtPortBroadCastDataSendEntry>(PortEntryBroadCastDataSend, data, length);
    if (result == Success && sends_ != nullptr) ++*sends_;
    return result;
  }
  Result BroadCastDataReceive(void* data, uint32_t* length) const {
    return Call<ZtPortBroadCastDataReceiveEntry>(PortEntryBroadCastDataReceive, data, length);
  }
  Result BroadCastConnect() const { return Call<ZtPortBroadCastConnectEntry>(PortEntryBroadCastConnect); }
  Result BroadCastDisconnect() const { return Call<ZtPortBroadCastDisconnectEntry>(PortEntryBroadCastDisconnect); }
  Result EnableBroadCast() const { return Call<ZtPortEnableBroadCastEntry>(PortEntryEnableBroadCast); }
  // The caller releases `addresses` with delete[].
  Result GetOwnIPAddress(uint32_t* count, uint32_t** addresses) const {
    return Call<ZtPortGetOwnIPAddressEntry>(PortEntryGetOwnIPAddress, count, addresses);
  }
  Result ICMPPingTest(const char* address, uint32_t milliseconds) const {
    return Call<ZtPortICMPPingTestEntry>(PortEntryICMPPingTest, address, milliseconds);
  }

  Result TimeOutChange(uint32_t milliseconds) const {
    return Call<ZtPortTimeOutChangeEntry>(PortEntryTimeOutChange, milliseconds);
  }
  Result ChangeCommTimeout(uint32_t milliseconds) const {
    return Call<ZtPortChangeCommTimeoutEntry>(PortEntryChangeCommTimeout, milliseconds);
  }
  Result ChangeCommControl(const LineControl* control) const {
    return Call<ZtPortChangeCommControlEntry>(PortEntryChangeCommControl, control);
  }
  Result SetCommunicationFlag(uint32_t flag) const {
    return Call<ZtPortSetCommunicationFlagEntry>(PortEntrySetCommunicationFlag, flag);
  }
  Result CommModemStatusGet(uint32_t* status) const {
    return Call<ZtPortCommModemStatusGetEntry>(PortEntryCommModemStatusGet, status);
  }
  Result BaudRateGet(uint32_t* baudRate) const { return Call<ZtPortBaudRateGetEntry>(PortEntryBaudRateGet, baudRate); }
  Result RetryCountWrite(uint32_t count) const {
    return Call<ZtPortRetryCountWriteEntry>(PortEntryRetryCountWrite, count);
  }
  Result RetryCountRead(uint32_t* count) const {
    return Call<ZtPortRetryCountReadEntry>(PortEntryRetryCountRead, count);
  }
  Result SendBufferAddFlagSet(uint32_t flag) const {
    return Call<ZtPortSendBufferAddFlagSetEntry>(PortEntrySendBufferAddFlagSet, flag);
  }
  Result SetDType(uint32_t value) const { return Call<ZtPortSetDTypeEntry>(PortEntrySetDType, value); }

  Result RemotePasswordRelease(uint8_t* serial) const {
    return Call<ZtPortRemotePasswordReleaseEntry>(PortEntryRemotePasswordRelease, serial);
  }
  Result RemotePassword32Release(uint8_t* serial) const {
    return Call<ZtPortRemotePassword32ReleaseEntry>(PortEntryRemotePassword32Release, serial);
  }
  Result RemotePasswordLock() const { return Call<ZtPortRemotePasswordLockEntry>(PortEntryRemotePasswordLock); }
  Result SetRemotePassowrdCheckExecute(uint32_t flag) const {
    return Call<ZtPortSetRemotePassowrdCheckExecuteEntry>(PortEntrySetRemotePassowrdCheckExecute, flag);
  }
  Result SetPortData(uint32_t selector, uint8_t* key) const {
    return Call<ZtPortSetPortDataEntry>(PortEntrySetPortData, selector, key);
  }

  Result CallBackRegist(uintptr_t callBack) const {
    return Call<ZtPortCallBackRegistEntry>(PortEntryCallBackRegist, callBack);
  }
  Result PollingReceive(uintptr_t value) const {
    return Call<ZtPortPollingReceiveEntry>(PortEntryPollingReceive, value);
  }
  Result PollingResultClear() const { return Call<ZtPortPollingResultClearEntry>(PortEntryPollingResultClear); }
  Result PollingReceiveResultGet(uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth) const {
    return Call<ZtPortPollingReceiveResultGetEntry>(PortEntryPollingReceiveResultGet, first, second, third, fourth);
  }

 private:
  uint32_t* sends_ = nullptr;
};

}  // namespace ztunit
