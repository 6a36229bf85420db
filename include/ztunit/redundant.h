#ifndef ZTUNIT_REDUNDANT_H
#define ZTUNIT_REDUNDANT_H

#include "ztunit/types.h"

ZT_API ZtResult RedundantAttributeSet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult CommunicationResultRead(ZtUnit* unit, uint32_t* failedSide, uint32_t* failedSystem);
ZT_API ZtResult TransientPathChange(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TransientPathInformationRefresh(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TransientPathInformationSet(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TransientPathInformationGet(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TransientPathInformationXnetPGet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult TransientPathInformationEthernetGet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SystemChange(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SystemChangeResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult RedundantDriveCopy(ZtUnit* unit);
ZT_API ZtResult RedundantDriveCopyResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult RedundantAttributeSet2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);

#endif
