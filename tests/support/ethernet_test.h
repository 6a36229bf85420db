// What the tests of the Ethernet links share.
#pragma once

#include "support/link_test.h"

namespace ztunit::test {

class EthernetTest : public LinkTest {
 protected:
  static constexpr uint32_t Stream = 5, PerExchange = 8;

  void StartWith(uint32_t connectionType, std::string_view route) {
    Parameter.ConnectionType = connectionType;
    Start(route);
  }

  // The main layer's reply to Read, with 0x1234.
  static std::string ReadReply(const std::string& serial = "serial", const std::string& flags = "01") {
    return "d1 " + flags + " 07 00*16 length | 9c 00 04 00 00 00 | 04 01 " + serial + " 00 00 34 12";
  }

  // The answer to a request of the direct connection, addressed to this computer.
  static std::string DirectReply(const std::string& code, const std::string& status) {
    return "da 00 00 " + code + " " + status + " 00 c0 a8 03 64 00*4";
  }

  Lines Broadcasts() { return Port().Calls.Take({"BroadCastDataSend"}); }
};

}  // namespace ztunit::test
