#pragma once

#include <array>

#include "protocol/compat/compat_unit.h"
#include "protocol/main/main_state.h"

namespace ztunit {

struct BlockChanges;
struct Signals;

struct FilePath;

struct CCLinkAnswer;
struct CCLinkMessage;

// The main protocol layer, on which every route but the two to a VnY controller stands.
class ZTCommunicationUNITSerialPlcVn : public CompatUnit {
  using Base = CompatUnit;

 public:
  explicit ZTCommunicationUNITSerialPlcVn(const Proxies& proxies) : CompatUnit(proxies) {
    Limits.ByteCountMax = 1920;
    Limits.WordCountMax = 960;
    Limits.FileInfoCountMax = 30;
  }

  static constexpr uint32_t FrameBufferSize = 4224;
  uint32_t CommBufferSizeGet() const override { return FrameBufferSize; }

  // ---- Exported operations ----

  // Opening
  ZT_SERVE(Open);
  ZT_SERVE(OpenInitial);
  ZT_SERVE(WorkDeviceRead2);
  ZT_SERVE(Confirmation);
  ZT_SERVE(Confirmation2);

  // Security keys and users
  ZT_SERVE(GetSecurityKeyName);
  ZT_SERVE(RegistSecurityKey);
  ZT_SERVE(ReleaseSecurityKey);
  ZT_SERVE(CompulsionReleaseSecurityKey);
  ZT_SERVE(CancelAuthenticationSecurityKey);
  ZT_SERVE(SetSecurityKeyData);
  ZT_SERVE(GetSecurityKeyData);
  ZT_SERVE(SetNewBlockPasswordMode);
  ZT_SERVE(GetNewBlockPasswordMode);
  ZT_SERVE(SetNewBlockPasswordRetryReadFlag);
  ZT_SERVE(UserAuthenticationLogin);
  ZT_SERVE(UserAuthenticationLogout);
  ZT_SERVE(SetSessionID);
  ZT_SERVE(SecurityInformationInitialize);
  ZT_SERVE(SetAuthenticationForceFlag);
  ZT_SERVE(UserInformationRegist);
  ZT_SERVE(UserInformationCountRead);
  ZT_SERVE(UserInfoWithExpDateRead);
  ZT_SERVE(AllUserInfoExpDateRead);
  ZT_SERVE(UserAuthenticationSettingsRead);
  ZT_SERVE(UserAuthenticationSettingsRead2);
  ZT_SERVE(UserAuthenticationEnable);
  ZT_SERVE(UserAuthenticationEnable2);

  // Devices and monitors
  ZT_SERVE(DeviceRandomRead);
  ZT_SERVE(DeviceRandomRead192);
  ZT_SERVE(DeviceAllClear);
  ZT_SERVE(InternalMemoryRandomRead);
  ZT_SERVE(InternalMemoryRandomWrite);
  ZT_SERVE(SpecialUnitDataRead);
  ZT_SERVE(SpecialUnitDataWrite);
  ZT_SERVE(DeviceMonitorRegist);
  ZT_SERVE(XYDeviceONOFFRegist);
  ZT_SERVE(XYDeviceONOFFStatusRead);
  ZT_SERVE(RealTimeMonRegist);
  ZT_SERVE(RealTimeMonRun);
  ZT_SERVE(RealTimeMonGetBufferSize);

  // Traces and debugging
  ZT_SERVE(TraceDataWrite);
  ZT_SERVE(TraceDataWrite2);
  ZT_SERVE(TraceDataRead);
  ZT_SERVE(TraceDataRead2);
  ZT_SERVE(TraceRegist);
  ZT_SERVE(TraceRegist2);
  ZT_SERVE(TraceRun);
  ZT_SERVE(TraceTriggerON);
  ZT_SERVE(TraceStatusRead);
  ZT_SERVE(TraceResultRead);
  ZT_SERVE(TraceResultRead2);
  ZT_SERVE(SfcTraceDataWrite);
  ZT_SERVE(SfcTraceDataRead);
  ZT_SERVE(SfcTraceRegist);
  ZT_SERVE(SfcTraceStatusRead);
  ZT_SERVE(RegistRelease);

  // Files and drives
  ZT_SERVE(FileRead);
  ZT_SERVE(FileRead2);
  ZT_SERVE(GetFileReadData);
  ZT_SERVE(FileWrite);
  ZT_SERVE(RunFileWrite);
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
  ZT_SERVE(FileList);
  ZT_SERVE(FileFormat);
  ZT_SERVE(FileFormat2);
  ZT_SERVE(BinaryRead);
  ZT_SERVE(BinaryWrite);
  ZT_SERVE(DriveArrange);
  ZT_SERVE(DriveErase);
  ZT_SERVE(DriveInformationRead);
  ZT_SERVE(DriveInformationLargeSizeRead);
  ZT_SERVE(KeywordRegist2);
  ZT_SERVE(KeywordSetting);
  ZT_SERVE(RemotePasswordRegist);
  ZT_SERVE(ParameterRead2);
  ZT_SERVE(ParameterWrite2);

  // Programs and parameters
  ZT_SERVE(ProgramRead);
  ZT_SERVE(ProgramWrite);
  ZT_SERVE(ProgramWrite2);
  ZT_SERVE(ProgramWriteSignal);
  ZT_SERVE(ProgramSizeRead);
  ZT_SERVE(ProgramRunSizeRead);
  ZT_SERVE(ProgramInformationRead);
  ZT_SERVE(ProgramRunWrite);
  ZT_SERVE(ProgramRunWrite3);
  ZT_SERVE(ProgramRunWriteSignal);
  ZT_SERVE(ProgramRandomRunWrite);
  ZT_SERVE(ProgramBlockRunWrite2);
  ZT_SERVE(ProgramBlockRunWriteSignal);
  ZT_SERVE(SfcProgramRead);
  ZT_SERVE(SfcProgramWrite);
  ZT_SERVE(SfcProgramWriteEx);
  ZT_SERVE(SfcProgramRunWrite);
  ZT_SERVE(SfcProgramRunWriteEx);
  ZT_SERVE(SfcProgramRunWriteExSignal);

  // Remote control, information and maintenance
  ZT_SERVE(RemoteRun2);
  ZT_SERVE(RemoteStop2);
  ZT_SERVE(RemotePause2);
  ZT_SERVE(RemoteLatchClear2);
  ZT_SERVE(RemoteReset2);
  ZT_SERVE(RemoteSystemReset);
  ZT_SERVE(RemoteSystemReset2);
  ZT_SERVE(RemoteProgramRun);
  ZT_SERVE(RemoteProgramRun2);
  ZT_SERVE(RemoteProgramStop);
  ZT_SERVE(ClockDataRead);
  ZT_SERVE(ClockDataWrite);
  ZT_SERVE(ClockDataWrite2);
  ZT_SERVE(LeapYearAdjust);
  ZT_SERVE(BreakdownHistoryRead);
  ZT_SERVE(BaudrateStatusRead);
  ZT_SERVE(IntProgramListDataRead);
  ZT_SERVE(SystemConstructionRead);
  ZT_SERVE(SystemStatusRead);
  ZT_SERVE(UnitInformationRead);
  ZT_SERVE(UnitStatusRead);
  ZT_SERVE(UnitCreation2Read);
  ZT_SERVE(MultipleCpuInformationRead);
  ZT_SERVE(SupportFunctionRead);
  ZT_SERVE(PowerUnitInformationRead);
  ZT_SERVE(InstantaneousPowerFailureCountRead);
  ZT_SERVE(UnitChangeRequest);
  ZT_SERVE(UnitChangeRenew);
  ZT_SERVE(UnitChangeRestart);
  ZT_SERVE(UnitChangeConfirmation);
  ZT_SERVE(CpuInitial);
  ZT_SERVE(TransmitROM);
  ZT_SERVE(OSWriteStart);
  ZT_SERVE(OSWrite);
  ZT_SERVE(OSWriteEnd);
  ZT_SERVE(OSRead);
  ZT_SERVE(PrivateCommunicateCCPU);
  ZT_SERVE(SpecialUnitDataSendReceive);

  // Network diagnostics
  ZT_SERVE(NetworkTest);
  ZT_SERVE(EtherTurnTest);
  ZT_SERVE(EtherPingTest);
  ZT_SERVE(EtherPutoutErr);
  ZT_SERVE(NetworkTestXnetK);
  ZT_SERVE(NetworkMonitorXnetK);
  ZT_SERVE(StationMonitorXnetK);
  ZT_SERVE(ClearErrorCountXnetK);
  ZT_SERVE(ConnectionInformationGetXnetK);
  ZT_SERVE(ConnectionOrderInformationGetXnetK);
  ZT_SERVE(AliasInfoGetCCIEF);
  ZT_SERVE(StatusLogDataInformationReadCCLink);
  ZT_SERVE(StatusLogDataReadCCLink);
  ZT_SERVE(GetAccessProcedureMaxCountCCLink);
  ZT_SERVE(AccessProcedureExecuteCCLink);
  ZT_SERVE(AccessProcedureResultReadCCLink);
  ZT_SERVE(CCLinkMessageTransmitExecuteRequest);
  ZT_SERVE(CCLinkMessageTransmitSendReceive);
  ZT_SERVE(CCLinkMessageTransmitResultRead);

  // Relays
  ZT_SERVE(GeneralControllerDataSendReceive);
  ZT_SERVE(SetRequestType);

  // Only the controllers of the compatible layer have these.
  ZT_UNSUPPORTED(CardInformationRead, 3)
  ZT_UNSUPPORTED(ParameterRead, 4)
  ZT_UNSUPPORTED(ParameterWrite, 4)
  ZT_UNSUPPORTED(SamplingTraceDataRead, 4)
  ZT_UNSUPPORTED(SamplingTraceDataWrite, 4)
  ZT_UNSUPPORTED(StatusLatchTraceDataRead, 4)
  ZT_UNSUPPORTED(StatusLatchTraceDataWrite, 4)
  ZT_UNSUPPORTED(ProgramTraceDataRead, 4)
  ZT_UNSUPPORTED(ProgramTraceDataWrite, 4)
  ZT_UNSUPPORTED(SamplingTraceRun, 1)
  ZT_UNSUPPORTED(ProgramTraceRun, 1)
  ZT_UNSUPPORTED(SamplingTraceRegist, 3)
  ZT_UNSUPPORTED(StatusLatchTraceRegist, 3)
  ZT_UNSUPPORTED(ProgramTraceRegist, 3)
  ZT_UNSUPPORTED(SamplingTraceResultRead, 4)
  ZT_UNSUPPORTED(StatusLatchTraceResultRead, 4)
  ZT_UNSUPPORTED(ProgramTraceResultRead, 4)
  ZT_UNSUPPORTED(SamplingTraceStatusRead, 1)
  ZT_UNSUPPORTED(StatusLatchTraceStatusRead, 1)
  ZT_UNSUPPORTED(ProgramTraceStatusRead, 1)
  ZT_UNSUPPORTED(SamplingTraceTriggerON, 0)
  ZT_UNSUPPORTED(StatusLatchTraceTriggerON, 0)
  ZT_UNSUPPORTED(ProgramTraceTriggerON, 0)
  ZT_UNSUPPORTED(KeywordRegist, 5)
  ZT_UNSUPPORTED(SimulationRegist, 5)

  // ---- The frame core ----

  Result CommandOffsetGet(CommandOffsets& offsets) override;
  uint32_t ReplyDataOffset() const override { return field::Data; }
  Result FrameFinish(const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) override;
  Result HeaderMakeNetworkTestCall(uint8_t value, uint32_t dataLength) override;
  Result FooterMake1Call(uint32_t commandOffset, uint32_t dataLength) override;
  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) override;

  virtual Result HeaderMakeCall(uint32_t dataLength, uint8_t headerKind);
  virtual Result SendReceiveOnceRenegotiate(uint32_t replyOffset, uint32_t frameLength);

  // ---- Steps and executors that this layer or a route replaces ----

  // Handshakes, special finishers and raw exchanges
  Result GSMTimeoutSet(const OpenParameter* parameter) override;
  Result AccessCodeSend() override;

  // The last step of every finisher here. A link that carries whole messages leaves it out.
  virtual Result FrameDouble(const RequestArea& area, uint32_t& frameLength);
  virtual Result FrameFinishCCLink(uint16_t ioNumber, uint8_t first, uint8_t second, const RequestArea& area,
                                   uint32_t& frameLength);
  virtual Result FrameFinishEtherTest(uint8_t first, uint8_t second, const RequestArea& area, uint32_t& frameLength);
  virtual Result FrameFinishNetworkTestXnetK(uint8_t value, const RequestArea& area, uint32_t& frameLength);
  virtual Result FrameFinishNetworkTestXnetKEx(uint8_t value, const RequestArea& area, uint32_t& frameLength);
  virtual Result FrameFinishGeneral(uint32_t first, uint32_t second, const RequestArea& area, uint32_t& frameLength);

  virtual Result HeaderMakeCCLinkCall(uint16_t ioNumber, uint8_t first, uint8_t second, uint32_t dataLength,
                                      uint8_t headerKind);
  virtual Result HeaderMakeEthernetTestCall(uint8_t first, uint8_t second, uint32_t dataLength, uint8_t headerKind);
  virtual Result HeaderMakeNetworkTestXnetKCall(uint8_t value, uint32_t dataLength, uint8_t headerKind);
  virtual Result HeaderMakeNetworkTestXnetKExCall(uint8_t value, uint32_t dataLength, uint8_t headerKind);
  virtual Result HeaderMakeGeneralCall(uint32_t first, uint32_t second, uint32_t dataLength, uint8_t headerKind);
  virtual void OwnStationMark(OpenParameter& image);

  // Frames around a host's own data get no serial number, and their replies are not matched. The exchanges take the
  // arguments of RawSendReceive.
  virtual Result GeneralFrameFinish(const RequestArea& area, uint32_t& frameLength);
  virtual Result GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* reply);
  virtual Result SpecialUnitDataFrameFinish(bool replyExpected, const RequestArea& area, uint32_t& frameLength);
  virtual Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply);

  // The session
  Result APFooterFinish(uint32_t commandOffset, uint32_t& dataLength) override;
  virtual Result AuthenticationKeyGet(uint16_t modelCode, HmacKey& key);

  // Devices and monitors
  Result RemoteEnableCheck(uint32_t entry, uint8_t& network) override;
  Result NetworkEnableCheck(uint32_t ordinal, uint8_t& network, uint8_t& station) override;
  Result DeviceClearSend(const LocatedFile& file, uint32_t offset, uint32_t size) override;

  // Traces and debugging
  Result ProgramLocate(const char* name, LocatedFile& file) override;
  Result StatusLatchTraceRegistSend(uint32_t mode, const LocatedFile& file) override;

  // Files and drives. The first two are sent even while a cancel is pending.
  virtual Result FileCloseSafe(uint16_t handle, uint16_t mode = 1);
  virtual Result FileDeleteSafe(const FilePath& file);
  virtual Result FileWriteExecute(uint32_t flags, uint32_t size, ByteView data, ByteVector& image);
  virtual Result RemotePasswordFileEntryAdd(ByteVector& /*records*/) { return Success; }

  // Programs and parameters
  void ProgramCredentialAdd(Request& request, ProgramAccess access) override;
  Result ProgramFileWrite(const LocatedFile& file, const ProgramStepRecord& position, ByteView data) override;
  Result ProgramRunWriteSend2(const StepChange& change) override;
  Result ProgramBlockRunWriteSend2() override;
  Result ParameterBlockReadExec(uint32_t drive, uint32_t block, uint32_t& size, void* buffer) override;

  // Whole programs: reading, writing, and replacing during RUN. `data` is at most `fileSize` bytes long.
  virtual Result ProgramFileRead(uint32_t drive, const char* name, uint32_t* size, void* buffer);
  virtual Result ProgramFileWriteSequence(uint32_t drive, const char* name, uint32_t fileSize, ByteView data);
  virtual Result DriveFileWrite(uint32_t drive, const char* name, uint32_t fileSize, ByteView data);
  virtual Result DriveFileWrite2(uint32_t drive, const char* name, uint32_t fileSize, ByteView data,
                                 const Signals& signals);

  // Hand the controller the blocks of a write during RUN, without or with signal states.
  virtual Result VMBFileWrite(const BlockChanges& changes);
  virtual Result RedundantVMBFileWrite(const BlockChanges& changes, const Signals& signals);

  // Remote control, information and maintenance
  bool IsGroupStation(uint32_t number) const override;
  bool ReachesGroups() const override;

  // Network diagnostics
  Result NetworkTestOffsetsGet(CommandOffsets& offsets) override;
  virtual Result CCLinkMessageCommand(const CCLinkMessage& message);
  virtual Result CCLinkMessageSendReceiveCommand(const CCLinkMessage& message, const CCLinkAnswer& answer);
  virtual Result CCLinkMessageResultCommand(const CCLinkMessage& message, const CCLinkAnswer& answer);

  // Relays
  virtual Result SLMPRelaySend(SlmpPath path, const RequestArea& area, uint32_t& frameLength);

  // ---- State ----

  OpenParameter PortOpenParameter{};  // reopens the PORT module and describes the route to the HEADER module
  std::array<char, 1041> HostName{};  // the Ethernet links' own copy of the host's text

  Capabilities Support;
  SessionState Session;
  SecurityKeyState SecurityKey;
  FileOptions Files;
  AccessFooterState AccessFooter;
  RelayTypes Relay;
  PairState Pair;
  UnloweredSizes Unlowered;
};

using MainUnit = ZTCommunicationUNITSerialPlcVn;

}  // namespace ztunit
