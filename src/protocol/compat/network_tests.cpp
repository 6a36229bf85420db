// The tests that a network module runs on request. The main layer sends the same commands, in the place of its header
// kind.
#include "protocol/compat/network_tests.h"

#include <algorithm>

#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint8_t TestHeaderKind = 2;

Result TestOffsetsGet(CompatUnit& unit, CommandOffsets& offsets) { return unit.NetworkTestOffsetsGet(offsets); }

// A test command has its first argument where the others have their template's last word.
class TestRequest : public Request {
 public:
  TestRequest(CompatUnit& unit, Command command, uint32_t argument)
      : Request(unit, command, TestOffsetsGet), unit_(unit) {
    Resize(field::Extension).U16(argument);
  }

  // The answer is as long as the word in front of the reply's command area says.
  Result Fetch(uint32_t* length, void* data) {
    ZT_TRY(Exchange([this](const RequestArea& area, uint32_t& frameLength) {
      return unit_.FrameFinishNetworkTest(TestHeaderKind, area, frameLength);
    }));
    const uint32_t stated = Reader(unit_.FrameBuffer, ReplyOffset() - 2).U16();
    Reader reply = Reply();
    const ByteView answer = reply.Bytes(stated - field::Data);
    ZT_TRY(reply.Check());
    AnswerDeliver(answer, length, data);
    return Success;
  }

 private:
  CompatUnit& unit_;
};

Result ChannelTest(CompatUnit& unit, Command command, uint32_t channel, int32_t station, uint32_t* length, void* data) {
  ZT_TRY(ConnectedCpuCheck(unit));
  ZT_TRY(ChannelCheck(channel));
  if (!InRange(station, 0, 64)) return UNIT_E_TEST_STATION;

  const RouteScope route(unit);
  ZT_TRY(unit.NetworkEnableCheck(channel, unit.Target.NetworkNumber, unit.Target.StationNumber));
  return Completed(unit, TestRequest(unit, command, station).Fetch(length, data));
}

}  // namespace

Result ConnectedCpuCheck(const CompatUnit& unit) {
  ZT_TRY(unit.OpenCheck());
  return unit.Target.IsConnectedStation() && CpuIoNumberCheck(unit.Target.ModuleIoNumber) ? Success
                                                                                          : UNIT_E_NOT_SUPPORTED;
}

void AnswerDeliver(ByteView answer, uint32_t* length, void* data) {
  *length = static_cast<uint32_t>(answer.size());
  if (data != nullptr) std::copy(answer.begin(), answer.end(), static_cast<uint8_t*>(data));
}

Result CompatUnit::LoopTest(uint32_t channel, int32_t station, uint32_t* length, void* data) {
  return ChannelTest(*this, command::LoopTest, channel, station, length, data);
}

Result CompatUnit::ConfigurationTest(uint32_t channel, int32_t station, uint32_t* length, void* data) {
  return ChannelTest(*this, command::ConfigurationTest, channel, station, length, data);
}

Result CompatUnit::StationOrderTest(uint32_t channel, int32_t station, uint32_t* length, void* data) {
  return ChannelTest(*this, command::StationOrderTest, channel, station, length, data);
}

Result CommunicationTestBody(CompatUnit& unit, int32_t network, uint32_t station, int32_t length, const void* data,
                             int32_t value, int32_t time, uint32_t* receivedLength, void* received) {
  if (!InRange(length, 0, 900)) return UNIT_E_SIZE;
  if (!InRange(value, 0, 0xFFFF)) return UNIT_E_TEST_VALUE;

  const RouteScope route(unit);
  unit.Target.NetworkNumber = static_cast<uint8_t>(network);
  unit.Target.StationNumber = network != 0 && station == 0 ? station::Control : static_cast<uint8_t>(station);
  TestRequest request(unit, command::CommunicationTest, value);
  request.U32(TestTimeScale(time)).U16(length).Bytes(BytesAt(data, length));
  return Completed(unit, request.Fetch(receivedLength, received));
}

Result CompatUnit::CommunicationTest(int32_t network, uint32_t station, int32_t length, const void* data, int32_t value,
                                     int32_t time, uint32_t* receivedLength, void* received) {
  ZT_TRY(ConnectedCpuCheck(*this));
  return CommunicationTestBody(*this, network, station, length, data, value, time, receivedLength, received);
}

}  // namespace ztunit
