// Drive keywords of up to six decimal digits.
#include "protocol/file_names.h"
#include "protocol/keyword_modes.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr size_t DigitCountMax = 6;

// A byte that says "set", then the digits in BCD, left-aligned in a little-endian number of three bytes.
Result KeywordMake(const char* text, size_t shortest, Keyword& keyword) {
  const std::string_view digits = TextOf(text);
  if (!InRange(digits.size(), shortest, DigitCountMax)) return UNIT_E_KEYWORD;
  uint32_t value = 1;
  uint32_t shift = 32;
  for (const char digit : digits) {
    if (!InRange(digit, '0', '9')) return UNIT_E_KEYWORD;
    shift -= 4;
    value |= static_cast<uint32_t>(digit - '0') << shift;
  }
  StoreU32(keyword, 0, value);
  return Success;
}

Result KeywordRegistSend(CompatUnit& unit, uint32_t mode, uint32_t drive, const Keyword& present, uint32_t kind,
                         const Keyword& replacement) {
  Request request(unit, command::KeywordRegist);
  request.U16(mode).U16(drive).Put(present);
  if (KeywordReplaced(mode)) request.U8(kind).U8(0).Put(replacement);
  return request.Exchange();
}

}  // namespace

Result CompatUnit::KeywordRegist(uint32_t mode, uint32_t drive, const char* keyword, uint32_t kind,
                                 const char* newKeyword) {
  ZT_TRY(KeywordRegistModeCheck(mode));
  ZT_TRY(DriveCheck(drive));
  Keyword present{};
  Keyword replacement{};
  ZT_TRY(RegistKeywordsMake(KeywordMake, mode, keyword, kind, newKeyword, present, replacement));
  ZT_TRY(KeywordRegistSend(*this, mode, drive, present, kind, replacement));
  DriveKeyword[drive] = replacement;
  return Completed(*this, Success);
}

Result CompatUnit::KeywordSetting(uint32_t mode, uint32_t drive, const char* keyword) {
  ZT_TRY(KeywordSettingModeCheck(mode));
  ZT_TRY(DriveCheck(drive));
  Keyword given{};
  if (mode == KeywordSet) ZT_TRY(KeywordMake(keyword, 1, given));
  DriveKeyword[drive] = given;
  return Completed(*this, Success);
}

}  // namespace ztunit
