/* The C type of every entry of the CPU, HEADER and PORT modules: ZtCpu<Name>Entry, ZtHeader<Name>Entry and
   ZtPort<Name>Entry for the entry <Name> of module_entries.h. Each is a function type, so that a module declares its
   entry with it and the compiler holds the definition to it, and the unit calls through a pointer to it:

     __declspec(dllexport) ZtPortDataSendEntry DataSend;
     ZtResult DataSend(void* object, const void* data, uint32_t length) { ... }

   Every entry takes the module's object first, the one that its creator returned. Entries have the C calling
   convention, the compilers' default: a module built with another default marks them __cdecl. They throw nothing.
   Arguments are marked in (the unit's, read by the module), out (written by the module) or in and out. Records and
   buffers belong to the unit and are valid for the call only. A ZtResult is 0 or the module's own code, which reaches
   the host unchanged.

   This header declares no function, so that a module can include it beside its own Open, Close or Connect. */
#ifndef ZTUNIT_ENTRY_TYPES_H
#define ZTUNIT_ENTRY_TYPES_H

#include "ztunit/cpu_records.h"
#include "ztunit/siblings.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Loading and unloading. */
typedef void* ZtModuleCreatorEntry(void);       /* the entry that "Class NAME" names: the module's object, or null */
typedef void ZtModuleDeleteEntry(void* object); /* DeleteCPU, DeleteHEADER, DeletePORT: destroys the object */

/* The entries that the unit never calls. A host may, through CpuModuleCall, HeaderModuleCall or PortModuleCall, which
   hand on its arguments as they are: each a number or an address, whose meaning is the module's. */
typedef uint32_t ZtHostEntry0(void* object);
typedef uint32_t ZtHostEntry1(void* object, uintptr_t first);
typedef uint32_t ZtHostEntry2(void* object, uintptr_t first, uintptr_t second);
typedef uint32_t ZtHostEntry3(void* object, uintptr_t first, uintptr_t second, uintptr_t third);

/* ---- PORT: moves the bytes. ---- */

/* in route: the open record, its BufferSize filled in. Opens the transport; any other answer than 0 ends the unit's
   Open with it. The serial links close and open again to change the speed, and RouteOpen calls the same entry. */
typedef ZtResult ZtPortOpenEntry(void* object, const OpenParameter* route);
/* Closes the transport. Comes also when nothing is open: after a failed Open the unit has closed the module, and the
   host's Close closes it again; unloading a proxy (proxies.h) closes it once more, also after a good Close. */
typedef ZtResult ZtPortCloseEntry(void* object);
/* in data, in length: bytes to hand to the transport as they are. */
typedef ZtResult ZtPortDataSendEntry(void* object, const void* data, uint32_t length);
/* out data; in and out length: the room, then the count received. A room of 0xFFFFFFFF asks for all that has arrived,
   at most the BufferSize of the open record. UNIT_E_LINE_TIMEOUT when nothing came within the time-out. */
typedef ZtResult ZtPortDataReceiveEntry(void* object, void* data, uint32_t* length);
/* Connect and disconnect the transport: the host's Connect and Disconnect, and around each exchange where the
   record's ConnectionType is 8. */
typedef ZtResult ZtPortConnectEntry(void* object);
typedef ZtResult ZtPortDisconnectEntry(void* object);
/* Open and close the broadcast channel of an Ethernet link. */
typedef ZtResult ZtPortBroadCastConnectEntry(void* object);
typedef ZtResult ZtPortBroadCastDisconnectEntry(void* object);
/* in data, in length: one datagram to the broadcast address. */
typedef ZtResult ZtPortBroadCastDataSendEntry(void* object, const void* data, uint32_t length);
/* out data; in and out length: the room, then the size of the one datagram received. UNIT_E_LINE_TIMEOUT when none
   came within the time-out. */
typedef ZtResult ZtPortBroadCastDataReceiveEntry(void* object, void* data, uint32_t* length);
/* in address: the host's text, as EtherPingTest got it; in milliseconds: the time for the pings, 500 for each. */
typedef ZtResult ZtPortICMPPingTestEntry(void* object, const char* address, uint32_t milliseconds);
/* in milliseconds: the receive time-out from now on. */
typedef ZtResult ZtPortTimeOutChangeEntry(void* object, uint32_t milliseconds);
/* in value: the host's, as RequestCancel got it. Comes from another thread, also in the middle of a send or a
   receive; the unit answers the host with its result. */
typedef ZtResult ZtPortCancelEntry(void* object, uint32_t value);
/* The host's ConnectCom and DisconnectCom. */
typedef ZtResult ZtPortConnectComEntry(void* object);
typedef ZtResult ZtPortDisconnectComEntry(void* object);
/* in line: the speed in bit/s and the low bytes of the record's four CommControl settings, for the open line. */
typedef ZtResult ZtPortChangeCommControlEntry(void* object, const LineControl* line);
/* in milliseconds: the receive time-out of the open line from now on. The result is not read. */
typedef ZtResult ZtPortChangeCommTimeoutEntry(void* object, uint32_t milliseconds);
/* in flag: the state of a serial line's exchange: 5 then 3 before a request is sent, 6 then 4 when its exchange ends,
   also after a failure. The result is not read. */
typedef ZtResult ZtPortSetCommunicationFlagEntry(void* object, uint32_t flag);
typedef ZtHostEntry0 ZtPortCheckSignalStateEntry;
/* out status: the modem lines, PORT_MODEM_CTS and PORT_MODEM_DSR. A serial line sends only while one is on. */
typedef ZtResult ZtPortCommModemStatusGetEntry(void* object, uint32_t* status);
/* out baudRate: the speed in bit/s at which the line runs. */
typedef ZtResult ZtPortBaudRateGetEntry(void* object, uint32_t* baudRate);
/* in count: the module's retry count; the exchanges write 0 before they send a request again, and do not read the
   result. The host's RetryCountWrite passes its own and gets the result. */
typedef ZtResult ZtPortRetryCountWriteEntry(void* object, uint32_t count);
/* out count: for the host's RetryCountRead. */
typedef ZtResult ZtPortRetryCountReadEntry(void* object, uint32_t* count);
/* in and out sequence: the unit's sequence byte of the request that the controller refused for its remote password.
   An answer of 0 means the lock is released: the request goes again, under the byte as the module left it. Any other
   answer ends the exchange with it. */
typedef ZtResult ZtPortRemotePasswordReleaseEntry(void* object, uint8_t* sequence);
/* The host's CallBackRegist, PollingReceive, PollingResultClear and PollingReceiveResultGet: their arguments, numbers
   or addresses, handed on as they are; the result goes back to the host. */
typedef ZtResult ZtPortCallBackRegistEntry(void* object, uintptr_t callBack);
typedef ZtResult ZtPortPollingReceiveEntry(void* object, uintptr_t value);
typedef ZtResult ZtPortPollingResultClearEntry(void* object);
typedef ZtResult ZtPortPollingReceiveResultGetEntry(void* object, uintptr_t first, uintptr_t second, uintptr_t third,
                                                    uintptr_t fourth);
/* in flag: on USB, 0 when the unit goes on with the access handshake (a controller that is neither challenged nor of
   the W series), else 1; not sent to an Hmi device. The result is not read. */
typedef ZtResult ZtPortSendBufferAddFlagSetEntry(void* object, uint32_t flag);
/* in selector: which key; in and out key: 32 bytes of the challenge's answer key, to which the PORT, HEADER and CPU
   modules add their parts in that order. The result is not read. */
typedef ZtResult ZtPortSetPortDataEntry(void* object, uint32_t selector, uint8_t* key);
/* Lets datagrams go to the broadcast address on the open broadcast channel. */
typedef ZtResult ZtPortEnableBroadCastEntry(void* object);
/* out count: how many addresses this computer has; out addresses: a new array of them, each 4 bytes as an IPv4
   address goes on the wire (a.b.c.d as the bytes a, b, c, d), or null for none. They come in as 0 and null. The unit
   releases the array with the free of msvcrt.dll, also after a failure: a module of MinGW-w64 for msvcrt.dll allocates
   it with malloc (or new uint32_t[n]); one of another compiler or C library with the malloc that
   GetProcAddress(LoadLibraryA("msvcrt.dll"), "malloc") gives. The native build frees it with the delete[] of the
   process. */
typedef ZtResult ZtPortGetOwnIPAddressEntry(void* object, uint32_t* count, uint32_t** addresses);
/* Before the Close of a direct Ethernet connection. The result is not read. */
typedef ZtResult ZtPortRemotePasswordLockEntry(void* object);
/* in flag: 0 while an Ethernet Open, the CPU search or the direct-connection check finds out whom it talks to, and
   then 1: whether the module may ask for the remote password. The result is not read. */
typedef ZtResult ZtPortSetRemotePassowrdCheckExecuteEntry(void* object, uint32_t flag);
/* in value: the host's, as SetDType got it. */
typedef ZtResult ZtPortSetDTypeEntry(void* object, uint32_t value);
/* As RemotePasswordRelease, on the Ethernet routes whose first station is of the W series. */
typedef ZtResult ZtPortRemotePassword32ReleaseEntry(void* object, uint8_t* sequence);
typedef ZtHostEntry1 ZtPortDriverTypeGetEntry;
typedef ZtHostEntry2 ZtPortSourceHostAddressSeparateEntry;
typedef ZtHostEntry1 ZtPortSetCaPathEntry;

/* ---- HEADER: writes and sizes the headers and footers of frames. ---- */

/* A `parameter` is the record of the calling link, of siblings.h: a HeaderMakeParameter on the serial, USB, board and
   Hmi links, an EtherHeaderRecord on the other Ethernet links, an EtherHeaderRecordVnY on those to a VnY controller, a
   NetworkTestHeaderParameter or a PlainNetworkTestParameter for the network test of the compatible and the plain
   serial link. The module writes the header in front of the command area of the record's Frame. */
typedef ZtResult ZtHeaderHeaderMakeEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeNetworkTestEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeEthernetTestEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeNetworkTestXnetKEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeNetworkTestXnetKExEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeCCLinkEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeGeneralEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeXnetKForSLMPEntry(void* object, const void* parameter);
typedef ZtResult ZtHeaderHeaderMakeConnectVnEntry(void* object, const void* parameter);
/* in parameter: the Hmi relay's header. */
typedef ZtResult ZtHeaderHmiHeaderMakeEntry(void* object, const HeaderMakeParameter* parameter);
/* in: the route, the header option, the length of the command area; out frame: the serial link's header, in front of
   the command area. No result. */
typedef void ZtHeaderHeaderMake3Entry(void* object, uint32_t network, uint32_t station, uint32_t moduleStation,
                                      uint32_t moduleIo, uint32_t option, uint32_t length, uint8_t* frame);
/* out frame: the header of a board's send to a VnY controller; in: the length of the command area, the network and
   station, two values of the caller's. No result. */
typedef void ZtHeaderHeaderMakeVnYSendEntry(void* object, uint8_t* frame, uint32_t length, uint32_t network,
                                            uint32_t station, uint32_t first, uint32_t second);
/* in station; in and out frame: a finished request, whose header the module turns to that station. */
typedef ZtResult ZtHeaderHeaderChangeDSEntry(void* object, uint32_t station, uint8_t* frame);
/* in route: the open record, from which the module takes the relaying device's address for the Hmi headers. */
typedef ZtResult ZtHeaderIPAddressSetEntry(void* object, const OpenParameter* route);
/* out offsets: where the command area begins in a request and in a reply. */
typedef ZtResult ZtHeaderHeaderSizeGetEntry(void* object, CommandOffsets* offsets);
typedef ZtResult ZtHeaderHmiHeaderSizeGetEntry(void* object, CommandOffsets* offsets);
typedef ZtResult ZtHeaderHeaderSizeGetConnectVnEntry(void* object, CommandOffsets* offsets);
/* out size: that of the link's envelope, where a request's header kind stands, and a network test's command; the main
   layer reads the 16-bit word in front of it as the count of bytes from there to the end of the footer. */
typedef ZtResult ZtHeaderHeaderSizeGetVnEntry(void* object, uint32_t* size);
/* The answer is a size in bytes, not a code: the header in front of the command area, or the footer behind it. */
typedef uint32_t ZtHeaderHeaderSizeGet1Entry(void* object);
typedef uint32_t ZtHeaderHeaderSizeGetVnYSendEntry(void* object);
typedef uint32_t ZtHeaderFooterSizeGet1Entry(void* object);
/* in parameter: the frame and the end of its command area, behind which the module writes the footer. */
typedef ZtResult ZtHeaderFooterMakeEntry(void* object, const FooterMakeParameter* parameter);
/* in frame, in length: the frame so far; out footer: where the serial link's footer goes. No result. */
typedef void ZtHeaderFooterMake1Entry(void* object, uint8_t* frame, uint32_t length, uint8_t* footer);
/* When a request's extension is finished, encrypted or not. The result is not read. */
typedef ZtResult ZtHeaderAPFooterSizeInitializeEntry(void* object);
/* The answer is a size in bytes, not a code: of the extension that APFooterMake or APFooterAppend wrote. */
typedef uint32_t ZtHeaderAPFooterSizeGetEntry(void* object);
/* in parameter: an APFooterList (the login's credentials), or an APFooterParameter on the routes to a VF controller.
   The module writes the extension behind the data of its Frame. */
typedef ZtResult ZtHeaderAPFooterMakeEntry(void* object, const void* parameter);
/* in list: an APFooterList, the trailer of an encrypted session. */
typedef ZtResult ZtHeaderAPFooterAppendEntry(void* object, const APFooterList* list);
/* in frame, in length, in dataLength: a reply with an access footer; 0 when its check holds. */
typedef ZtResult ZtHeaderCheckPacketCRCEntry(void* object, const uint8_t* frame, uint32_t length, uint32_t dataLength);
/* in mode: 0 for a request, 1 for a reply; in commandOffset, in frame: the frame; out length, out packet: the packet
   over which the trailer of an encrypted session sums, but for its last 4 bytes. The room is that of a whole frame,
   of which the module is not told. */
typedef ZtResult ZtHeaderDummyPacketMakeEntry(void* object, uint32_t mode, uint32_t commandOffset, uint8_t* frame,
                                              uint32_t* length, uint8_t* packet);
/* As the PORT module's SetPortData. */
typedef ZtResult ZtHeaderSetHeaderDataEntry(void* object, uint32_t selector, uint8_t* key);
/* Never called by the unit, and without a result: a HeaderModuleCall of them answers 0. */
typedef void ZtHeaderHeaderMake1Entry(void* object, uintptr_t first, uintptr_t second, uintptr_t third,
                                      uintptr_t fourth);
typedef void ZtHeaderHeaderMake2Entry(void* object, uintptr_t first, uintptr_t second, uintptr_t third,
                                      uintptr_t fourth, uintptr_t fifth, uintptr_t sixth, uintptr_t seventh);
typedef void ZtHeaderHeaderMake4Entry(void* object, uintptr_t first, uintptr_t second, uintptr_t third,
                                      uintptr_t fourth, uintptr_t fifth, uintptr_t sixth);
typedef void ZtHeaderHeaderMake5Entry(void* object, uintptr_t first, uintptr_t second, uintptr_t third,
                                      uintptr_t fourth, uintptr_t fifth, uintptr_t sixth, uintptr_t seventh,
                                      uintptr_t eighth);
typedef void ZtHeaderHeaderMake6Entry(void* object, uintptr_t first, uintptr_t second, uintptr_t third,
                                      uintptr_t fourth);
typedef ZtHostEntry1 ZtHeaderFooterSizeGetEntry;
typedef ZtHostEntry1 ZtHeaderSQClearSetEntry;

/* ---- CPU: converts device names and knows the controller's memory layout. The records are in cpu_records.h. ---- */

/* in conversion: the mode and its record, whose out members the module fills. DeviceConvertEX converts a run whose
   bits the caller counts one by one, where DeviceConvert counts a bit device's points in words. */
typedef ZtResult ZtCpuDeviceConvertEntry(void* object, const DeviceConversion* conversion);
typedef ZtResult ZtCpuDeviceConvertEXEntry(void* object, const DeviceConversion* conversion);
/* in and out record: the host's, of DeviceCheck and DeviceCheckEX, handed on as it is; the module defines it. */
typedef ZtResult ZtCpuDeviceCheckConvertEntry(void* object, void* record);
typedef ZtResult ZtCpuDeviceCheckConvertEXEntry(void* object, void* record);
/* in name; out device: where the named run begins. */
typedef ZtResult ZtCpuDeviceSizeCheckConvertEntry(void* object, const ZtString* name, BatchDeviceDescriptor* device);
/* in entry: 8 bytes of a trace file's device list; out kind: DEVICE_KIND_... */
typedef ZtResult ZtCpuDeviceTypeCheckEntry(void* object, const void* entry, uint32_t* kind);
/* in points: words, then bits, then double words, as many as the counts say; out sequence; in and out length: its
   room, then the bytes written. */
typedef ZtResult ZtCpuDeviceSequenceConvertEntry(void* object, const DeviceDescriptor* points, uint32_t words,
                                                 uint32_t bits, uint32_t dwords, void* sequence, uint32_t* length);
/* The same for as many leading points as fit the room: in and out, the three counts are lowered to those. */
typedef ZtResult ZtCpuDeviceSequenceConvertEXEntry(void* object, const DeviceDescriptor* points, uint32_t* words,
                                                   uint32_t* bits, uint32_t* dwords, void* sequence, uint32_t* length);
/* in table, in size: the device settings of a parameter file and their bytes, or null and 0xFFFF for the module's own
   ranges; in option: the DeviceCheckOption of the open record. Builds the device-check table. */
typedef ZtResult ZtCpuDeviceCheckTableMakeEntry(void* object, const void* table, uint32_t size, uint32_t option);
/* in registers: the device-size words that OpenInitial read from the controller; in option: as above. */
typedef ZtResult ZtCpuDeviceCheckTableMake2Entry(void* object, const void* registers, uint32_t option);
/* The answer is a size, not a code: the bytes that DevicePointTableGet writes. */
typedef uint32_t ZtCpuDevicePointTableSizeGetEntry(void* object);
/* out table: the address of the module's own point table, which stays the module's; OpenInitial hands it to the
   host. */
typedef ZtResult ZtCpuDevicePointTableAddressGetEntry(void* object, const void** table);
/* out table: a copy of the point table, in as many bytes as DevicePointTableSizeGet answered. */
typedef ZtResult ZtCpuDevicePointTableGetEntry(void* object, void* table);
/* in image, in size: the work-device words that OpenInitial read, and their bytes. */
typedef ZtResult ZtCpuWorkDeviceTableMakeEntry(void* object, const void* image, uint32_t size);
/* in index, in count; out items: count 32-bit items from index on. Item 0 is the number of tables; items 2k - 1 and
   2k are the location (0: absent) and the words of table k. */
typedef ZtResult ZtCpuWorkDeviceTableReadEntry(void* object, uint32_t index, uint32_t count, void* items);
/* in table, in startWord; out location: where that word lies; out words: from start word 0, the table's length. */
typedef ZtResult ZtCpuWorkDeviceConvertEntry(void* object, uint32_t table, uint32_t startWord,
                                             WorkDeviceLocation* location, uint32_t* words);
/* As the PORT module's SetPortData. */
typedef ZtResult ZtCpuSetCpuDataEntry(void* object, uint32_t selector, uint8_t* key);
/* Never called by the unit. CpuModuleCall hands RadixConvert a text first, and StatusLatchSizeSet one byte. */
typedef uint32_t ZtCpuRadixConvertEntry(void* object, const char* text, uintptr_t second, uintptr_t third);
typedef ZtHostEntry2 ZtCpuWriteProtectCheckEntry;
typedef ZtHostEntry2 ZtCpuY9KWriteProtectCheckEntry;
typedef ZtHostEntry1 ZtCpuSystemDataSetEntry;
typedef ZtHostEntry1 ZtCpuSystemData1SetEntry;
typedef ZtHostEntry1 ZtCpuSystemData2SetEntry;
typedef ZtHostEntry1 ZtCpuSystemData3SetEntry;
typedef ZtHostEntry1 ZtCpuSystemData6SetEntry;
typedef ZtHostEntry1 ZtCpuFileRSegmentSetEntry;
typedef ZtHostEntry1 ZtCpuCasetTypeSetEntry;
typedef ZtHostEntry1 ZtCpuExtendCasetSizeSetEntry;
typedef ZtHostEntry1 ZtCpuCasetProtectSetEntry;
typedef ZtHostEntry1 ZtCpuRomRamOperationSetEntry;
typedef ZtHostEntry1 ZtCpuCpuCodeSetEntry;
typedef ZtHostEntry1 ZtCpuYncpuCodeSetEntry;
typedef ZtHostEntry1 ZtCpuParameterWorkSetEntry;
typedef ZtHostEntry1 ZtCpuStatusLatchSizeSetEntry;
typedef ZtHostEntry1 ZtCpuExtendFileRSetEntry;
typedef ZtHostEntry1 ZtCpuE2RomRamOperationSetEntry;
typedef ZtHostEntry1 ZtCpuY9KCasetProtectSetEntry;
typedef ZtHostEntry2 ZtCpuMemoryCasetInfomation1AddressGetEntry;
typedef ZtHostEntry2 ZtCpuMemoryCasetInfomation2AddressGetEntry;
typedef ZtHostEntry2 ZtCpuParameterWorkAddressGetEntry;
typedef ZtHostEntry2 ZtCpuFileRSegmentAddressGetEntry;
typedef ZtHostEntry2 ZtCpuRunFlagAddressGetEntry;
typedef ZtHostEntry1 ZtCpuSystemData1AddressGetEntry;
typedef ZtHostEntry2 ZtCpuExtendFileRAddressGetEntry;
typedef ZtHostEntry0 ZtCpuMoniterWorkAddressGetEntry;
typedef ZtHostEntry0 ZtCpuMainProgramSizeGetEntry;
typedef ZtHostEntry0 ZtCpuSub1ProgramSizeGetEntry;
typedef ZtHostEntry0 ZtCpuSub2ProgramSizeGetEntry;
typedef ZtHostEntry0 ZtCpuSub3ProgramSizeGetEntry;
typedef ZtHostEntry0 ZtCpuYncpuCodeGetEntry;
typedef ZtHostEntry0 ZtCpuParameterAddressGetEntry;
typedef ZtHostEntry0 ZtCpuRomRamOperationGetEntry;
typedef ZtHostEntry0 ZtCpuMainMiconSizeGetEntry;
typedef ZtHostEntry0 ZtCpuSub1MiconSizeGetEntry;
typedef ZtHostEntry0 ZtCpuCommentSizeGetEntry;
typedef ZtHostEntry0 ZtCpuCommentAddressGetEntry;
typedef ZtHostEntry0 ZtCpuExtendCommentSizeGetEntry;
typedef ZtHostEntry0 ZtCpuExtendCommentAddressGetEntry;
typedef ZtHostEntry0 ZtCpuCasetSizeGetEntry;
typedef ZtHostEntry0 ZtCpuMainProgramAddressGetEntry;
typedef ZtHostEntry0 ZtCpuSub1ProgramAddressGetEntry;
typedef ZtHostEntry2 ZtCpuRunWriteAddressGetEntry;
typedef ZtHostEntry0 ZtCpuSamplingTraceAddressGetEntry;
typedef ZtHostEntry0 ZtCpuSamplingTraceSizeGetEntry;
typedef ZtHostEntry0 ZtCpuStatusLatchDataAddressGetEntry;
typedef ZtHostEntry0 ZtCpuStatusLatchFileRAddressGetEntry;
typedef ZtHostEntry0 ZtCpuStatusLatchDataSizeGetEntry;
typedef ZtHostEntry0 ZtCpuStatusLatchFileRSizeGetEntry;
typedef ZtHostEntry0 ZtCpuCpuTypeAddressGetEntry;
typedef ZtHostEntry2 ZtCpuBreakdownHistoryAddressGetEntry;
typedef ZtHostEntry2 ZtCpuOnlineSamplingTraceAddressGetEntry;
typedef ZtHostEntry2 ZtCpuExtendFileRBlockNumberAddressGetEntry;
typedef ZtHostEntry1 ZtCpuExtendFileRGetEntry;
typedef ZtHostEntry2 ZtCpuOnlineStatusLatchAddressGetEntry;
typedef ZtHostEntry2 ZtCpuExtendFileRBlockNumberGetEntry;
typedef ZtHostEntry1 ZtCpuNet7ParameterSizeGetEntry;
typedef ZtHostEntry1 ZtCpuNet7UnitequipSheetsGetEntry;
typedef ZtHostEntry1 ZtCpuDataBlockNumberGetEntry;
typedef ZtHostEntry2 ZtCpuSubProgramMemoryAddressGetEntry;
typedef ZtHostEntry2 ZtCpuNet7ParameterAddressGetEntry;
typedef ZtHostEntry2 ZtCpuNewLinkInfomationAddressGetEntry;
typedef ZtHostEntry2 ZtCpuRootingParameterAddressGetEntry;
typedef ZtHostEntry2 ZtCpuPIWorkAreaAddressGetEntry;
typedef ZtHostEntry2 ZtCpuRefreshParameterAddressGetEntry;
typedef ZtHostEntry2 ZtCpuMemoryCasetInfomation3AddressGetEntry;
typedef ZtHostEntry0 ZtCpuXnet7ParameterSizeGetEntry;
typedef ZtHostEntry2 ZtCpuPITableAddressGetEntry;
typedef ZtHostEntry2 ZtCpuParameterDefaultAddressGetEntry;
typedef ZtHostEntry1 ZtCpuDeviceNameGetEntry;
typedef ZtHostEntry3 ZtCpuRequestCodeGetEntry;
typedef ZtHostEntry1 ZtCpuOtherPatyConfirmationGetEntry;
typedef ZtHostEntry1 ZtCpuUnitTypeNameGetEntry;
typedef ZtHostEntry1 ZtCpuPeculiarCodeGetEntry;
typedef ZtHostEntry1 ZtCpuCpuBufferSizeGetEntry;
typedef ZtHostEntry1 ZtCpuWorkDeviceTopNumberEntry;
typedef ZtHostEntry1 ZtCpuCountValueGetEntry;
typedef ZtHostEntry1 ZtCpuRequestManagePointGetEntry;
typedef ZtHostEntry2 ZtCpuRequestManagePointGet1Entry;
typedef ZtHostEntry3 ZtCpuRequestManagePointGet2Entry;
typedef ZtHostEntry2 ZtCpuMainMiconAddressGetEntry;
typedef ZtHostEntry2 ZtCpuSub1MiconAddressGetEntry;
typedef ZtHostEntry2 ZtCpuMiconProgramAddressGetEntry;
typedef ZtHostEntry2 ZtCpuCardInformationAddressGetEntry;
typedef ZtHostEntry2 ZtCpuProperCodeAddressGetEntry;
typedef ZtHostEntry2 ZtCpuStepRunAddressGetEntry;
typedef ZtHostEntry2 ZtCpuStepRunBreakAddressGetEntry;
typedef ZtHostEntry2 ZtCpuStepRunDeviceBreakAddressGetEntry;
typedef ZtHostEntry2 ZtCpuDeviceAddressConvertEntry;
typedef ZtHostEntry0 ZtCpuCasetTypeGetEntry;
typedef ZtHostEntry0 ZtCpuFileRSizeGetEntry;
typedef ZtHostEntry1 ZtCpuSystemData1GetEntry;
typedef ZtHostEntry1 ZtCpuParameterWorkGetEntry;
typedef ZtHostEntry2 ZtCpuSfcWorkAddressGetEntry;
typedef ZtHostEntry2 ZtCpuDeviceRangeTableGetEntry;
typedef ZtHostEntry1 ZtCpuDeviceNumberSetEntry;
typedef ZtHostEntry1 ZtCpuCardInformationAddressChangeEntry;

#ifdef __cplusplus
}
#endif

#endif
