#ifndef ZTUNIT_SECURITY_H
#define ZTUNIT_SECURITY_H

#include "ztunit/types.h"

ZT_API ZtResult GetSecurityKeyName(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult RegistSecurityKey(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ReleaseSecurityKey(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult CompulsionReleaseSecurityKey(ZtUnit* unit);
ZT_API ZtResult AuthenticationSecurityKey(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult CancelAuthenticationSecurityKey(ZtUnit* unit);
ZT_API ZtResult SetSecurityKeyData(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult GetSecurityKeyData(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SetNewBlockPasswordMode(ZtUnit* unit);
ZT_API ZtResult GetNewBlockPasswordMode(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SetNewBlockPasswordRetryReadFlag(ZtUnit* unit, uint32_t a1);

#endif
