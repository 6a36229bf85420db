/* Running and stopping controllers, their clock and their breakdown history.
 *
 * Some operations can address many stations at once. Their `station` is 0 for the unit's own target, 129 to 160 for a
 * group (VnY targets: to 137) or 255 for all stations of a network. That network is the one of the target's network
 * module `module`, 1 to 4; the operations ending in 2 take its number, 1 to 239. Such a command is not answered:
 * success means that the target was reachable and the command has been sent. */
#ifndef ZTUNIT_REMOTE_H
#define ZTUNIT_REMOTE_H

#include "ztunit/clock_data.h"
#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct RemoteParameter {
  uint32_t Size;       /* of this record */
  uint16_t TargetKind; /* the station */
  uint32_t RunMode;    /* 1 or 3 */
  uint32_t ClearMode;  /* 0 to 2; for a run or a step run */
  uint32_t RunOption;  /* likewise */
  uint32_t TargetMode; /* the module or the network; not read for station 0 */
} RemoteParameter;
ZT_PIN_SIZE(RemoteParameter, 22);

#pragma pack(pop)

/* A null record stands for the unit's own target, mode 1 and no options. */
ZT_API ZtResult RemoteRun(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteRun2(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteStepRun(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteStop(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteStop2(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemotePause(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemotePause2(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteLatchClear(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteLatchClear2(ZtUnit* unit, const RemoteParameter* parameter);

/* A reset is never answered. With a record, the target is first checked to be reachable. */
ZT_API ZtResult RemoteReset(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteReset2(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteSystemReset(ZtUnit* unit, const RemoteParameter* parameter);
ZT_API ZtResult RemoteSystemReset2(ZtUnit* unit, const RemoteParameter* parameter);

/* One program of drive 0. `mode` is 1 or 3 and `option` 0 or 1. RemoteProgramRun2 also takes option 2, with a `time` of
   1 to 327,670,000 that from 32,767 on is rounded up to a multiple of 10,000. */
ZT_API ZtResult RemoteProgramRun(ZtUnit* unit, uint32_t mode, const char* name, uint32_t option);
ZT_API ZtResult RemoteProgramRun2(ZtUnit* unit, uint32_t mode, const char* name, uint32_t option, uint32_t time);
ZT_API ZtResult RemoteProgramStop(ZtUnit* unit, uint32_t mode, const char* name, uint32_t option);

/* The two offline-test bits of a VRU1 station. Modes 0 and 2 clear those of `mask`; modes 1 and 3 write `mask`. */
ZT_API ZtResult RemoteOfflineTestRegist(ZtUnit* unit, uint32_t mode, uint32_t mask);
ZT_API ZtResult RemoteOfflineTestStatusRead(ZtUnit* unit, uint16_t* state);

/* The controller's bytes pass unconverted: one to a field, and two for the year except on VnY targets. */
ZT_API ZtResult ClockDataRead(ZtUnit* unit, ClockData* clock);
ZT_API ZtResult ClockDataWrite(ZtUnit* unit, const ClockData* clock, uint16_t station, uint32_t module);
ZT_API ZtResult ClockDataWrite2(ZtUnit* unit, const ClockData* clock, uint16_t station, int32_t network);

/* Reads the file `name`, or for drive 0 the history in the controller's memory behind a 64-byte head. `size` receives
   the bytes read; with a null buffer, the bytes needed. */
ZT_API ZtResult BreakdownHistoryRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult BreakdownHistoryClear(ZtUnit* unit, uint16_t station, uint32_t module);

#endif
