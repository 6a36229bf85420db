/* What only the routes through a board in the computer can do. */
#ifndef ZTUNIT_BOARDS_H
#define ZTUNIT_BOARDS_H

#include "ztunit/types.h"

/* Send `count` words to the unit's target, with and without waiting for its acknowledgement. The Xnet and Xnetp boards
   pass `value` and `channel` on to the HEADER module. On an Xnetk board `channel` is 1 to 8, and the call waits for as
   long as another unit, of any process, is sending on it. */
ZT_API ZtResult VnYSendExist(ZtUnit* unit, uint32_t value, uint32_t channel, int32_t count, const uint16_t* words);
ZT_API ZtResult VnYSendNone(ZtUnit* unit, uint32_t value, uint32_t channel, int32_t count, const uint16_t* words);

/* The state of a Vxs board, for a unit opened to a CPU of the own station. `data` receives so many bytes: */
#define ZT_BOARD_LED_SIZE 22
#define ZT_BOARD_VERSION_SIZE 32
#define ZT_BOARD_SWITCH_SIZE 4
ZT_API ZtResult LEDRead(ZtUnit* unit, void* data);
ZT_API ZtResult VersionRead(ZtUnit* unit, void* data);
ZT_API ZtResult SwitchInformationRead(ZtUnit* unit, void* data);

/* Likewise its 64 KiB of buffer memory: `count` words from an even byte address. The driver works on `words` itself. */
ZT_API ZtResult BufferRead(ZtUnit* unit, uint32_t address, int32_t count, uint16_t* words);
ZT_API ZtResult BufferWrite(ZtUnit* unit, uint32_t address, int32_t count, const uint16_t* words);

/* No route serves these. */
ZT_API ZtResult VnYRecv(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth,
                        uintptr_t fifth, uintptr_t sixth);
ZT_API ZtResult BoardNumberRead(ZtUnit* unit, uintptr_t first);
ZT_API ZtResult BoardReset(ZtUnit* unit);
ZT_API ZtResult ModeSetting(ZtUnit* unit, uintptr_t first, uintptr_t second);
ZT_API ZtResult BoardModeRead(ZtUnit* unit, uintptr_t first, uintptr_t second);
ZT_API ZtResult BoardModeWrite(ZtUnit* unit, uintptr_t first, uintptr_t second);
ZT_API ZtResult CCBufferRead(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth,
                             uintptr_t fifth);
ZT_API ZtResult CCBufferWrite(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth,
                              uintptr_t fifth);
ZT_API ZtResult WaitBoardEvent(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third, uintptr_t fourth);
ZT_API ZtResult BoardParameterRead(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third);
ZT_API ZtResult BoardParameterWrite(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third);

#endif
