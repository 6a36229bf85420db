#ifndef ZTUNIT_BOARDS_H
#define ZTUNIT_BOARDS_H

#include "ztunit/types.h"

ZT_API ZtResult VnYSendExist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult VnYSendNone(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult LEDRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult VnYRecv(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5, uint32_t a6);
ZT_API ZtResult VersionRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult BoardNumberRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult BoardReset(ZtUnit* unit);
ZT_API ZtResult ModeSetting(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult BoardModeRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult BoardModeWrite(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SwitchInformationRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult CCBufferRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult CCBufferWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult WaitBoardEvent(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult BoardParameterRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BoardParameterWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BufferRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BufferWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);

#endif
