// The model read and the access code that answers it, as far as all links have them in common.
#pragma once

#include "protocol/request.h"

namespace ztunit {

constexpr uint8_t ModelReadFull = 1;  // the option with which the unit itself asks

struct ModelReport {
  std::array<char, 16> Name{};  // filled with blanks
  uint16_t CpuType = 0;
  uint16_t SecondWord = 0;
  uint16_t ParameterAreaBase = 0;
  std::array<uint8_t, 8> HandshakeValue{};

  // Only in the extended report.
  uint16_t ModelCode = 0;
  uint8_t Flags = 0;
  ByteView Words;  // lasts until the unit's next request
};

constexpr Result ModelReadOptionCheck(uint32_t option) { return option <= 1 ? Success : UNIT_E_MODEL_READ_OPTION; }

Result ModelReportRead(Reader reply, ModelReport& report);
Result ExtendedModelReportRead(Reader reply, ModelReport& report);

// Hands the host the name without its trailing blanks.
void ModelNameDeliver(const ModelReport& report, char* modelName);

// Adds the access literal's head and the code, into which `extraBits` are set, to an access-code request.
void AccessCodeWrite(CompatUnit& unit, Request& request, uint16_t extraBits);

}  // namespace ztunit
