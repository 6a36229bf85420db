// What the tests of all links share.
#pragma once

#include "support/unit_test.h"

namespace ztunit::test {

class LinkTest : public UnitTest {
 protected:
  using Sleeps = std::vector<uint32_t>;

  Result OpenNew(std::string_view route) {
    Create(route);
    return Open(Unit, &Parameter);
  }

  // Reads D0 into Word.
  Result Read() {
    int32_t points = 0;
    return DeviceRead(Unit, Name("D0"), 1, &points, &Word);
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
