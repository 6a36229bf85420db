#ifndef ZTUNIT_DISCOVERY_H
#define ZTUNIT_DISCOVERY_H

#include "ztunit/types.h"

ZT_API ZtResult CpuListSearchOnEther(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DirectConnectionConfirmationVnHKE(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SetCompulsionReconnectVnHKE(ZtUnit* unit);

#endif
