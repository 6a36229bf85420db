/* A PORT module written in C: it declares every entry through the installed types, beside entries named as the unit's
   operations are named, and sees every record that the unit hands it. Its object begins with the names of the entries
   called, a run of receives as one. */
#include <stdlib.h>
#include <string.h>
#include <ztunit/entry_types.h>
#include <ztunit/proxies.h>
#include <ztunit/results.h>

typedef struct PortModule {
  char Calls[1024];
  OpenParameter Route;
  int Connected;
  uint32_t TimeOut;
  uint32_t RetryCount;
} PortModule;

ZT_API ZtModuleCreatorEntry CreatePORT;
ZT_API ZtModuleDeleteEntry DeletePORT;
ZT_API ZtPortOpenEntry Open;
ZT_API ZtPortCloseEntry Close;
ZT_API ZtPortDataSendEntry DataSend;
ZT_API ZtPortDataReceiveEntry DataReceive;
ZT_API ZtPortConnectEntry Connect;
ZT_API ZtPortDisconnectEntry Disconnect;
ZT_API ZtPortBroadCastConnectEntry BroadCastConnect;
ZT_API ZtPortBroadCastDisconnectEntry BroadCastDisconnect;
ZT_API ZtPortBroadCastDataSendEntry BroadCastDataSend;
ZT_API ZtPortBroadCastDataReceiveEntry BroadCastDataReceive;
ZT_API ZtPortICMPPingTestEntry ICMPPingTest;
ZT_API ZtPortTimeOutChangeEntry TimeOutChange;
ZT_API ZtPortCancelEntry Cancel;
ZT_API ZtPortConnectComEntry ConnectCom;
ZT_API ZtPortDisconnectComEntry DisconnectCom;
ZT_API ZtPortChangeCommControlEntry ChangeCommControl;
ZT_API ZtPortChangeCommTimeoutEntry ChangeCommTimeout;
ZT_API ZtPortSetCommunicationFlagEntry SetCommunicationFlag;
ZT_API ZtPortCheckSignalStateEntry CheckSignalState;
ZT_API ZtPortCommModemStatusGetEntry CommModemStatusGet;
ZT_API ZtPortBaudRateGetEntry BaudRateGet;
ZT_API ZtPortRetryCountWriteEntry RetryCountWrite;
ZT_API ZtPortRetryCountReadEntry RetryCountRead;
ZT_API ZtPortRemotePasswordReleaseEntry RemotePasswordRelease;
ZT_API ZtPortCallBackRegistEntry CallBackRegist;
ZT_API ZtPortPollingReceiveEntry PollingReceive;
ZT_API ZtPortPollingResultClearEntry PollingResultClear;
ZT_API ZtPortPollingReceiveResultGetEntry PollingReceiveResultGet;
ZT_API ZtPortSendBufferAddFlagSetEntry SendBufferAddFlagSet;
ZT_API ZtPortSetPortDataEntry SetPortData;
ZT_API ZtPortEnableBroadCastEntry EnableBroadCast;
ZT_API ZtPortGetOwnIPAddressEntry GetOwnIPAddress;
ZT_API ZtPortRemotePasswordLockEntry RemotePasswordLock;
ZT_API ZtPortSetRemotePassowrdCheckExecuteEntry SetRemotePassowrdCheckExecute;
ZT_API ZtPortSetDTypeEntry SetDType;
ZT_API ZtPortRemotePassword32ReleaseEntry RemotePassword32Release;
ZT_API ZtPortDriverTypeGetEntry DriverTypeGet;
ZT_API ZtPortSourceHostAddressSeparateEntry SourceHostAddressSeparate;
ZT_API ZtPortSetCaPathEntry SetCaPath;

static PortModule only;

static PortModule* Of(void* object) { return (PortModule*)object; }

static void Note(void* object, const char* entry) {
  char* const calls = Of(object)->Calls;
  const size_t used = strlen(calls);
  const size_t length = strlen(entry);
  if (used + length + 2 > sizeof Of(object)->Calls) return;
  memcpy(calls + used, entry, length);
  calls[used + length] = ' ';
  calls[used + length + 1] = '\0';
}

/* For the receives, which a search repeats until its time is up. */
static void NoteRun(void* object, const char* entry) {
  const char* const calls = Of(object)->Calls;
  const size_t used = strlen(calls);
  const size_t length = strlen(entry);
  if (used > length && memcmp(calls + used - length - 1, entry, length) == 0) return;
  Note(object, entry);
}

/* The plain and the broadcast channel behave alike: a send goes through while connected, a receive times out. */
static ZtResult Joined(void* object, const char* entry, int connected) {
  Note(object, entry);
  Of(object)->Connected = connected;
  return 0;
}

static ZtResult Sent(void* object, const char* entry) {
  Note(object, entry);
  return Of(object)->Connected ? 0 : UNIT_E_LINE_TIMEOUT;
}

static ZtResult Received(void* object, const char* entry, uint32_t* length) {
  NoteRun(object, entry);
  *length = 0;
  return UNIT_E_LINE_TIMEOUT;
}

void* CreatePORT(void) { return &only; }

void DeletePORT(void* object) { Note(object, "DeletePORT"); }

ZtResult Open(void* object, const OpenParameter* route) {
  Note(object, "Open");
  Of(object)->Route = *route;
  Of(object)->TimeOut = route->TimeOut;
  return 0;
}

/* Comes again from the unloader, and after a failed Open. */
ZtResult Close(void* object) { return Joined(object, "Close", 0); }

ZtResult DataSend(void* object, const void* data, uint32_t length) {
  (void)data;
  (void)length;
  return Sent(object, "DataSend");
}

ZtResult DataReceive(void* object, void* data, uint32_t* length) {
  (void)data;
  return Received(object, "DataReceive", length);
}

ZtResult Connect(void* object) { return Joined(object, "Connect", 1); }

ZtResult Disconnect(void* object) { return Joined(object, "Disconnect", 0); }

ZtResult BroadCastConnect(void* object) { return Joined(object, "BroadCastConnect", 1); }
ZtResult BroadCastDisconnect(void* object) { return Joined(object, "BroadCastDisconnect", 0); }
ZtResult BroadCastDataSend(void* object, const void* data, uint32_t length) {
  (void)data;
  (void)length;
  return Sent(object, "BroadCastDataSend");
}
ZtResult BroadCastDataReceive(void* object, void* data, uint32_t* length) {
  (void)data;
  return Received(object, "BroadCastDataReceive", length);
}
ZtResult EnableBroadCast(void* object) {
  Note(object, "EnableBroadCast");
  return Of(object)->Connected ? 0 : UNIT_E_NOT_OPEN;
}

ZtResult ICMPPingTest(void* object, const char* address, uint32_t milliseconds) {
  Note(object, "ICMPPingTest");
  (void)milliseconds;
  return address != NULL && *address != '\0' ? 0 : UNIT_E_IP_ADDRESS;
}

ZtResult TimeOutChange(void* object, uint32_t milliseconds) {
  Note(object, "TimeOutChange");
  Of(object)->TimeOut = milliseconds;
  return 0;
}

ZtResult ChangeCommTimeout(void* object, uint32_t milliseconds) {
  Note(object, "ChangeCommTimeout");
  Of(object)->TimeOut = milliseconds;
  return 0;
}

ZtResult Cancel(void* object, uint32_t value) {
  Note(object, "Cancel");
  (void)value;
  return 0;
}

ZtResult ConnectCom(void* object) {
  Note(object, "ConnectCom");
  Of(object)->Connected = 1;
  return 0;
}
ZtResult DisconnectCom(void* object) {
  Note(object, "DisconnectCom");
  Of(object)->Connected = 0;
  return 0;
}

ZtResult ChangeCommControl(void* object, const LineControl* line) {
  Note(object, "ChangeCommControl");
  Of(object)->Route.BaudRate = line->BaudRate;
  memcpy(&Of(object)->Route.CommControl1, &line->CommControl[0], 1);
  return 0;
}

ZtResult SetCommunicationFlag(void* object, uint32_t flag) {
  Note(object, "SetCommunicationFlag");
  (void)flag;
  return 0;
}

uint32_t CheckSignalState(void* object) {
  Note(object, "CheckSignalState");
  return Of(object)->Connected;
}

ZtResult CommModemStatusGet(void* object, uint32_t* status) {
  Note(object, "CommModemStatusGet");
  *status = Of(object)->Connected ? PORT_MODEM_CTS | PORT_MODEM_DSR : 0;
  return 0;
}

ZtResult BaudRateGet(void* object, uint32_t* baudRate) {
  Note(object, "BaudRateGet");
  *baudRate = Of(object)->Route.BaudRate;
  return 0;
}

ZtResult RetryCountWrite(void* object, uint32_t count) {
  Note(object, "RetryCountWrite");
  Of(object)->RetryCount = count;
  return 0;
}

ZtResult RetryCountRead(void* object, uint32_t* count) {
  Note(object, "RetryCountRead");
  *count = Of(object)->RetryCount;
  return 0;
}

ZtResult RemotePasswordRelease(void* object, uint8_t* sequence) {
  Note(object, "RemotePasswordRelease");
  ++*sequence;
  return 0;
}

ZtResult RemotePassword32Release(void* object, uint8_t* sequence) {
  Note(object, "RemotePassword32Release");
  ++*sequence;
  return 0;
}

ZtResult CallBackRegist(void* object, uintptr_t callBack) {
  Note(object, "CallBackRegist");
  return callBack != 0 ? 0 : UNIT_E_NOT_SUPPORTED;
}

ZtResult PollingReceive(void* object, uintptr_t value) {
  Note(object, "PollingReceive");
  (void)value;
  return UNIT_E_NOT_SUPPORTED;
}

ZtResult PollingResultClear(void* object) {
  Note(object, "PollingResultClear");
  return 0;
}

ZtResult PollingReceiveResultGet(void* object, uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth) {
  Note(object, "PollingReceiveResultGet");
  (void)first;
  (void)second;
  (void)third;
  (void)fourth;
  return UNIT_E_NOT_SUPPORTED;
}

ZtResult SendBufferAddFlagSet(void* object, uint32_t flag) {
  Note(object, "SendBufferAddFlagSet");
  (void)flag;
  return 0;
}

ZtResult SetPortData(void* object, uint32_t selector, uint8_t* key) {
  Note(object, "SetPortData");
  key[0] ^= (uint8_t)selector;
  return 0;
}

/* The list goes to the unit, which releases it as an array of its own: see the memory across the boundary. */
ZtResult GetOwnIPAddress(void* object, uint32_t* count, uint32_t** addresses) {
  Note(object, "GetOwnIPAddress");
  static const uint8_t Address[4] = {192, 168, 3, 100};
  *addresses = (uint32_t*)malloc(sizeof **addresses);
  if (*addresses == NULL) return UNIT_E_OUT_OF_MEMORY;
  memcpy(*addresses, Address, sizeof Address);
  *count = 1;
  return 0;
}

ZtResult RemotePasswordLock(void* object) {
  Note(object, "RemotePasswordLock");
  return 0;
}

ZtResult SetRemotePassowrdCheckExecute(void* object, uint32_t flag) {
  Note(object, "SetRemotePassowrdCheckExecute");
  (void)flag;
  return 0;
}

ZtResult SetDType(void* object, uint32_t value) {
  Note(object, "SetDType");
  (void)value;
  return 0;
}

uint32_t DriverTypeGet(void* object, uintptr_t first) {
  Note(object, "DriverTypeGet");
  (void)first;
  return UNIT_E_NOT_SUPPORTED;
}

uint32_t SourceHostAddressSeparate(void* object, uintptr_t first, uintptr_t second) {
  Note(object, "SourceHostAddressSeparate");
  (void)first;
  (void)second;
  return UNIT_E_NOT_SUPPORTED;
}

uint32_t SetCaPath(void* object, uintptr_t first) {
  Note(object, "SetCaPath");
  (void)first;
  return UNIT_E_NOT_SUPPORTED;
}

/* The loader's types fit the module's entries. */
const ZtModuleCreator Creator = CreatePORT;
const ZtModuleDelete Deleter = DeletePORT;
const ZtPortClose Closer = Close;
