// The modes of the keyword operations, which both layers share.
#pragma once

#include <array>

#include "base/result.h"

namespace ztunit {

// As a request carries it; all zero for none.
using Keyword = std::array<uint8_t, 4>;

constexpr uint32_t KeywordKindMax = 3;

// KeywordRegist: the odd modes bring a new keyword, the even ones remove the present one.
constexpr Result KeywordRegistModeCheck(uint32_t mode) { return mode <= 3 ? Success : UNIT_E_MODE; }
constexpr bool KeywordReplaced(uint32_t mode) { return mode % 2 == 1; }

// Its two keywords, in the encoding of a layer's `make(text, shortest, keyword)`.
template <class Make>
Result RegistKeywordsMake(Make make, uint32_t mode, const char* keyword, uint32_t kind, const char* newKeyword,
                          Keyword& present, Keyword& replacement) {
  if (!KeywordReplaced(mode)) return make(keyword, 1, present);
  ZT_TRY(make(keyword, 0, present));
  if (kind > KeywordKindMax) return UNIT_E_KEYWORD_KIND;
  return make(newKeyword, 1, replacement);
}

// KeywordSetting.
constexpr uint32_t KeywordClear = 0;
constexpr uint32_t KeywordSet = 4;
constexpr Result KeywordSettingModeCheck(uint32_t mode) {
  return mode == KeywordClear || mode == KeywordSet ? Success : UNIT_E_MODE;
}

}  // namespace ztunit
