#ifndef ZTUNIT_USERS_H
#define ZTUNIT_USERS_H

#include "ztunit/types.h"

ZT_API ZtResult UserInformationRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult UserInformationCountRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SetSessionID(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult UserAuthenticationLogin(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SecurityInformationInitialize(ZtUnit* unit);
ZT_API ZtResult UserAuthenticationLogout(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SetAuthenticationForceFlag(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult UserInfoWithExpDateRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult AllUserInfoExpDateRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult UserAuthenticationSettingsRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                               uint32_t a5, uint32_t a6, uint32_t a7);
ZT_API ZtResult UserAuthenticationEnable(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                         uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult UserAuthenticationSettingsRead2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult UserAuthenticationEnable2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                          uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9);

#endif
