/* The records that the unit hands to the CPU, HEADER and PORT modules. Only those modules need this header. It
   declares no operation of the unit, so that a module's own entries (Open, Close, Connect, ...) do not clash with it;
   the CPU module's device records are in cpu_records.h. */
#ifndef ZTUNIT_SIBLINGS_H
#define ZTUNIT_SIBLINGS_H

#include "ztunit/open_parameter.h"
#include "ztunit/types.h"

/* PORT CommModemStatusGet(object, uint32_t* status): the modem lines, one bit each. The unit sends on a serial line
   only while one of the two is on, and hands the value to the host's PortStatusRead as it is. */
enum { PORT_MODEM_CTS = 0x10, PORT_MODEM_DSR = 0x20 };

#pragma pack(push, 1)

/* PORT ChangeCommControl. */
typedef struct LineControl {
  uint32_t BaudRate;
  uint8_t CommControl[4];
} LineControl;
ZT_PIN_SIZE(LineControl, 8);

/* HEADER HeaderSizeGet and HmiHeaderSizeGet: where the command area begins in a frame. */
typedef struct CommandOffsets {
  uint32_t Request;
  uint32_t Reply;
} CommandOffsets;
ZT_PIN_SIZE(CommandOffsets, 8);

/* HEADER HeaderMake and its relatives on the serial, USB and board links. Each entry reads as many values as it has:
     HeaderMake, HeaderMakeConnectVn      the frame kind (none on the direct and plain links)
     HmiHeaderMake                        none
     HeaderMakeNetworkTest                the test's kind
     HeaderMakeCCLink, ...EthernetTest,
     HeaderMakeGeneral                    the frame kind and two values of the caller's
     HeaderMakeXnetKForSLMP,
     HeaderMakeNetworkTestXnetK, ...Ex    a value of the caller's and the frame kind */
typedef struct HeaderMakeParameter {
  const OpenParameter* Route; /* the open record, with the route of this request */
  uint32_t DataLength;        /* of the command area */
  uint8_t* Frame;
  uint32_t Values[3];
} HeaderMakeParameter;
ZT_PIN_SIZE(HeaderMakeParameter, 24);

/* HEADER HeaderMakeNetworkTest on the compatible serial link. */
typedef struct NetworkTestHeaderParameter {
  uint8_t Kind;
  uint8_t NetworkNumber;
  uint8_t StationNumber;
  uint32_t DataLength;
  uint8_t* Frame;
} NetworkTestHeaderParameter;
ZT_PIN_SIZE(NetworkTestHeaderParameter, 11);

/* HEADER HeaderMake and its relatives on the Ethernet links, but for those through an Hmi or to a VnY controller.
   What each entry finds in Values:
     HeaderMake                           nothing
     HeaderMakeEthernetTest               two bytes of the caller's, then 1
     HeaderMakeCCLink                     two bytes of the caller's, then 0
     HeaderMakeGeneral                    two 32-bit values of the caller's
     HeaderMakeXnetKForSLMP,
     HeaderMakeNetworkTest, ...XnetK(Ex)  a byte of the caller's twice, then 1 */
typedef struct EtherHeaderRecord {
  uint8_t Sequence; /* goes into byte 2 of the frame */
  const OpenParameter* Route;
  uint32_t DataLength;
  uint8_t* Frame;
  uint8_t Kind; /* 0x1C, or 0x3C when no reply is expected; 0 for HeaderMakeNetworkTest */
  uint8_t Values[8];
} EtherHeaderRecord;
ZT_PIN_SIZE(EtherHeaderRecord, 22);
ZT_PIN_OFFSET(EtherHeaderRecord, Kind, 13);

/* HEADER HeaderMake and HeaderMakeConnectVn on the Ethernet links to a VnY controller. */
typedef struct EtherHeaderRecordVnY {
  uint8_t Sequence;
  const OpenParameter* Route;
  uint32_t DataLength;
  uint8_t* Frame;
  uint32_t Kind; /* 0x1C for HeaderMakeConnectVn; the record of HeaderMake ends before it */
} EtherHeaderRecordVnY;
ZT_PIN_SIZE(EtherHeaderRecordVnY, 17);

/* HEADER HeaderMakeNetworkTest on the plain serial link. */
typedef struct PlainNetworkTestParameter {
  const OpenParameter* Route;
  uint32_t DataLength;
  uint8_t* Frame;
  uint8_t Kind;
} PlainNetworkTestParameter;
ZT_PIN_SIZE(PlainNetworkTestParameter, 13);

/* HEADER FooterMake. */
typedef struct FooterMakeParameter {
  uint8_t* Frame;
  uint32_t Length; /* header and command area; the footer goes behind them */
} FooterMakeParameter;
ZT_PIN_SIZE(FooterMakeParameter, 8);

typedef struct APFooterEntry {
  uint8_t Tag;
  uint8_t Length;
  const void* Data;
} APFooterEntry;
ZT_PIN_SIZE(APFooterEntry, 6);

/* HEADER APFooterMake (credentials) and APFooterAppend (the session's trailer): entries for a request's extension. The
   unit owns the list, which lives for the call. */
typedef struct APFooterList {
  uint8_t* Frame;
  uint32_t CommandOffset;
  uint32_t DataLength;
  uint8_t EntryCount;
  const APFooterEntry* Entries;
  uint32_t AlignmentCount; /* zero bytes to put between the data and the extension; APFooterAppend only */
} APFooterList;
ZT_PIN_SIZE(APFooterList, 21);

/* HEADER APFooterMake on the routes to a VF controller: the access footer, which goes behind the command area and takes
   as many bytes as APFooterSizeGet says. */
typedef struct APFooterParameter {
  uint8_t* Frame;
  uint32_t CommandOffset;
  uint32_t DataLength; /* always even */
  uint8_t Flags;       /* 0x08, 0x10, 0x20: the user name, the semaphore, the password counts */
  uint8_t Kind;        /* 0x80 from the first request on that was padded to an even length */
  uint8_t UserName[20];
  uint8_t Semaphore[8];
  uint8_t Password[16];
} APFooterParameter;
ZT_PIN_SIZE(APFooterParameter, 58);

#pragma pack(pop)

#endif
