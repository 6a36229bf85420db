// What the tests of the Ethernet links share.
#pragma once

#include "support/unit_test.h"

namespace ztunit::test {

class EthernetTest : public UnitTest {
 protected:
  static constexpr uint32_t Stream = 5, PerExchange = 8;

  void StartWith(uint32_t connectionType, std::string_view route) {
    Parameter.ConnectionType = connectionType;
    Start(route);
  }

  Result OpenNew(std::string_view route) {
    Create(route);
    return Open(Unit, &Parameter);
  }

  // Reads D0 into Word.
  Result Read() {
    int32_t points = 0;
    return DeviceRead(Unit, Name("D0"), 1, &points, &Word);
  }

  // The main layer's reply to Read, with 0x1234.
  static std::string ReadReply(const std::string& serial = "serial", const std::string& flags = "01") {
    return "d1 " + flags + " 07 00*16 length | 9c 00 04 00 00 00 | 04 01 " + serial + " 00 00 34 12";
  }

  // The answer to a request of the direct connection, addressed to this computer.
  static std::string DirectReply(const std::string& code, const std::string& status) {
    return "da 00 00 " + code + " " + status + " 00 c0 a8 03 64 00*4";
  }

  // The entries that the PORT module was called with since the last look, without their arguments.
  std::string Steps(std::initializer_list<std::string_view> entries = {}) {
    std::string steps;
    for (const std::string& call : Port().Calls.Take(entries)) {
      steps.append(steps.empty() ? "" : " ").append(call.substr(0, call.find(' ')));
    }
    return steps;
  }

  Lines Sends() { return Port().Calls.Take({"DataSend"}); }
  Lines Broadcasts() { return Port().Calls.Take({"BroadCastDataSend"}); }

  // DataSendReceive, with the reply in Received and its reported size in ReplyLength.
  Result Raw(const std::string& request, int32_t room) { return Relay(DataSendReceive, request, room); }

  Result Relay(decltype(DataSendReceive)& operation, const std::string& request, int32_t room) {
    const ByteVector data = Hex(request);
    ByteVector reply(room);
    ReplyLength = room;
    const Result result = operation(Unit, static_cast<int32_t>(data.size()), data.data(), &ReplyLength, reply.data());
    Received = result == Success ? ToHex(reply.data(), ReplyLength) : "";
    return result;
  }

  uint16_t Word = 0;
  int32_t ReplyLength = 0;
  std::string Received;
};

}  // namespace ztunit::test
