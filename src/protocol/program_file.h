// The layout of a program file, and the rules for the arguments that address one. Nothing here sends anything.
//
//   header | first section | second section | step count (4) | steps of 4 bytes | room to grow
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "ztunit/program_step.h"

namespace ztunit {

constexpr uint32_t StepSize = 4;
constexpr const char* ProgramExtension = "VPG";

// As a count of steps: to the end, and from step 0 the whole file.
constexpr int32_t AllSteps = -1;

// The chain of lengths at the head of a program file. Each section begins with its own length in bytes.
struct FileHeaderLengths {
  uint16_t Header = 0;
  uint16_t First = 0;
  uint16_t Second = 0;
  uint32_t Steps = 0;

  uint32_t StepCountOffset() const { return uint32_t{Header} + First + Second; }
  uint64_t StepOffset(uint64_t step) const { return StepCountOffset() + sizeof Steps + step * StepSize; }
  uint64_t Used() const { return StepOffset(Steps); }
};

// Where a block or a step of an SFC program lies among the program's steps.
struct SfcPart {
  uint32_t Start = 0;
  uint16_t Steps = 0;
};

constexpr ProgramStepRecord StepPosition(uint32_t step) { return {PROGRAM_STEP_WHOLE, 0, 0, step}; }
constexpr bool IsWholeFile(uint32_t startStep, int32_t steps) { return startStep == 0 && steps == AllSteps; }
constexpr Result StartStepCheck(int32_t startStep) { return startStep >= 0 ? Success : UNIT_E_PROGRAM_ARG; }
constexpr Result StepCountCheck(int32_t steps) { return steps > 0 || steps == AllSteps ? Success : UNIT_E_SIZE; }

// Checks a count of steps against the host's `size` bytes and gives the bytes to write, at least one step.
Result StepDataCheck(int32_t size, const void* data, int32_t steps, ByteView& stepData);

// Checks a range against the `available` steps of a program or part and gives its length.
Result StepRangeCheck(uint32_t startStep, int32_t steps, uint32_t available, uint32_t& count);

// The size of a file for `size` bytes of program and room for `reserveSteps` more.
Result ProgramFileSizeGet(int32_t size, int32_t reserveSteps, uint32_t& fileSize);

// The bytes that a program takes up, of which the main layer's whole-file readers demand a sound head.
Result ProgramLengthGet(const FileHeaderLengths& lengths, uint32_t& length);

// The bytes of a program's steps, and the steps that its file still has room for.
Result ProgramStepBytesGet(const FileHeaderLengths& lengths, uint32_t& size);
Result ProgramFreeStepsGet(const FileHeaderLengths& lengths, uint32_t fileSize, uint32_t& freeSteps);

}  // namespace ztunit
