#pragma once

#include <array>

#include "crypto/sha256.h"
#include "protocol/compat/point_list.h"
#include "protocol/frame.h"
#include "protocol/limits.h"
#include "unit/serial_unit.h"

namespace ztunit {

class Request;
struct LocatedFile;
struct ModelReply;
struct StepChange;

// What a command does to a program or to the parameters. The main layer sends another login text for each.
enum class ProgramAccess { Read, Write };

// What the model read tells of the connected CPU, for the access code.
struct CpuModel {
  uint32_t CpuType = 0;
  std::array<uint8_t, 8> HandshakeValue{};
  uint16_t ParameterAreaBase = 0;
  uint16_t AccessCodeFlag = 0;  // connect and plain links
  uint8_t ModelFlag = 0;        // connect and plain links
  uint16_t CpuModelCode = 0;    // main layer
  uint8_t CpuModelFlag = 0;     // main layer
};

// The compatible protocol layer: it serves VnY controllers by itself, and everything that the main layer does not
// replace.
class ZTCommunicationUNITSerialPlcVnY : public ZTCommunicationUNITSerial {
 public:
  using ZTCommunicationUNITSerial::ZTCommunicationUNITSerial;

  // ---- Exported operations ----

  // Opening and raw data
  ZT_SERVE(Open);
  ZT_SERVE(OpenInitial);
  ZT_SERVE(OpenStatusRead);
  ZT_SERVE(OpenStatusWrite);
  ZT_SERVE(Confirmation);
  ZT_SERVE(DataSendReceive);

  // Devices and monitors
  ZT_SERVE(DeviceRead);
  ZT_SERVE(DeviceWrite);
  ZT_SERVE(DeviceReadEX);
  ZT_SERVE(DeviceWriteEX);
  ZT_SERVE(DeviceMemoryRead);
  ZT_SERVE(DeviceMemoryWrite);
  ZT_SERVE(DeviceReadBlocks);
  ZT_SERVE(DeviceWriteBlocks);
  ZT_SERVE(DeviceRandomRead);
  ZT_SERVE(DeviceRandomWrite);
  ZT_SERVE(BitDeviceON);
  ZT_SERVE(BitDeviceOFF);
  ZT_SERVE(DeviceCheck);
  ZT_SERVE(DeviceCheckEX);
  ZT_SERVE(DeviceSizeCheck);
  ZT_SERVE(MemoryRead);
  ZT_SERVE(MemoryWrite);
  ZT_SERVE(WorkDeviceRead);
  ZT_SERVE(WorkDeviceWrite);
  ZT_SERVE(DeviceMonitorRegist);
  ZT_SERVE(DeviceMonitorRead);
  ZT_SERVE(SfcActiveBlockRead);
  ZT_SERVE(SfcActiveStepRead);
  ZT_SERVE(SpecialUnitDataRead);
  ZT_SERVE(SpecialUnitDataWrite);

  // Traces and debugging
  ZT_SERVE(ProgramTraceDataWrite);
  ZT_SERVE(ProgramTraceDataRead);
  ZT_SERVE(ProgramTraceRegist);
  ZT_SERVE(ProgramTraceStatusRead);
  ZT_SERVE(ProgramTraceResultRead);
  ZT_SERVE(ProgramTraceRun);
  ZT_SERVE(ProgramTraceTriggerON);
  ZT_SERVE(SamplingTraceDataWrite);
  ZT_SERVE(SamplingTraceDataRead);
  ZT_SERVE(SamplingTraceRegist);
  ZT_SERVE(SamplingTraceStatusRead);
  ZT_SERVE(SamplingTraceResultRead);
  ZT_SERVE(SamplingTraceRun);
  ZT_SERVE(SamplingTraceTriggerON);
  ZT_SERVE(SfcTraceDataWrite);
  ZT_SERVE(SfcTraceDataRead);
  ZT_SERVE(SfcTraceRegist);
  ZT_SERVE(SfcTraceStatusRead);
  ZT_SERVE(SfcTraceResultRead);
  ZT_SERVE(SfcTraceRun);
  ZT_SERVE(StatusLatchTraceDataWrite);
  ZT_SERVE(StatusLatchTraceDataRead);
  ZT_SERVE(StatusLatchTraceRegist);
  ZT_SERVE(StatusLatchTraceStatusRead);
  ZT_SERVE(StatusLatchTraceResultRead);
  ZT_SERVE(StatusLatchTraceTriggerON);
  ZT_SERVE(PartsRegist);
  ZT_SERVE(PartsRun);
  ZT_SERVE(PartsRunStatusRead);
  ZT_SERVE(ProgramListRegist);
  ZT_SERVE(ProgramListDataRead);
  ZT_SERVE(IntProgramListRegist);
  ZT_SERVE(IntProgramListDataRead);
  ZT_SERVE(ProgramMonitorRegist);
  ZT_SERVE(RandomReadConditionRegist);
  ZT_SERVE(ScanTimeRegist);
  ZT_SERVE(ScanTimeDataRead);
  ZT_SERVE(ScanTimeDataDetailRead);
  ZT_SERVE(SimulationRegist);
  ZT_SERVE(SkipRunRegist);

  // Files and drives
  ZT_SERVE(FileRead);
  ZT_SERVE(FileRead2);
  ZT_SERVE(GetFileReadData);
  ZT_SERVE(FileWrite);
  ZT_SERVE(FileCopy);
  ZT_SERVE(FileDelete);
  ZT_SERVE(FilePartsRead);
  ZT_SERVE(FilePartsWrite);
  ZT_SERVE(CommonHeaderRead);
  ZT_SERVE(CommonHeaderWrite);
  ZT_SERVE(FileInformationChange1);
  ZT_SERVE(FileInformationChange2);
  ZT_SERVE(FileInformationChange3);
  ZT_SERVE(FileInformationChange4);
  ZT_SERVE(DeviceCommentRead);
  ZT_SERVE(DeviceCommentWrite);
  ZT_SERVE(DeviceInitialRead);
  ZT_SERVE(DeviceInitialWrite);
  ZT_SERVE(DeviceAllClear);
  ZT_SERVE(FileList);
  ZT_SERVE(FileFormat);
  ZT_SERVE(CpuInitial);
  ZT_SERVE(DriveArrange);
  ZT_SERVE(DriveInformationRead);
  ZT_SERVE(KeywordRegist);
  ZT_SERVE(KeywordSetting);

  // Programs and parameters
  ZT_SERVE(ProgramRead);
  ZT_SERVE(ProgramWrite);
  ZT_SERVE(ProgramSizeRead);
  ZT_SERVE(ProgramRunSizeRead);
  ZT_SERVE(ProgramRunWrite);
  ZT_SERVE(ProgramRandomRunWrite);
  ZT_SERVE(ProgramBlockRunWrite);
  ZT_SERVE(ParameterRead);
  ZT_SERVE(ParameterWrite);
  ZT_SERVE(ParameterBlockRead);

  // SFC programs
  ZT_SERVE(SfcProgramRead);
  ZT_SERVE(SfcProgramWrite);
  ZT_SERVE(SfcProgramRunWrite);
  ZT_SERVE(SfcProgramReadEx);
  ZT_SERVE(SfcProgramWriteEx);
  ZT_SERVE(SfcProgramRunWriteEx);
  ZT_SERVE(SfcBlockRun);
  ZT_SERVE(SfcBlockEnd);
  ZT_SERVE(SfcStepRun);
  ZT_SERVE(SfcOneStepRun);
  ZT_SERVE(SfcStepEnd);
  ZT_SERVE(SfcStepReset);
  ZT_SERVE(SfcBlockBreakRegist);
  ZT_SERVE(SfcStepBreakRegist);
  ZT_SERVE(SfcDebugStatusRead);

  // Remote control and information
  ZT_SERVE(RemoteRun);
  ZT_SERVE(RemoteStepRun);
  ZT_SERVE(RemoteStop);
  ZT_SERVE(RemotePause);
  ZT_SERVE(RemoteLatchClear);
  ZT_SERVE(RemoteReset);
  ZT_SERVE(RemoteProgramRun);
  ZT_SERVE(RemoteProgramStop);
  ZT_SERVE(ClockDataRead);
  ZT_SERVE(ClockDataWrite);
  ZT_SERVE(BreakdownHistoryRead);
  ZT_SERVE(BreakdownHistoryClear);
  ZT_SERVE(CardInformationRead);
  ZT_SERVE(ErrorInformationRead);
  ZT_SERVE(StatusInformationRead);

  // Network tests
  ZT_SERVE(NetworkTest);
  ZT_SERVE(LoopTest);
  ZT_SERVE(ConfigurationTest);
  ZT_SERVE(StationOrderTest);
  ZT_SERVE(CommunicationTest);

  // ---- The frame core ----

  virtual Result CommandOffsetGet(CommandOffsets& offsets);
  virtual uint32_t ReplyDataOffset() const { return field::CompatData; }

  // Finishers turn the request in FrameBuffer into a frame, fill Pending and give the number of bytes to send.
  virtual Result FrameFinish(const RequestArea& area, uint32_t& frameLength);
  virtual Result FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength);
  virtual Result HeaderMakeNetworkTestCall(uint8_t value, uint32_t dataLength);
  virtual Result FooterMake1Call(uint32_t commandOffset, uint32_t dataLength);

  // Exchanges send the frame in FrameBuffer. When a reply was due, success leaves it there and ReplyEnd set.
  virtual Result SendReceive(uint32_t replyOffset, uint32_t frameLength);
  virtual Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength);
  virtual Result RawSendReceive(int32_t length, const void* data, int32_t& replyLength, void* reply);

  virtual Result TimeOutChangeCall(uint32_t timeout) { return PortProxy.TimeOutChange(timeout); }

  // ---- Steps of the Ethernet links ----

  virtual Result EtherConfirmation(ModelReply& /*model*/) { return UNIT_E_NOT_SUPPORTED; }
  // Whether every exchange connects the transport and disconnects it again, whatever the connection type.
  virtual bool TransportConnectsPerExchange() const { return false; }
  virtual Result TransportConnect() { return UNIT_E_NOT_SUPPORTED; }
  virtual Result TransportDisconnect() { return UNIT_E_NOT_SUPPORTED; }
  virtual Result TransportDataSend(uint32_t /*length*/) { return UNIT_E_NOT_SUPPORTED; }
  virtual Result TransportDataReceive(ByteView& /*frame*/) { return UNIT_E_NOT_SUPPORTED; }
  virtual Result TransportReplyReceive(uint32_t /*replyOffset*/, uint32_t /*frameLength*/) {
    return UNIT_E_NOT_SUPPORTED;
  }
  virtual Result RemotePasswordRelease(uint8_t& /*sequence*/) { return UNIT_E_NOT_SUPPORTED; }

  // ---- Steps and executors that the main layer or a route replaces ----

  // The key of the keyed answer, into zeroed room.
  virtual Result ModuleDataSet(uint16_t modelCode, HmacKey& key);

  // Handshakes and serial links
  virtual Result AccessCodeSend();
  virtual Result ConnectFrameFinish(const RequestArea& area, uint32_t& frameLength);
  virtual Result ConnectSendReceiveOnce(uint32_t replyOffset, uint32_t frameLength);

  // Devices and monitors

  // The address of one of the station's network modules, counted from 1, if it may be used; else UNIT_E_TARGET.
  virtual Result RemoteEnableCheck(uint32_t entry, uint8_t& network);
  virtual Result NetworkEnableCheck(uint32_t entry, uint8_t& network, uint8_t& station);
  virtual Result DeviceClearSend(const LocatedFile& file, uint32_t offset, uint32_t size);

  // Traces and debugging

  // Finds a program on drive 0, by the layer's own search.
  virtual Result ProgramLocate(const char* name, LocatedFile& file);
  virtual Result StatusLatchTraceRegistSend(uint32_t mode, const LocatedFile& file);

  // Files and drives

  // Programs and parameters
  virtual void ProgramCredentialAdd(Request& /*request*/, ProgramAccess /*access*/) {}
  virtual Result ProgramFileWrite(const LocatedFile& file, const ProgramStepRecord& position, ByteView data);
  // Makes the controller take up the parameters that were written.
  virtual Result ParameterActivate();
  virtual Result ProgramRunWriteSend2(const StepChange& change);
  virtual Result ProgramBlockRunWriteSend2();
  virtual Result ParameterBlockReadExec(uint32_t drive, uint32_t block, uint32_t& size, void* buffer);

  // Remote control and information

  // The station numbers that stand for many stations, and whether those can be addressed along the present route.
  virtual bool IsGroupStation(uint32_t number) const;
  virtual bool ReachesGroups() const;

  // Network tests
  virtual Result NetworkTestOffsetsGet(CommandOffsets& offsets) { return CommandOffsetGet(offsets); }

  // ---- State ----

  RequestLimits Limits;
  PendingRequest Pending;
  uint32_t ReplyEnd = 0;  // where the last reply's data ends in FrameBuffer: before its padding, entries and footer

  bool Recovering = false;  // inside the handshake that a reply has asked for, which must not start another

  OpenParameter OpenParameterCopy{};
  uint32_t ProtocolTimeout = 0;  // milliseconds, from the open record
  uint32_t InitialTimeout = 0;   // milliseconds added to link checks and probes
  uint32_t BaudRate = 0;
  uint32_t ReceiveSizeMax = 0;     // the most asked of one receive on Ethernet
  uint32_t HmiReceiveSizeMax = 0;  // the most read in search of a link check's reply
  uint8_t LinkHeaderByte = 0;      // goes before each frame of the direct and plain links
  uint8_t EtherSerial = 0;         // sequence byte of the Ethernet links to VnY controllers

  CpuModel Model;
  std::array<std::array<uint8_t, 4>, 5> DriveKeyword{};
  PointList MonitorPoints;  // of the last device monitor that was registered
};

using CompatUnit = ZTCommunicationUNITSerialPlcVnY;

}  // namespace ztunit
