#pragma once

#include <cstdint>
#include <map>

#include "base/bytes.h"

namespace ztunit::standin {

// A program file with a 64-byte header, sections of 6 and 4 bytes, the step count, the steps, and `room` more bytes.
// `headerBlocks` follow the header's length.
constexpr uint32_t FirstStepOffset = 78;
ByteVector ProgramImage(ByteView steps, size_t room = 0, ByteView headerBlocks = {});

struct ProgramState {
  struct Part {
    uint32_t Start = 0;
    uint16_t Steps = 0;
  };
  // The SFC blocks of every program, by their numbers. A step of a block stands for the whole block.
  std::map<uint16_t, Part> Blocks;

  // The number of the program on drive 0 whose change has begun; 0 for none.
  uint16_t Changing = 0;
};

}  // namespace ztunit::standin
