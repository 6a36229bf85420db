// The steps that the forms of OpenInitial above the compatible layer share.
#pragma once

#include "protocol/compat/open.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

void DeviceCheckTableHandOver(MainUnit& unit, const DeviceCheckInput& input, OpenInitialRecord& record);

// The quick mode starts from the CPU module's own table and reads only the entries that OpenInitial needs.
struct QuickImage {
  uint32_t KeptThrough;  // the last table whose entry is taken from the CPU module
  uint32_t LastTable;    // of the image that goes back
};
Result WorkDeviceTableLoad(MainUnit& unit, uint32_t mode, QuickImage quick);

// Reads words of a work-device table. The plain form takes them in requests within the limits, without progress.
using WorkTableRead = Result (*)(MainUnit& unit, uint32_t table, uint32_t start, std::span<uint16_t> words);
Result PlainWorkTableRead(MainUnit& unit, uint32_t table, uint32_t start, std::span<uint16_t> words);

// Takes over the capability record and the transient path, which a controller need not have.
void CapabilitiesLoad(MainUnit& unit, uint32_t cpuType, WorkTableRead read);

// In the table of support words, where the first one stands.
constexpr uint32_t FirstSupportWord = 3;
// In the table of a CPU with the encrypted session.
constexpr uint32_t SessionWorkValueAt = 2;

// Refuses a controller that would take a password in the clear, if the host has asked for that.
Result ForcedAuthenticationCheck(const MainUnit& unit);

}  // namespace ztunit
