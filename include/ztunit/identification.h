#ifndef ZTUNIT_IDENTIFICATION_H
#define ZTUNIT_IDENTIFICATION_H

#include "ztunit/types.h"

ZT_API ZtResult OpenInitial(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult OpenStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult OpenStatusWrite(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult Confirmation2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult Confirmation(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);

#endif
