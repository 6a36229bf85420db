// What the fuzzer's bytes mean: a setup, then steps. A step is a call, or a lie about a reply to the call before it;
// the lies in front of the first call go to Open and OpenInitial. Any bytes are a valid input.
#pragma once

#include <cstring>
#include <vector>

#include "base/bytes.h"

namespace ztunit::fuzz {

// The numbers pick from their tables modulo the table's length. All zeros is the usual case.
struct Setup {
  enum Flag : uint8_t {
    Encrypted = 1,
    Locked = 2,
    Stopped = 4,
    SplitsFrames = 8,
    AsksLittle = 16,
    PointTables = 32,
    DirectHeld = 64,
    OtherSpeed = 128
  };

  static constexpr uint8_t WritesToPair = 0x80;  // the last of the habits

  uint8_t Route = 0;
  uint8_t Flags = 0;
  uint8_t Habits = 0;  // a bit for each of the settings that a host may make first
  uint8_t ConnectionType = 0;
  uint8_t Destination = 0;
  uint8_t Model = 0;
  uint8_t TargetType = 0;
  uint8_t FrameSerial = 0;
  uint8_t CheckOption = 0;
  uint8_t RelayModel = 0;
  uint16_t Unsupported = 0;  // the bits that each of the support words lacks
};

// Beyond any frame buffer.
constexpr size_t ReplySizeMax = 4400;

enum class Action : uint8_t { Call, Put8, Put16, Put32, Add16, Fill, Resize, EndCode };

struct Step {
  enum Flag : uint8_t {
    ActionBits = 7,
    FromEnd = 8,    // the position counts backwards
    Lasting = 16,   // also for every later reply to the same command
    InFrame = 32,   // changes the whole frame, after its encryption...
    Unsealed = 64,  // ...and after its sum
    Always = 128,   // also for every later reply at all
  };

  Action What() const { return static_cast<Action>(Flags & ActionBits); }

  uint8_t Flags = 0;
  uint8_t Reply = 0;      // counted from the start of the call
  uint16_t Position = 0;  // or the number of the call, or the new size
  uint32_t Value = 0;
};

struct Input {
  static constexpr size_t StepsMax = 32;

  static Input Of(ByteView bytes) {
    Input input;
    if (bytes.size() < sizeof(Setup)) return input;
    std::memcpy(&input.Start, bytes.data(), sizeof(Setup));
    for (size_t at = sizeof(Setup); Holds(bytes, at, sizeof(Step)) && input.Steps.size() < StepsMax;
         at += sizeof(Step)) {
      std::memcpy(&input.Steps.emplace_back(), &bytes[at], sizeof(Step));
    }
    return input;
  }

  ByteVector Bytes() const {
    ByteVector bytes;
    Append(bytes, RecordBytes(Start));
    for (const Step& step : Steps) Append(bytes, RecordBytes(step));
    return bytes;
  }

  Setup Start;
  std::vector<Step> Steps;
};

}  // namespace ztunit::fuzz
