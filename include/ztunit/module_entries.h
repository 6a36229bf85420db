/* The entries of the three sibling modules, in the order of a proxy's cache: ENTRY(name, arguments after the module
   object). Hosts and modules share the order and the spelling, so misspelt names and unused entries stay. Their types
   are in entry_types.h. */
#ifndef ZTUNIT_MODULE_ENTRIES_H
#define ZTUNIT_MODULE_ENTRIES_H

/* clang-format off */
#define ZT_CPU_ENTRIES(ENTRY) \
  ENTRY(RadixConvert, 3) ENTRY(DeviceConvert, 1) ENTRY(DeviceCheckConvert, 1) ENTRY(WriteProtectCheck, 2) \
  ENTRY(Y9KWriteProtectCheck, 2) ENTRY(SystemDataSet, 1) ENTRY(SystemData1Set, 1) ENTRY(SystemData2Set, 1) \
  ENTRY(SystemData3Set, 1) ENTRY(SystemData6Set, 1) ENTRY(FileRSegmentSet, 1) ENTRY(CasetTypeSet, 1) \
  ENTRY(ExtendCasetSizeSet, 1) ENTRY(CasetProtectSet, 1) ENTRY(RomRamOperationSet, 1) ENTRY(CpuCodeSet, 1) \
  ENTRY(YncpuCodeSet, 1) ENTRY(ParameterWorkSet, 1) ENTRY(StatusLatchSizeSet, 1) ENTRY(ExtendFileRSet, 1) \
  ENTRY(E2RomRamOperationSet, 1) ENTRY(Y9KCasetProtectSet, 1) ENTRY(MemoryCasetInfomation1AddressGet, 2) \
  ENTRY(MemoryCasetInfomation2AddressGet, 2) ENTRY(ParameterWorkAddressGet, 2) ENTRY(FileRSegmentAddressGet, 2) \
  ENTRY(RunFlagAddressGet, 2) ENTRY(SystemData1AddressGet, 1) ENTRY(ExtendFileRAddressGet, 2) \
  ENTRY(MoniterWorkAddressGet, 0) ENTRY(MainProgramSizeGet, 0) ENTRY(Sub1ProgramSizeGet, 0) \
  ENTRY(Sub2ProgramSizeGet, 0) ENTRY(Sub3ProgramSizeGet, 0) ENTRY(YncpuCodeGet, 0) ENTRY(ParameterAddressGet, 0) \
  ENTRY(RomRamOperationGet, 0) ENTRY(MainMiconSizeGet, 0) ENTRY(Sub1MiconSizeGet, 0) ENTRY(CommentSizeGet, 0) \
  ENTRY(CommentAddressGet, 0) ENTRY(ExtendCommentSizeGet, 0) ENTRY(ExtendCommentAddressGet, 0) ENTRY(CasetSizeGet, 0) \
  ENTRY(MainProgramAddressGet, 0) ENTRY(Sub1ProgramAddressGet, 0) ENTRY(RunWriteAddressGet, 2) \
  ENTRY(SamplingTraceAddressGet, 0) ENTRY(SamplingTraceSizeGet, 0) ENTRY(StatusLatchDataAddressGet, 0) \
  ENTRY(StatusLatchFileRAddressGet, 0) ENTRY(StatusLatchDataSizeGet, 0) ENTRY(StatusLatchFileRSizeGet, 0) \
  ENTRY(CpuTypeAddressGet, 0) ENTRY(BreakdownHistoryAddressGet, 2) ENTRY(OnlineSamplingTraceAddressGet, 2) \
  ENTRY(ExtendFileRBlockNumberAddressGet, 2) ENTRY(ExtendFileRGet, 1) ENTRY(OnlineStatusLatchAddressGet, 2) \
  ENTRY(ExtendFileRBlockNumberGet, 2) ENTRY(Net7ParameterSizeGet, 1) ENTRY(Net7UnitequipSheetsGet, 1) \
  ENTRY(DataBlockNumberGet, 1) ENTRY(SubProgramMemoryAddressGet, 2) ENTRY(Net7ParameterAddressGet, 2) \
  ENTRY(NewLinkInfomationAddressGet, 2) ENTRY(RootingParameterAddressGet, 2) ENTRY(PIWorkAreaAddressGet, 2) \
  ENTRY(RefreshParameterAddressGet, 2) ENTRY(MemoryCasetInfomation3AddressGet, 2) ENTRY(Xnet7ParameterSizeGet, 0) \
  ENTRY(PITableAddressGet, 2) ENTRY(ParameterDefaultAddressGet, 2) ENTRY(DeviceNameGet, 1) ENTRY(RequestCodeGet, 3) \
  ENTRY(OtherPatyConfirmationGet, 1) ENTRY(DeviceSequenceConvert, 6) ENTRY(DeviceSequenceConvertEX, 6) \
  ENTRY(DeviceTypeCheck, 2) ENTRY(DeviceCheckTableMake, 3) ENTRY(DeviceCheckTableMake2, 2) \
  ENTRY(DevicePointTableSizeGet, 0) ENTRY(DevicePointTableAddressGet, 1) ENTRY(DevicePointTableGet, 1) \
  ENTRY(WorkDeviceTableMake, 2) ENTRY(WorkDeviceTableRead, 3) ENTRY(WorkDeviceConvert, 4) \
  ENTRY(DeviceSizeCheckConvert, 2) ENTRY(UnitTypeNameGet, 1) ENTRY(PeculiarCodeGet, 1) ENTRY(CpuBufferSizeGet, 1) \
  ENTRY(WorkDeviceTopNumber, 1) ENTRY(CountValueGet, 1) ENTRY(RequestManagePointGet, 1) \
  ENTRY(RequestManagePointGet1, 2) ENTRY(RequestManagePointGet2, 3) ENTRY(MainMiconAddressGet, 2) \
  ENTRY(Sub1MiconAddressGet, 2) ENTRY(MiconProgramAddressGet, 2) ENTRY(CardInformationAddressGet, 2) \
  ENTRY(ProperCodeAddressGet, 2) ENTRY(StepRunAddressGet, 2) ENTRY(StepRunBreakAddressGet, 2) \
  ENTRY(StepRunDeviceBreakAddressGet, 2) ENTRY(DeviceAddressConvert, 2) ENTRY(CasetTypeGet, 0) ENTRY(FileRSizeGet, 0) \
  ENTRY(SystemData1Get, 1) ENTRY(ParameterWorkGet, 1) ENTRY(SfcWorkAddressGet, 2) ENTRY(DeviceRangeTableGet, 2) \
  ENTRY(DeviceNumberSet, 1) ENTRY(CardInformationAddressChange, 1) ENTRY(SetCpuData, 2) ENTRY(DeviceConvertEX, 1) \
  ENTRY(DeviceCheckConvertEX, 1)

#define ZT_HEADER_ENTRIES(ENTRY) \
  ENTRY(HeaderMake, 1) ENTRY(HeaderMake1, 4) ENTRY(HeaderMake2, 7) ENTRY(HeaderMake3, 7) ENTRY(HeaderMake4, 6) \
  ENTRY(HeaderMake5, 8) ENTRY(HeaderMake6, 4) ENTRY(HeaderMakeVnYSend, 6) ENTRY(HeaderMakeNetworkTest, 1) \
  ENTRY(HeaderMakeEthernetTest, 1) ENTRY(HmiHeaderMake, 1) ENTRY(FooterMake, 1) ENTRY(FooterMake1, 3) \
  ENTRY(HeaderSizeGet, 1) ENTRY(HeaderSizeGet1, 0) ENTRY(HeaderSizeGetVnYSend, 0) ENTRY(HeaderSizeGetVn, 1) \
  ENTRY(HeaderSizeGetConnectVn, 1) ENTRY(HeaderMakeConnectVn, 1) ENTRY(HmiHeaderSizeGet, 1) ENTRY(FooterSizeGet, 1) \
  ENTRY(FooterSizeGet1, 0) ENTRY(SQClearSet, 1) ENTRY(HeaderChangeDS, 2) ENTRY(APFooterSizeGet, 0) \
  ENTRY(APFooterMake, 1) ENTRY(CheckPacketCRC, 3) ENTRY(HeaderMakeNetworkTestXnetK, 1) ENTRY(SetHeaderData, 2) \
  ENTRY(HeaderMakeCCLink, 1) ENTRY(IPAddressSet, 1) ENTRY(HeaderMakeXnetKForSLMP, 1) \
  ENTRY(HeaderMakeNetworkTestXnetKEx, 1) ENTRY(HeaderMakeGeneral, 1) ENTRY(APFooterSizeInitialize, 0) \
  ENTRY(DummyPacketMake, 5) ENTRY(APFooterAppend, 1)

/* RouteOpen is a second slot for the entry named Open. */
#define ZT_PORT_ENTRIES(ENTRY) \
  ENTRY(Open, 1) ENTRY(RouteOpen, 1) ENTRY(Close, 0) ENTRY(DataSend, 2) ENTRY(DataReceive, 2) ENTRY(Connect, 0) \
  ENTRY(Disconnect, 0) ENTRY(BroadCastConnect, 0) ENTRY(BroadCastDisconnect, 0) ENTRY(BroadCastDataSend, 2) \
  ENTRY(BroadCastDataReceive, 2) ENTRY(ICMPPingTest, 2) ENTRY(TimeOutChange, 1) ENTRY(Cancel, 1) ENTRY(ConnectCom, 0) \
  ENTRY(DisconnectCom, 0) ENTRY(ChangeCommControl, 1) ENTRY(ChangeCommTimeout, 1) ENTRY(SetCommunicationFlag, 1) \
  ENTRY(CheckSignalState, 0) ENTRY(CommModemStatusGet, 1) ENTRY(BaudRateGet, 1) ENTRY(RetryCountWrite, 1) \
  ENTRY(RetryCountRead, 1) ENTRY(RemotePasswordRelease, 1) ENTRY(CallBackRegist, 1) ENTRY(PollingReceive, 1) \
  ENTRY(PollingResultClear, 0) ENTRY(PollingReceiveResultGet, 4) ENTRY(SendBufferAddFlagSet, 1) ENTRY(SetPortData, 2) \
  ENTRY(EnableBroadCast, 0) ENTRY(GetOwnIPAddress, 2) ENTRY(RemotePasswordLock, 0) \
  ENTRY(SetRemotePassowrdCheckExecute, 1) ENTRY(SetDType, 1) ENTRY(RemotePassword32Release, 1) \
  ENTRY(DriverTypeGet, 1) ENTRY(SourceHostAddressSeparate, 2) ENTRY(SetCaPath, 1)

/* clang-format on */

#endif
