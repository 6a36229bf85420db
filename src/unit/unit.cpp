#include "unit/unit.h"

#include <algorithm>

#include "base/allocation.h"

namespace ztunit {

ZTCommunicationUNIT::ZTCommunicationUNIT(const Proxies& proxies)
    : CpuProxy(proxies.Cpu), HeaderProxy(proxies.Header), PortProxy(proxies.Port) {
  PortProxy.SendsCount(&FramesSent);
}

Result ZTCommunicationUNIT::Open(OpenParameter* parameter) {
  Target = {static_cast<uint8_t>(parameter->NetworkNumber), static_cast<uint8_t>(parameter->StationNumber),
            static_cast<uint8_t>(parameter->ModuleStationNumber), static_cast<uint16_t>(parameter->ModuleIoNumber)};
  TargetIoSelect = Target.ModuleIoNumber > 255;
  TargetIoNumber = TargetIoSelect ? Target.ModuleIoNumber : static_cast<uint16_t>(parameter->CpuIoNumber);

  for (ByteVector* buffer : {&FrameBuffer, &FrameBackup, &PlainFrameBuffer}) {
    if (const Result failure = Allocate(*buffer, parameter->BufferSize)) {
      BuffersRelease();
      return failure;
    }
  }
  return Success;
}

Result ZTCommunicationUNIT::Close() {
  ZT_TRY(OpenCheck());
  BuffersRelease();
  return Success;
}

void ZTCommunicationUNIT::BuffersRelease() {
  for (ByteVector* buffer : {&FrameBuffer, &FrameBackup, &PlainFrameBuffer}) *buffer = ByteVector();
}

Result ZTCommunicationUNIT::RouteOpen(uint8_t network, uint8_t station, uint8_t moduleStation, OpenParameter*) {
  Target = {network, station, moduleStation, Target.ModuleIoNumber};
  return Success;
}

Result ZTCommunicationUNIT::RequestCancel(uint32_t value) {
  // The working thread calls this entry too, once it has seen the request; by then the binding must be over.
  PortProxy.Bind(PortEntryCancel);
  CancelRequest = value;
  return PortProxy.Cancel(value);
}

void ZTCommunicationUNIT::CancelWithdraw() {
  if (CancelRequest == 1) RequestCancel(0);
}

void ZTCommunicationUNIT::CancelPassOn() {
  if (CancelRequest == 1) RequestCancel(1);
}

Result ZTCommunicationUNIT::StatusRead(UnitStatus* status) {
  *status = Status.Read();
  return Success;
}

Result ZTCommunicationUNIT::CommunicationResultRead(uint32_t* failedSide, uint32_t* failedSystem) {
  *failedSide = 0;
  *failedSystem = 0;
  return Success;
}

Result ZTCommunicationUNIT::FileReadDataGet(const uint32_t* length, void* data) const {
  if (data == nullptr || FileReadData.empty()) return Success;
  std::copy_n(FileReadData.begin(), std::min<size_t>(*length, FileReadData.size()), static_cast<uint8_t*>(data));
  return Success;
}

Result ZTCommunicationUNIT::Connect() { return PortProxy.Connect(); }
Result ZTCommunicationUNIT::Disconnect() { return PortProxy.Disconnect(); }
Result ZTCommunicationUNIT::ConnectCom() { return PortProxy.ConnectCom(); }
Result ZTCommunicationUNIT::DisconnectCom() { return PortProxy.DisconnectCom(); }
Result ZTCommunicationUNIT::SetDType(uint32_t value) { return PortProxy.SetDType(value); }
Result ZTCommunicationUNIT::PortStatusRead(uint32_t* status) { return PortProxy.CommModemStatusGet(status); }
Result ZTCommunicationUNIT::CallBackRegist(uintptr_t callBack) { return PortProxy.CallBackRegist(callBack); }
Result ZTCommunicationUNIT::PollingReceive(uintptr_t value) { return PortProxy.PollingReceive(value); }
Result ZTCommunicationUNIT::PollingResultClear() { return PortProxy.PollingResultClear(); }

Result ZTCommunicationUNIT::PollingReceiveResultGet(uintptr_t first, uintptr_t second, uintptr_t third,
                                                    uintptr_t fourth) {
  return PortProxy.PollingReceiveResultGet(first, second, third, fourth);
}

// The raw transfers report their end whether or not progress is being counted.
Result ZTCommunicationUNIT::DataSend(int32_t length, const void* data) {
  ZT_TRY(PortProxy.DataSend(data, length));
  Status.Progress = 100;
  return Success;
}

Result ZTCommunicationUNIT::DataReceive(int32_t* length, void* data) {
  ZT_TRY(PortProxy.DataReceive(data, reinterpret_cast<uint32_t*>(length)));
  Status.Progress = 100;
  return Success;
}

Result ZTCommunicationUNIT::EtherPingTest(int32_t, int32_t, int32_t, const char* address, int32_t count) {
  ZT_TRY(PingCountCheck(count));
  return PortProxy.ICMPPingTest(address, count * MillisecondsPerPing);
}

Result ZTCommunicationUNIT::Confirmation2(uint32_t option, uint32_t* cpuType, uint8_t*, uint16_t*, char* modelName) {
  return Confirmation(option, cpuType, modelName);
}

Result ZTCommunicationUNIT::CardInformationEXRead(uint16_t* area1, uint16_t* area2, uint16_t* area3) {
  return CardInformationRead(area1, area2, area3);
}

Result ZTCommunicationUNIT::ProgramBlockRunWrite2(uint32_t drive, const char* name, int32_t count,
                                                  const RunWriteBlock* blocks, uint32_t, uint32_t, int32_t) {
  return ProgramBlockRunWrite(drive, name, count, blocks);
}

Result ZTCommunicationUNIT::DeviceMonitorRegistMaxGet(uint32_t* points, uint32_t* reserved) {
  *reserved = 0;
  return DeviceMonitorRegist(nullptr, points, 0);
}

Result ZTCommunicationUNIT::ParameterRead2(uint32_t drive, const char*, uint32_t flag, uint32_t* size, void* buffer) {
  return ParameterRead(drive, flag, size, buffer);
}

Result ZTCommunicationUNIT::ParameterWrite2(uint32_t drive, const char*, uint32_t flag, int32_t size,
                                            const void* data) {
  return ParameterWrite(drive, flag, size, data);
}

Result ZTCommunicationUNIT::RemoteProgramRun2(uint32_t mode, const char* name, uint32_t option, uint32_t) {
  return RemoteProgramRun(mode, name, option);
}

Result ZTCommunicationUNIT::FileFormat2(uint32_t drive, int32_t count, uint32_t) { return FileFormat(drive, count); }

}  // namespace ztunit
