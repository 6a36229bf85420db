/* A redundant pair: two systems, reached through the one that the route leads to. The destination I/O number chooses
   between them: 1023 is the connected system and 980 the other; 976 and 977 name them by their present role, 978 and
   979 for good. On the routes to a pair, reads go to the chosen system and writes to both, 976 first. */
#ifndef ZTUNIT_REDUNDANT_H
#define ZTUNIT_REDUNDANT_H

#include "ztunit/types.h"

#pragma pack(push, 1)

/* The controller's tables of which two stations form a pair, in its own format. */
typedef struct TransientPathRecord {
  uint8_t Bytes[302];
} TransientPathRecord;
ZT_PIN_SIZE(TransientPathRecord, 302);

typedef struct TransientPathStation {
  uint8_t NetworkNumber;
  uint8_t StationNumber;
} TransientPathStation;

typedef struct TransientPathXnetP {
  uint32_t Index; /* of the pair in its table, 0 to 3 */
  TransientPathStation Systems[2];
} TransientPathXnetP;
ZT_PIN_SIZE(TransientPathXnetP, 8);

typedef struct TransientPathEthernet {
  uint32_t Index;
  struct {
    TransientPathStation Station;
    char Address[16]; /* dotted */
  } Systems[2];
} TransientPathEthernet;
ZT_PIN_SIZE(TransientPathEthernet, 40);

#pragma pack(pop)

enum { ZT_TRANSIENT_PATH_MAX = 4 };

/* `pairTest` says when writes go to both systems: 0 while they run as a pair, 1 also while they are separated, 2 (the
   default) never. `noFailover` 0 lets a failed request to 976-979 move the unit to the partner station; the request is
   sent again there to the same system. Through a relaying device over Ethernet, which cannot readdress it, a request
   meant for one system fails instead, and the unit stays at the partner. The partner is found by its station number
   alone: where the tables name the unit's own station number, the request is sent again to the same station as it
   was. The second form also keeps a count, 0 or more, which has no effect. */
ZT_API ZtResult RedundantAttributeSet(ZtUnit* unit, uint32_t pairTest, uint32_t noFailover);
ZT_API ZtResult RedundantAttributeSet2(ZtUnit* unit, uint32_t pairTest, uint32_t noFailover, int32_t count);

/* Which half of the last write to both systems failed: 976 or 977, and the same system as 978 or 979. Both are 0 once a
   write has reached both, and on every other route. */
ZT_API ZtResult CommunicationResultRead(ZtUnit* unit, uint32_t* failedSide, uint32_t* failedSystem);

/* Makes 976 to 980 or 1023 the destination and runs OpenInitial there. After a failure the old one is back. */
ZT_API ZtResult TransientPathChange(ZtUnit* unit, uint32_t destination);

/* Reads the tables into the unit: always in mode 3, in mode 1 unless they already hold the unit's station. */
ZT_API ZtResult TransientPathInformationRefresh(ZtUnit* unit, uint32_t mode);

/* Gives the unit the host's tables; reads the controller's for the host. */
ZT_API ZtResult TransientPathInformationSet(ZtUnit* unit, TransientPathRecord record);
ZT_API ZtResult TransientPathInformationGet(ZtUnit* unit, TransientPathRecord* record);

/* The pairs in the unit's tables. `pairs` has room for ZT_TRANSIENT_PATH_MAX. */
ZT_API ZtResult TransientPathInformationXnetPGet(ZtUnit* unit, TransientPathXnetP* pairs, uint32_t* count);
ZT_API ZtResult TransientPathInformationEthernetGet(ZtUnit* unit, TransientPathEthernet* pairs, uint32_t* count);

/* Starts a change: kind 0 with selector 0, or kind 1 with selector 1 or 2. `option` is 0 or 128. */
ZT_API ZtResult SystemChange(ZtUnit* unit, uint32_t kind, uint32_t selector, uint32_t option);

/* Starts copying one system's drives to the other. */
ZT_API ZtResult RedundantDriveCopy(ZtUnit* unit);

/* How those two have fared. An error that the controller reports for them is answered as its end code. */
ZT_API ZtResult SystemChangeResultRead(ZtUnit* unit, uint32_t* done, uint32_t* state);
ZT_API ZtResult RedundantDriveCopyResultRead(ZtUnit* unit, uint32_t* status, uint32_t* value1, uint32_t* value2);

#endif
