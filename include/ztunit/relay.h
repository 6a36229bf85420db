/* Messages that the host builds and the controller passes on. */
#ifndef ZTUNIT_RELAY_H
#define ZTUNIT_RELAY_H

#include "ztunit/types.h"

/* In the next three operations a length of 0 skips its half of the exchange. `replyLength` is the room in bytes, and
   then the reply's size, or with UNIT_E_SIZE the room it needs. */

/* Exchanges a data block with a motion controller. */
ZT_API ZtResult MotionDataSendReceive(ZtUnit* unit, int32_t length, const void* data, int32_t* replyLength,
                                      void* reply);

/* Exchanges a data block with a general controller, under the request type. */
ZT_API ZtResult GeneralControllerDataSendReceive(ZtUnit* unit, int32_t length, const void* data, int32_t* replyLength,
                                                 void* reply);

/* The same with the application type in the frame header. Routes to a general controller only. */
ZT_API ZtResult GeneralControllerDataSendReceive2(ZtUnit* unit, int32_t length, const void* data, int32_t* replyLength,
                                                  void* reply);

/* Sets the request type: the low bytes of the two values lead every general-controller request. */
ZT_API ZtResult SetRequestType(ZtUnit* unit, uint32_t type, uint32_t subType);

/* Sets the application type: two values for the HEADER module. */
ZT_API ZtResult SetApplicationType(ZtUnit* unit, uint32_t type, uint32_t subType);

/* Sends an SLMP message to the controller's own network (channel 0) or to channel 1 to 64 of a CCIEF module.
   `replyLength` is 0 when no reply is wanted, and otherwise receives the reply's size. It is not the room: `reply` must
   hold a whole frame (4,224 bytes), or be null to learn only the size. */
ZT_API ZtResult SLMPDataSendReceive(ZtUnit* unit, int32_t channel, int32_t length, const void* message,
                                    uint32_t* replyLength, void* reply);

/* The same, on to a dotted IP address. The two values go into the request as they are. */
ZT_API ZtResult SLMPRelayDataSendReceive(ZtUnit* unit, int32_t channel, uint32_t firstValue, const char* address,
                                         uint16_t secondValue, int32_t length, const void* message,
                                         uint32_t* replyLength, void* reply);

/* No route serves these two. */
ZT_API ZtResult GeneralControllerBroadCastConnect(ZtUnit* unit);
ZT_API ZtResult GeneralControllerBroadCastDisconnect(ZtUnit* unit);

#endif
