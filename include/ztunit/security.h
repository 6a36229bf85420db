/* The security key that protects a controller's program, parameter and comment files, and block passwords. */
#ifndef ZTUNIT_SECURITY_H
#define ZTUNIT_SECURITY_H

#include "ztunit/clock_data.h"
#include "ztunit/types.h"

#define ZT_SECURITY_KEY_SIZE 32      /* bytes */
#define ZT_SECURITY_KEY_NAME_MAX 256 /* UTF-16 units */

/* Reads when and under which name the key was registered. `name` has room for 256 units and gets no terminator. */
ZT_API ZtResult GetSecurityKeyName(ZtUnit* unit, ClockData* date, uint16_t* name);

/* Registers a key of 32 bytes on a controller that has none, and waits until the controller has stored it. */
ZT_API ZtResult RegistSecurityKey(ZtUnit* unit, const ClockData* date, const uint16_t* name, const void* key);

/* Proves knowledge of the key, removes it from the controller and waits for the outcome. */
ZT_API ZtResult ReleaseSecurityKey(ZtUnit* unit, const void* key);

/* Removes the key without that proof. */
ZT_API ZtResult CompulsionReleaseSecurityKey(ZtUnit* unit);

/* Proves knowledge of the key and begins a key session, ending an earlier one. */
ZT_API ZtResult AuthenticationSecurityKey(ZtUnit* unit, const void* key, uint16_t* keySession);

/* Ends the key session, if there is one. */
ZT_API ZtResult CancelAuthenticationSecurityKey(ZtUnit* unit);

/* Gives the unit the key (null for none) with which it authenticates when the controller asks, and a key session to
   go on with: 0xFFFF for none, otherwise as GetSecurityKeyData gave it. Nothing is sent. */
ZT_API ZtResult SetSecurityKeyData(ZtUnit* unit, const void* key, uint16_t keySession, uint16_t sequence);
ZT_API ZtResult GetSecurityKeyData(ZtUnit* unit, uint16_t* keySession, uint16_t* sequence);

/* Switches the controller to the new form of block passwords, and reads which form it uses. */
ZT_API ZtResult SetNewBlockPasswordMode(ZtUnit* unit);
ZT_API ZtResult GetNewBlockPasswordMode(ZtUnit* unit, uint16_t* mode);

/* 1 lets a file that is refused with end code 0x4426 be opened with the second form of the command. */
ZT_API ZtResult SetNewBlockPasswordRetryReadFlag(ZtUnit* unit, uint32_t flag);

#endif
