#ifndef ZTUNIT_KEYWORDS_H
#define ZTUNIT_KEYWORDS_H

#include "ztunit/types.h"

ZT_API ZtResult KeywordRegist2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                               uint32_t a6, uint32_t a7);
ZT_API ZtResult KeywordRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult KeywordSetting(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult KeywordRegist32(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11);
ZT_API ZtResult KeywordSetting32(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult RemotePasswordRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);

#endif
