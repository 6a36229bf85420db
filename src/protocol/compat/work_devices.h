// Reading and writing the work-device tables. Positions are in words, and data is whole words.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"
#include "protocol/work_tables.h"
#include "ztunit/cpu_records.h"

namespace ztunit {

// Checks a range against the CPU module's tables and sends nothing. Once the start is known to be good, `remaining`
// receives the words from there to the table's end. A table that the controller lacks is UNIT_E_CPU_FUNCTION.
Result WorkDeviceTableReadCall(CompatUnit& unit, int32_t table, int32_t start, int32_t count, uint32_t& remaining);

// The CPU module's answers: where a word of a table lies, and how many words the table has.
Result WorkDeviceLocate(CompatUnit& unit, uint32_t table, uint32_t start, BatchDeviceDescriptor& first);
Result WorkDeviceLengthGet(CompatUnit& unit, uint32_t table, uint32_t& words);

// One request, without progress. The table must exist; the range is the controller's to check.
Result WorkDeviceDataRead(CompatUnit& unit, uint32_t table, uint32_t start, ByteSpan data);

// In pieces, with progress. `size`, when given, grows by the bytes of each piece.
Result WorkDeviceDataReadLoop(CompatUnit& unit, uint32_t table, uint32_t start, ByteSpan data,
                              uint32_t* size = nullptr);

// Writes into a table: with one request, or in pieces of `limit` words with progress.
Result RunWriteSend(CompatUnit& unit, uint32_t table, uint32_t start, ByteView data);
Result RunWriteSendLoop(CompatUnit& unit, uint32_t table, uint32_t start, ByteView data, uint32_t limit);

// A whole table, as long as the CPU module says or its first `wordMax` words, in pieces and without progress.
Result WorkTableLoad(CompatUnit& unit, uint32_t table, uint32_t wordMax, ByteVector& data);

// Reads the SFC debug area in pieces, without progress.
Result SfcDebugStatusGet(CompatUnit& unit, uint32_t start, ByteSpan data);

}  // namespace ztunit
