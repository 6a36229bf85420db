// Most reads have no argument for the room in their buffer: the host asks for the size with a null buffer, and calls
// again with that much memory. By then the controller may have more. So the unit keeps the size that it has answered,
// and if the same read follows at once, delivers no more than that.
#pragma once

#include <algorithm>
#include <string_view>

#include "crypto/crc.h"
#include "unit/unit.h"

namespace ztunit {

// The operations whose size the controller dictates. Their bodies make the unit's RoomCheck before they fill a buffer.
constexpr bool IsSizedRead(std::string_view operation) {
  constexpr std::string_view Reads[] = {"FileRead",
                                        "FileRead2",
                                        "GetFileReadData",
                                        "CommonHeaderRead",
                                        "BreakdownHistoryRead",
                                        "SystemLogDataRead",
                                        "ParameterRead",
                                        "ParameterRead2",
                                        "ParameterBlockRead",
                                        "DeviceCommentRead",
                                        "DeviceInitialRead",
                                        "ProgramRead",
                                        "SfcProgramRead",
                                        "SfcProgramReadEx",
                                        "ProgramListDataRead",
                                        "TraceDataRead",
                                        "TraceDataRead2",
                                        "TraceResultRead",
                                        "TraceResultRead2",
                                        "SfcTraceDataRead",
                                        "SfcTraceResultRead",
                                        "SamplingTraceDataRead",
                                        "SamplingTraceResultRead",
                                        "ProgramTraceDataRead",
                                        "ProgramTraceResultRead",
                                        "StatusLatchTraceDataRead",
                                        "StatusLatchTraceResultRead"};
  return std::find(std::begin(Reads), std::end(Reads), operation) != std::end(Reads);
}

// One call of such an operation.
class SizedRead {
 public:
  template <class... Arguments>
  explicit SizedRead(std::string_view operation, Arguments... arguments) {
    // FileRead2 is the size query of GetFileReadData.
    subject_ = CrcCalc(BytesOf(operation == "GetFileReadData" ? "FileRead2" : operation));
    (Take(arguments), ...);
  }

  template <class Read>
  Result Run(ZTCommunicationUNIT& unit, Read read) const {
    const bool bound = buffer_ != nullptr && unit.SizeAnswered && unit.SizeAnswered->Subject == subject_;
    const uint32_t room = unit.ReadRoom = bound ? unit.SizeAnswered->Size : UINT32_MAX;
    const Result result = read();
    unit.ReadRoom = UINT32_MAX;

    // A read that is refused for want of room has answered the size anew.
    const bool answered = buffer_ == nullptr ? result == Success : bound && result == UNIT_E_SIZE && *size_ > room;
    unit.SizeAnswered.reset();
    if (answered && size_ != nullptr) unit.SizeAnswered = {subject_, *size_};
    return result;
  }

 private:
  void Take(uint32_t* size) { size_ = size; }
  void Take(void* buffer) { buffer_ = buffer; }
  void Take(const char* name) { subject_ = CrcUpdate(subject_, BytesOf(name != nullptr ? name : "")); }
  template <class Value>
  void Take(Value value) {
    subject_ = CrcUpdate(subject_, RecordBytes(value));
  }

  uint32_t subject_ = 0;  // a check value of the operation and of the arguments that say what to read
  uint32_t* size_ = nullptr;
  void* buffer_ = nullptr;
};

}  // namespace ztunit
