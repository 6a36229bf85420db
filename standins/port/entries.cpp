// Several of these entries have the name of one of the unit's operations, so the host's headers stay out of this file.
#include <algorithm>

#include "standins/common/entry.h"
#include "standins/common/hex.h"
#include "standins/common/keys.h"
#include "standins/port/port_standin.h"

// An entry that is only logged.
#define LOGGED_ENTRY(Name) \
  STANDIN_ENTRY Result Name(PortStandin* port) { return port->Calls.Record(#Name); }
#define LOGGED_VALUE_ENTRY(Name, Value) \
  STANDIN_ENTRY Result Name(PortStandin* port, Value value) { return port->Calls.Record(#Name, {value}); }

namespace ztunit::standin {
namespace {

Result Set(PortStandin& port, const char* entry, uint32_t& setting, uint32_t value) {
  ZT_TRY(port.Calls.Record(entry, {value}));
  setting = value;
  return Success;
}

Result Get(PortStandin& port, const char* entry, uint32_t setting, uint32_t* value) {
  ZT_TRY(port.Calls.Record(entry));
  *value = setting;
  return Success;
}

Result PasswordRelease(PortStandin& port, const char* entry, uint8_t* sequence) {
  ZT_TRY(port.Calls.Record(entry, {*sequence}));
  *sequence += port.SequenceStep;
  return Success;
}

}  // namespace

STANDIN_ENTRY PortStandin* CreatePORT() { return new PortStandin; }
STANDIN_ENTRY void DeletePORT(PortStandin* port) { delete port; }

STANDIN_ENTRY PortStandin* CreateGuardedPORT() {
  PortStandin* port = CreatePORT();
  Controller& plc = port->Peer.Plc;
  plc.Identity.Locked = plc.Identity.Encrypts = true;
  plc.Security.Users["engineer"] = {"demo-password"};
  return port;
}

STANDIN_ENTRY Result Open(PortStandin* port, const void* parameter) { return port->Open(parameter); }

STANDIN_ENTRY Result DataSend(PortStandin* port, const uint8_t* data, uint32_t length) {
  return port->Send(__func__, {data, length});
}

STANDIN_ENTRY Result BroadCastDataSend(PortStandin* port, const uint8_t* data, uint32_t length) {
  return port->Send(__func__, {data, length});
}

STANDIN_ENTRY Result DataReceive(PortStandin* port, uint8_t* data, uint32_t* length) {
  return port->Receive(__func__, data, *length);
}

STANDIN_ENTRY Result BroadCastDataReceive(PortStandin* port, uint8_t* data, uint32_t* length) {
  return port->Receive(__func__, data, *length);
}

LOGGED_ENTRY(Close)
LOGGED_ENTRY(Connect)
LOGGED_ENTRY(Disconnect)
LOGGED_ENTRY(ConnectCom)
LOGGED_ENTRY(DisconnectCom)
LOGGED_ENTRY(BroadCastConnect)
LOGGED_ENTRY(BroadCastDisconnect)
LOGGED_ENTRY(EnableBroadCast)
LOGGED_ENTRY(RemotePasswordLock)
LOGGED_ENTRY(PollingResultClear)
LOGGED_VALUE_ENTRY(Cancel, uint32_t)
LOGGED_VALUE_ENTRY(SetCommunicationFlag, uint32_t)
LOGGED_VALUE_ENTRY(SendBufferAddFlagSet, uint32_t)
LOGGED_VALUE_ENTRY(SetRemotePassowrdCheckExecute, uint32_t)
LOGGED_VALUE_ENTRY(SetDType, uint32_t)
LOGGED_VALUE_ENTRY(CallBackRegist, uintptr_t)
LOGGED_VALUE_ENTRY(PollingReceive, uintptr_t)

STANDIN_ENTRY Result PollingReceiveResultGet(PortStandin* port, uintptr_t first, uintptr_t second, uintptr_t third,
                                             uintptr_t fourth) {
  return port->Calls.Record(__func__, {first, second, third, fourth});
}

STANDIN_ENTRY Result ICMPPingTest(PortStandin* port, const void*, uint32_t value) {
  return port->Calls.Record(__func__, {value});
}

STANDIN_ENTRY Result TimeOutChange(PortStandin* port, uint32_t value) {
  return Set(*port, __func__, port->TimeOut, value);
}

STANDIN_ENTRY Result ChangeCommTimeout(PortStandin* port, uint32_t value) {
  return Set(*port, __func__, port->TimeOut, value);
}

STANDIN_ENTRY Result RetryCountWrite(PortStandin* port, uint32_t count) {
  return Set(*port, __func__, port->RetryCount, count);
}

STANDIN_ENTRY Result RetryCountRead(PortStandin* port, uint32_t* count) {
  return Get(*port, __func__, port->RetryCount, count);
}

STANDIN_ENTRY Result BaudRateGet(PortStandin* port, uint32_t* rate) {
  return Get(*port, __func__, port->BaudRate, rate);
}

STANDIN_ENTRY Result CommModemStatusGet(PortStandin* port, uint32_t* status) {
  return Get(*port, __func__, port->ModemStatus, status);
}

STANDIN_ENTRY Result ChangeCommControl(PortStandin* port, const uint8_t* control) {
  const uint32_t rate = LoadU32({control, 4}, 0);
  ZT_TRY(port->Calls.Record(__func__, {rate}, ToHex(control + 4, 4)));
  port->BaudRate = rate;
  return Success;
}

STANDIN_ENTRY Result RemotePasswordRelease(PortStandin* port, uint8_t* sequence) {
  return PasswordRelease(*port, __func__, sequence);
}

STANDIN_ENTRY Result RemotePassword32Release(PortStandin* port, uint8_t* sequence) {
  return PasswordRelease(*port, __func__, sequence);
}

STANDIN_ENTRY Result GetOwnIPAddress(PortStandin* port, uint32_t* count, uint8_t** addresses) {
  ZT_TRY(port->Calls.Record(__func__));
  *count = port->OwnAddresses.size();
  uint8_t* next = *addresses = new uint8_t[*count * sizeof(IpAddress)];
  for (const IpAddress& address : port->OwnAddresses) next = std::ranges::copy(address, next).out;
  return Success;
}

STANDIN_ENTRY Result SetPortData(PortStandin* port, uint32_t selector, uint8_t* key) {
  ZT_TRY(port->Calls.Record(__func__, {selector}));
  SiblingKeyMix(KeyTurn::Port, key);
  return Success;
}

}  // namespace ztunit::standin
