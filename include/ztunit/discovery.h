/* Finding controllers by broadcast, and the direct Ethernet connection. */
#ifndef ZTUNIT_DISCOVERY_H
#define ZTUNIT_DISCOVERY_H

#include "ztunit/connection.h"
#include "ztunit/types.h"

#pragma pack(push, 1)

/* One controller's answer to a search. The three values are in the reverse of their byte order on the wire. */
typedef struct CpuSearchEntry {
  uint8_t FirstValue[4];
  uint8_t SecondValue[4];
  uint8_t ThirdValue[6];
  char Text[17]; /* without trailing spaces; this and the two fields are padded with NUL */
  char FirstField[11];
  char SecondField[65];
} CpuSearchEntry;
ZT_PIN_SIZE(CpuSearchEntry, 107);
ZT_PIN_OFFSET(CpuSearchEntry, Text, 14);
ZT_PIN_OFFSET(CpuSearchEntry, FirstField, 31);
ZT_PIN_OFFSET(CpuSearchEntry, SecondField, 42);

#pragma pack(pop)

/* Opens the unit, collects answers for `milliseconds` (at least 1) and closes it again. `entries` receives task memory
   that the host frees, or null when nobody answered. UNIT_E_CPU_SEARCH_LIMIT comes with the first 1,024 entries.
   An open unit answers UNIT_E_NOT_SUPPORTED and stays as it is. */
ZT_API ZtResult CpuListSearchOnEther(ZtUnit* unit, OpenParameter* parameter, int32_t milliseconds, uint32_t* count,
                                     CpuSearchEntry** entries);

/* Opens the unit, asks the directly connected controller who holds it and closes the unit again. `state` is 1 when
   `holderAddress` does, else 0; `ownAddress` is this computer's as the controller sees it. Addresses have 4 bytes.
   An open unit answers UNIT_E_NOT_SUPPORTED and stays as it is. */
ZT_API ZtResult DirectConnectionConfirmationVnHKE(ZtUnit* unit, OpenParameter* parameter, uint32_t* state,
                                                  uint8_t* holderAddress, uint8_t* ownAddress);

/* Lets the unit take the direct connection away from another computer, once, when it next finds it held. */
ZT_API ZtResult SetCompulsionReconnectVnHKE(ZtUnit* unit);

#endif
