#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result FTPTransferTestTn(MainUnit& unit, uint32_t kind, const char* text1, const char* text2, const char* text3,
                         const char* text4, uint32_t option);
Result FTPTransferErrorClearTn(MainUnit& unit);

}  // namespace ztunit
