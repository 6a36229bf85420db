/* Requests to a CCLink module. `module` is its I/O number, 0 to 511. */
#ifndef ZTUNIT_CCLINK_H
#define ZTUNIT_CCLINK_H

#include "ztunit/types.h"

enum { ZT_CCLINK_LOG_INFORMATION_SIZE = 72, ZT_CCLINK_MESSAGE_SIZE = 255 };

/* What the module says about its status log. `size` receives 72; a null `data` asks for that alone. */
ZT_API ZtResult StatusLogDataInformationReadCCLink(ZtUnit* unit, uint32_t module, uint32_t* size, void* data);

/* The status log: `size` bytes in task memory, which the host frees; null for an empty log. */
ZT_API ZtResult StatusLogDataReadCCLink(ZtUnit* unit, uint32_t module, uint32_t* size, void** data);

/* The most items that one access procedure takes. */
ZT_API ZtResult GetAccessProcedureMaxCountCCLink(ZtUnit* unit, uint32_t* count);

/* Starts an access procedure of `count` items, 6 bytes each. */
ZT_API ZtResult AccessProcedureExecuteCCLink(ZtUnit* unit, uint32_t module, uint8_t station, uint8_t procedure,
                                             uint16_t value, uint32_t count, const void* items);

/* Once the procedure is done, `state` is 0xFFFFFFFF and `items` receives `count` items of 4 bytes in task memory,
   which the host frees. Until then `items` is null. */
ZT_API ZtResult AccessProcedureResultReadCCLink(ZtUnit* unit, uint32_t module, uint8_t station, uint8_t procedure,
                                                uint32_t* state, uint32_t* status, uint32_t* count, void** items);

/* Hands the module a message of `length` bytes for a station. */
ZT_API ZtResult CCLinkMessageTransmitExecuteRequest(ZtUnit* unit, uint32_t module, uint16_t number, uint8_t station,
                                                    int32_t length, const void* message);

/* The same with the answer, and the answer alone. Once `state` is 0xFFFF, `reply` (ZT_CCLINK_MESSAGE_SIZE bytes) holds
   `replyLength` bytes. */
ZT_API ZtResult CCLinkMessageTransmitSendReceive(ZtUnit* unit, uint32_t module, uint16_t number, uint8_t station,
                                                 int32_t length, const void* message, uint16_t* status1,
                                                 uint16_t* status2, uint16_t* status3, uint16_t* state,
                                                 uint16_t* replyLength, void* reply);
ZT_API ZtResult CCLinkMessageTransmitResultRead(ZtUnit* unit, uint32_t module, uint16_t number, uint8_t station,
                                                uint16_t* status1, uint16_t* status2, uint16_t* status3,
                                                uint16_t* state, uint16_t* replyLength, void* reply);

#endif
