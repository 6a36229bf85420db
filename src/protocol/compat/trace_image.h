// A trace file is a header, the settings, and room for the records that they ask for. The host's image has the first
// two, each beginning with its 16-bit length; these functions work out the size of the whole file. An image that ends
// before a field they need is UNIT_E_SIZE.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

using TraceFileSize = Result (*)(CompatUnit& unit, ByteView image, uint32_t& size);

// The compatible layer's files: program and sampling traces, status-latch traces, SFC traces.
Result CompatSamplingFileSize(CompatUnit& unit, ByteView image, uint32_t& size);
Result CompatLatchFileSize(CompatUnit& unit, ByteView image, uint32_t& size);
Result CompatSfcFileSize(CompatUnit& unit, ByteView image, uint32_t& size);

// The main layer's, whose image must also hold its settings whole.
Result SamplingFileSize(CompatUnit& unit, ByteView image, uint32_t& size);
Result LatchFileSize(CompatUnit& unit, ByteView image, uint32_t& size);
Result SfcFileSize(CompatUnit& unit, ByteView image, uint32_t& size);

}  // namespace ztunit
