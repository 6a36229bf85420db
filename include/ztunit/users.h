/* Logging in to a controller, and administering its users. */
#ifndef ZTUNIT_USERS_H
#define ZTUNIT_USERS_H

#include "ztunit/types.h"

#pragma pack(push, 1)

/* What a login gives. It may be handed to another unit with SetSessionID. */
typedef struct UserSession {
  uint16_t Id; /* 0xFFFF for no session */
  uint8_t Value[16];
} UserSession;
ZT_PIN_SIZE(UserSession, 18);

typedef struct UserRecord {
  char Name[41];     /* NUL-terminated */
  char Password[33]; /* NUL-terminated, 8 to 32 characters; or its digest of 32 bytes */
  uint16_t Value;    /* sent and read as it is */
  uint16_t Flag;     /* 0 for a password, 1 for a digest */
} UserRecord;
ZT_PIN_SIZE(UserRecord, 78);
ZT_PIN_OFFSET(UserRecord, Value, 74);

#pragma pack(pop)

/* Logs in with a name of up to 40 bytes. `userNumber` is the number expected, or 0xFFFF for any, and then the user's. A
   failure leaves the former session in place. */
ZT_API ZtResult UserAuthenticationLogin(ZtUnit* unit, const char* name, const char* password, uint16_t* userNumber,
                                        UserSession* session);

/* Logs out with mode 0 or 1. The unit keeps its session until SetSessionID replaces it. */
ZT_API ZtResult UserAuthenticationLogout(ZtUnit* unit, uint32_t mode);

/* Replaces the unit's session and fits the size of its requests to it. Nothing is sent. */
ZT_API ZtResult SetSessionID(ZtUnit* unit, const UserSession* session);

/* Has the controller erase its security information, which may take a minute, and drops the unit's session. */
ZT_API ZtResult SecurityInformationInitialize(ZtUnit* unit);

/* 1 makes OpenInitial refuse a controller that offers user authentication but no encrypted session. */
ZT_API ZtResult SetAuthenticationForceFlag(ZtUnit* unit, uint32_t flag);

/* Registers 1 to 10 users with mode 1 or 2. Needs a session. */
ZT_API ZtResult UserInformationRegist(ZtUnit* unit, uint32_t mode, int32_t count, const UserRecord* users);

ZT_API ZtResult UserInformationCountRead(ZtUnit* unit, uint32_t* count);

/* Reads the user of a name of up to 20 characters: the record with its digest, a further value and the expiry date's
   four bytes. */
ZT_API ZtResult UserInfoWithExpDateRead(ZtUnit* unit, const char* name, UserRecord* user, uint16_t* value,
                                        void* expiryDate);

/* Reads the controller's first `count` places, at most 10, into three arrays of that length. Empty places are skipped,
   which leaves the arrays' last elements as they were. */
ZT_API ZtResult AllUserInfoExpDateRead(ZtUnit* unit, const uint32_t* count, UserRecord* users, uint16_t* values,
                                       void* expiryDates);

/* Switches user authentication on. Value 1 is 1, value 3 is 1 or 2, value 4 is 0, 3 or 4, value 5 is 2, value 6 is 1 to
   10, and values 7 and 8 are 1 to 60. The first user has a name of up to 20 characters, a password and the value 256.
 */
ZT_API ZtResult UserAuthenticationEnable2(ZtUnit* unit, uint32_t value1, uint32_t value2, uint32_t value3,
                                          uint32_t value4, uint32_t value5, uint32_t value6, uint32_t value7,
                                          uint32_t value8, const UserRecord* user);

/* The same with 0 as value 2. */
ZT_API ZtResult UserAuthenticationEnable(ZtUnit* unit, uint32_t value1, uint32_t value3, uint32_t value4,
                                         uint32_t value5, uint32_t value6, uint32_t value7, uint32_t value8,
                                         const UserRecord* user);

/* Read those values back. */
ZT_API ZtResult UserAuthenticationSettingsRead2(ZtUnit* unit, uint8_t* value1, uint8_t* value2, uint16_t* value3,
                                                uint16_t* value4, uint16_t* value5, uint16_t* value6, uint16_t* value7,
                                                uint16_t* value8);
ZT_API ZtResult UserAuthenticationSettingsRead(ZtUnit* unit, uint16_t* value1, uint16_t* value3, uint16_t* value4,
                                               uint16_t* value5, uint16_t* value6, uint16_t* value7, uint16_t* value8);

#endif
