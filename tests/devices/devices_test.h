#pragma once

#include "support/unit_test.h"

namespace ztunit::test {

class DevicesTest : public UnitTest {
 protected:
  // Lowers the limits to `bytes` and half as many words per request.
  void StartLimited(uint16_t bytes, std::string_view route = "EtherPlcTn") {
    Words& capability = Plc().Tables[WorkTables::Capability];
    capability.resize(14);
    capability[0] = 1;
    capability[1] |= 1;
    capability[3] = bytes;
    Start(route);
  }

  uint32_t Progress() {
    UnitStatus status{};
    StatusRead(Unit, &status);
    return status.Progress;
  }

  // Fills a work table from a literal.
  void TableSet(uint16_t table, const std::string& hex) {
    const ByteVector bytes = Hex(hex);
    Words& words = Plc().Tables[table];
    words.clear();
    for (size_t at = 0; at < bytes.size(); at += 2) words.push_back(LoadU16(bytes, at));
  }
};

}  // namespace ztunit::test
