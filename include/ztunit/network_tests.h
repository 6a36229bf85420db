/* Tests and monitors of the networks that a controller is attached to. A `channel`, 1 to 4, is one of the station's
   network modules. Where a module answers with data of its own length, `data` needs room for a whole frame (4,224
   bytes); a null `data` asks for the length alone. */
#ifndef ZTUNIT_NETWORK_TESTS_H
#define ZTUNIT_NETWORK_TESTS_H

#include "ztunit/types.h"

/* Whom the link tests address. */
enum { ZT_LINK_TEST_ALL = 0, ZT_LINK_TEST_STATIONS = 1, ZT_LINK_TEST_GROUPS = 2 };

/* Drives a module's test relays for 100 ms. `station` is 1 to 64 or 255 (the own), or a group from 129 on; `subMode`,
   0 to 2, chooses the test. */
ZT_API ZtResult NetworkTest(ZtUnit* unit, uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode);

/* Tests that a module of the connected station runs, for `station` 0 to 64. `length` receives a count of bytes. */
ZT_API ZtResult LoopTest(ZtUnit* unit, uint32_t channel, int32_t station, uint32_t* length, void* data);
ZT_API ZtResult ConfigurationTest(ZtUnit* unit, uint32_t channel, int32_t station, uint32_t* length, void* data);
ZT_API ZtResult StationOrderTest(ZtUnit* unit, uint32_t channel, int32_t station, uint32_t* length, void* data);

/* Sends up to 900 bytes to a station and back. `value` is 0 to 65,535; `time` goes out multiplied by 10. */
ZT_API ZtResult CommunicationTest(ZtUnit* unit, int32_t network, uint32_t station, int32_t length, const void* data,
                                  int32_t value, int32_t time, uint32_t* receivedLength, void* received);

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

/* The link test of an XnetK module, for `count` stations (1 to 120, or 255 for the own) or groups (129 to 160). */
ZT_API ZtResult NetworkTestXnetK(ZtUnit* unit, uint32_t channel, uint32_t mode, const uint32_t* stations, int32_t count,
                                 uint32_t subMode);

/* The state of an XnetK network, or of one station on it, as the connected station's module reports it. */
ZT_API ZtResult NetworkMonitorXnetK(ZtUnit* unit, uint32_t channel, uint32_t* length, void* data);
ZT_API ZtResult StationMonitorXnetK(ZtUnit* unit, uint32_t channel, uint32_t station, uint32_t* length, void* data);

/* How the stations are connected: 750 bytes, in the second form 512 bytes of station order, then the module's data.
   `hasOrder` receives 0, and the order is all zero, when the module does not know it. */
ZT_API ZtResult ConnectionInformationGetXnetK(ZtUnit* unit, uint32_t channel, uint32_t* length, void* data);
ZT_API ZtResult ConnectionOrderInformationGetXnetK(ZtUnit* unit, uint32_t channel, uint32_t* length, void* data,
                                                   uint32_t* hasOrder);

/* Clears the error counters that `selection` names to the module. */
ZT_API ZtResult ClearErrorCountXnetK(ZtUnit* unit, uint32_t channel, uint32_t selection);

/* No route serves this. */
ZT_API ZtResult SelectStInformationGetXnetK2(ZtUnit* unit, uintptr_t channel, uintptr_t station, uintptr_t length,
                                             uintptr_t data);

/* Sends a block of 100 bytes between two dotted addresses over a CCIEF network; the last two numbers of `destination`
   are its network and station. `module` is 0 to 64, `value` 0 to 65,535; `time` goes out multiplied by 10. */
ZT_API ZtResult IPCommunicationTest(ZtUnit* unit, uint32_t module, const char* source, const char* destination,
                                    const void* block, uint32_t value, int32_t time, uint32_t* length, void* data);

#endif
