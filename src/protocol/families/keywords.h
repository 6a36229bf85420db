// The long keywords of T-series targets.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result KeywordRegist32Tn(MainUnit& unit, uint32_t mode, uint32_t drive, const char* name, uint32_t type,
                         uint32_t keywordType, const char* keyword1, const char* keyword2, uint32_t newKeywordType,
                         const char* keyword3, const char* keyword4, uint32_t flags);
Result KeywordSetting32Tn(MainUnit& unit, uint32_t mode, const char* userName, const char* password);

}  // namespace ztunit
