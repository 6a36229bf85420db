#include "protocol/program_file.h"

namespace ztunit {
namespace {

constexpr uint32_t HeaderLength = 64;
constexpr uint32_t SectionLengthMin = 4;
constexpr uint64_t FileSizeMax = INT32_MAX;

}  // namespace

Result StepDataCheck(int32_t size, const void* data, int32_t steps, ByteView& stepData) {
  ZT_TRY(StepCountCheck(steps));
  if (size < 1) return UNIT_E_SIZE;
  const uint32_t held = static_cast<uint32_t>(size) / StepSize;
  const uint32_t count = steps == AllSteps ? held : static_cast<uint32_t>(steps);
  if (!InRange(count, 1, held)) return UNIT_E_SIZE;
  stepData = BytesAt(data, count * StepSize);
  return Success;
}

Result StepRangeCheck(uint32_t startStep, int32_t steps, uint32_t available, uint32_t& count) {
  if (startStep >= available) return UNIT_E_PROGRAM_ARG;
  if (available > FileSizeMax / StepSize) return UNIT_E_REPLY_INVALID;
  const uint32_t remaining = available - startStep;
  count = steps == AllSteps ? remaining : static_cast<uint32_t>(steps);
  return count <= remaining ? Success : UNIT_E_SIZE;
}

Result ProgramFileSizeGet(int32_t size, int32_t reserveSteps, uint32_t& fileSize) {
  if (size < 1 || reserveSteps < 0) return UNIT_E_SIZE;
  const uint64_t total = static_cast<uint64_t>(size) + static_cast<uint64_t>(reserveSteps) * StepSize;
  if (total > FileSizeMax) return UNIT_E_SIZE;
  fileSize = static_cast<uint32_t>(total);
  return Success;
}

Result ProgramLengthGet(const FileHeaderLengths& lengths, uint32_t& length) {
  if (lengths.Header != HeaderLength || lengths.First < SectionLengthMin || lengths.Second < SectionLengthMin ||
      lengths.Steps == 0 || lengths.Used() > FileSizeMax) {
    return UNIT_E_REPLY_INVALID;
  }
  length = static_cast<uint32_t>(lengths.Used());
  return Success;
}

Result ProgramStepBytesGet(const FileHeaderLengths& lengths, uint32_t& size) {
  if (lengths.Used() > FileSizeMax) return UNIT_E_REPLY_INVALID;
  size = lengths.Steps * StepSize;
  return Success;
}

Result ProgramFreeStepsGet(const FileHeaderLengths& lengths, uint32_t fileSize, uint32_t& freeSteps) {
  if (lengths.Used() > fileSize) return UNIT_E_REPLY_INVALID;
  freeSteps = static_cast<uint32_t>((fileSize - lengths.Used()) / StepSize);
  return Success;
}

}  // namespace ztunit
