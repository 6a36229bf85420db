#ifndef ZTUNIT_DEBUG_H
#define ZTUNIT_DEBUG_H

#include "ztunit/types.h"

ZT_API ZtResult RegistRelease(ZtUnit* unit);
ZT_API ZtResult ScanTimeRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ScanTimeDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult ProgramListRegist(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult ProgramListDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult IntProgramListRegist(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult IntProgramListDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SimulationRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult PartsRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult PartsRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SkipRunRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ProgramMonitorRegist(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult PartsRunStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult StepRun(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult StepRunStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult BreakPointRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult BreakPointRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BreakDeviceRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult BreakDeviceRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SkipRangeRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SkipRangeRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BackupDeviceMemorySim2(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult IoSystemRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult IoSystemStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult ScanTimeDataDetailRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                       uint32_t a6);

#endif
