#pragma once

#include "base/result.h"
#include "ztunit/program_step.h"

namespace ztunit {

constexpr uint32_t SfcBlockCount = 320;
constexpr uint32_t SfcStepCount = 512;

// Checks a position in a program. The members that its kind does not use must be 0.
constexpr Result ConditionCheck(const ProgramStepRecord& record) {
  constexpr uint32_t LastStartStep = 0x3FFFFFFF;
  const bool namesStep = record.Kind == PROGRAM_STEP_SFC_STEP;
  const bool namesBlock = namesStep || record.Kind == PROGRAM_STEP_BLOCK;
  if (!namesBlock && record.Kind != PROGRAM_STEP_WHOLE) return UNIT_E_SFC_KIND;
  if (record.Block >= (namesBlock ? SfcBlockCount : 1)) return UNIT_E_SFC_BLOCK;
  if (record.Step >= (namesStep ? SfcStepCount : 1)) return UNIT_E_SFC_STEP;
  return record.StartStep <= LastStartStep ? Success : UNIT_E_SFC_VALUE;
}

}  // namespace ztunit
