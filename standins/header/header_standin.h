#pragma once

#include "standins/common/call_log.h"
#include "standins/common/link.h"
#include "ztunit/siblings.h"

namespace ztunit::standin {

// What CheckPacketCRC answers for a wrong sum.
constexpr Result PacketCheckFailed = 0x01804001;
// What the entries that write a header or a footer answer for a record of a link that the stand-in does not serve, such
// as one of another medium.
constexpr Result ForeignRecord = 0x01804002;

// The object of the HEADER stand-in; common/link.h shows its frames.
struct HeaderStandin {
  Link Serves;
  CallLog Calls;  // "HeaderMakeCCLink 14 28 1 2": the data length, then the record's values in their order

  OpenParameter LastRoute{};  // the open record as the last header call showed it
  uint32_t ExtensionSize = 0;
};

// Notes the call as refused, and answers ForeignRecord.
Result Refuse(HeaderStandin& header, const char* entry);

}  // namespace ztunit::standin
