#ifndef ZTUNIT_CCLINK_H
#define ZTUNIT_CCLINK_H

#include "ztunit/types.h"

ZT_API ZtResult StatusLogDataInformationReadCCLink(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult StatusLogDataReadCCLink(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult GetAccessProcedureMaxCountCCLink(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult AccessProcedureExecuteCCLink(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                             uint32_t a5, uint32_t a6);
ZT_API ZtResult AccessProcedureResultReadCCLink(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                uint32_t a5, uint32_t a6, uint32_t a7);
ZT_API ZtResult CCLinkMessageTransmitExecuteRequest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                    uint32_t a5);
ZT_API ZtResult CCLinkMessageTransmitSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                 uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9,
                                                 uint32_t a10, uint32_t a11);
ZT_API ZtResult CCLinkMessageTransmitResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9);

#endif
