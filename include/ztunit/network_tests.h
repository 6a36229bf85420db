#ifndef ZTUNIT_NETWORK_TESTS_H
#define ZTUNIT_NETWORK_TESTS_H

#include "ztunit/types.h"

ZT_API ZtResult NetworkTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult LoopTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ConfigurationTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult StationOrderTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult CommunicationTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                  uint32_t a6, uint32_t a7, uint32_t a8);

/* The Ethernet tests run on the module with I/O number `moduleIo` (0 to 1023) of the connected station (network 0,
   station 255) or of station 1 to 64 on network 1 to 239. */

/* Sends `length` bytes (even, 2 to 960) round the network. The answer replaces `data`, which needs room for 960 bytes,
   and `address` (16 bytes) receives the dotted address that answered. */
ZT_API ZtResult EtherTurnTest(ZtUnit* unit, int32_t moduleIo, int32_t network, int32_t station, int32_t length,
                              void* data, int32_t* replyLength, char* address);

/* Pings a dotted address, waiting 500 ms for each of `count` (1 to 32,767). */
ZT_API ZtResult EtherPingTest(ZtUnit* unit, int32_t moduleIo, int32_t network, int32_t station, const char* address,
                              int32_t count);

/* Puts out the module's error indicator. */
ZT_API ZtResult EtherPutoutErr(ZtUnit* unit, int32_t moduleIo, int32_t network, int32_t station);

ZT_API ZtResult NetworkTestXnetK(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult NetworkMonitorXnetK(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult StationMonitorXnetK(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SelectStInformationGetXnetK2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ClearErrorCountXnetK(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult ConnectionInformationGetXnetK(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ConnectionOrderInformationGetXnetK(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult IPCommunicationTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                    uint32_t a6, uint32_t a7, uint32_t a8);

#endif
