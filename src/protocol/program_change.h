// What a write during RUN changes, as every form of those operations takes it. Nothing here sends anything.
#pragma once

#include <span>

#include "protocol/program_file.h"
#include "protocol/writer.h"
#include "ztunit/run_writes.h"

namespace ztunit {

// Every staging table keeps this many words for the controller, in front of what the unit writes.
constexpr uint32_t StagingStart = 13;

// The first word of the block table on a controller that takes block writes.
constexpr uint16_t BlockRunWriteMarker = 0x0A57;

// A controller runs its programs from drive 0.
constexpr Result RunningDriveCheck(uint32_t drive) { return drive == 0 ? Success : UNIT_E_DRIVE; }

// The mode of an operation on a running controller is 1, or 3 to insist where 1 gives up.
constexpr uint32_t ForceMode = 3;
constexpr Result ForceModeCheck(uint32_t mode) { return mode == 1 || mode == ForceMode ? Success : UNIT_E_MODE; }

// The two top bits of an address say what it is; 0 is a step number.
constexpr uint32_t AddressKind(uint32_t address) { return address >> 30; }

// A step number must lie within the program. The other kinds are the controller's to check.
constexpr Result AddressCheck(uint32_t address, uint32_t programSteps) {
  return AddressKind(address) != 0 || address < programSteps ? Success : UNIT_E_PROGRAM_ARG;
}

// One run of steps replaced by another.
struct StepChange {
  static constexpr uint32_t StepsMax = 512;

  ProgramStepRecord Position;
  const void* OldData;
  uint32_t OldSteps;
  const void* NewData;
  uint32_t NewSteps;
  uint32_t Base;

  Result Check() const { return OldSteps <= StepsMax && NewSteps <= StepsMax ? Success : UNIT_E_SIZE; }

  // The change may begin at the part's end, and take the step behind it along.
  Result CheckWithin(const SfcPart& part) const;

  // Writes the change without its data, as the command that makes it effective has it.
  void Put(Writer& writer) const { writer.Put(Position).U32(Base).U16(OldSteps).U16(NewSteps); }

  // Once Check has passed.
  ByteView Old() const { return BytesAt(OldData, OldSteps * StepSize); }
  ByteView New() const { return BytesAt(NewData, NewSteps * StepSize); }
};

// Scattered single changes, in the controller's own format.
struct RandomChanges {
  static constexpr int32_t CountMax = 32;
  static constexpr uint32_t EntrySize = 22;

  int32_t Count;
  const void* Entries;

  Result Check() const { return InRange(Count, 1, CountMax) ? Success : UNIT_E_SIZE; }
  ByteView Bytes() const { return BytesAt(Entries, Count * EntrySize); }
};

// Changes that take effect together, with their totals. Only BlockChangesCheck fills one.
struct BlockChanges {
  static constexpr uint32_t ShortEntrySize = 18;
  static constexpr uint32_t LongEntrySize = 20;

  std::span<const RunWriteBlock> Blocks;
  uint32_t OldSteps = 0;
  uint32_t NewSteps = 0;

  // Writes one entry for each block, then all old data, then all new data.
  void Put(Writer& writer, uint32_t entrySize) const;
};

// Checks each block's address against the program, and its lengths and both totals against `stepsMax`.
Result BlockChangesCheck(std::span<const RunWriteBlock> blocks, uint32_t programSteps, uint32_t stepsMax,
                         BlockChanges& changes);

// The signal states that a host may send along with a change.
struct Signals {
  uint32_t Words = 0;
  const void* Data = nullptr;
  uint32_t Flag = 0;
  uint32_t Bits = 0;  // of whole-file writes

  // Whether the host's signal mode and flag ask for them to be sent.
  Result Wanted(uint32_t signalMode, bool& wanted) const;

  // Once Wanted has passed.
  ByteView Bytes() const { return BytesAt(Data, Data != nullptr ? size_t{Words} * 2 : 0); }
};

}  // namespace ztunit
