#include "protocol/families/keywords.h"

#include "protocol/keyword_modes.h"
#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t ShortKeyword = 1;
constexpr uint32_t LongKeyword = 2;
constexpr size_t LongKeywordSize = 32;

// Two keywords of one type; an empty one is not given.
struct KeywordPair {
  uint32_t Type = 0;
  ByteView First{};
  ByteView Second{};
};

// A long keyword consists of printable characters, shifted by 0x60.
Result KeywordCheck(uint32_t type, const char* text, ByteView& keyword) {
  keyword = BytesOf(TextOf(text));
  if (type == ShortKeyword) return InRange(keyword.size(), 1, sizeof(Keyword)) ? Success : UNIT_E_KEYWORD;
  const bool printable =
      std::all_of(keyword.begin(), keyword.end(), [](uint8_t byte) { return InRange(byte, 0x80, 0xDE); });
  return type == LongKeyword && printable && InRange(keyword.size(), 4, LongKeywordSize) ? Success : UNIT_E_KEYWORD;
}

Result ReplacementCheck(const char* first, const char* second, uint32_t given, KeywordPair& pair) {
  if (pair.Type != LongKeyword) return KeywordCheck(pair.Type, first, pair.First);
  if (given & 1) ZT_TRY(KeywordCheck(LongKeyword, first, pair.First));
  return given & 2 ? KeywordCheck(LongKeyword, second, pair.Second) : Success;
}

Result KeywordRegistCommand(MainUnit& unit, uint32_t mode, const FilePath& file, KeywordPair present,
                            const KeywordPair& replacement, uint32_t flags) {
  uint32_t presence = 0;
  if (present.Type == LongKeyword) {
    presence = (present.First.empty() ? 0 : 1) | (present.Second.empty() ? 0 : 2);
  } else {
    present = {present.Type, present.First.empty() ? present.Second : present.First};
  }

  Request request(unit, command::KeywordRegist32);
  request.U16(mode).U16(file.Drive).U8(present.Type).U8(0).U8(presence).U8(0);
  request.Field(present.First, LongKeywordSize).Field(present.Second, LongKeywordSize);
  request.U8(replacement.Type).U8(flags);
  request.Field(replacement.First, LongKeywordSize).Field(replacement.Second, LongKeywordSize);
  request.Bytes(CountedText(file.Text));
  return request.Exchange();
}

// The built-in credential is taken as it is, whatever bytes it has. A null text leaves `field` alone.
Result LoginTextTake(MainUnit& unit, const char* text, ByteSpan field) {
  if (!text) return Success;
  ByteView keyword = BytesOf(TextOf(text, LongKeywordSize));
  ByteView builtIn;
  if (unit.Keys.Get(Key::BuiltInCredential, builtIn) != Success ||
      !std::equal(keyword.begin(), keyword.end(), builtIn.begin(), builtIn.end())) {
    ZT_TRY(KeywordCheck(LongKeyword, text, keyword));
  }
  Writer(field).Field(keyword, field.size());
  return Success;
}

}  // namespace

Result KeywordRegist32Tn(MainUnit& unit, uint32_t mode, uint32_t drive, const char* name, uint32_t type,
                         uint32_t keywordType, const char* keyword1, const char* keyword2, uint32_t newKeywordType,
                         const char* keyword3, const char* keyword4, uint32_t flags) {
  if (mode > 1) return UNIT_E_MODE;
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));

  KeywordPair present{keywordType};
  if (!TextOf(keyword1).empty()) ZT_TRY(KeywordCheck(keywordType, keyword1, present.First));
  if (!TextOf(keyword2).empty()) ZT_TRY(KeywordCheck(keywordType, keyword2, present.Second));
  KeywordPair replacement{KeywordReplaced(mode) ? newKeywordType : keywordType};
  if (KeywordReplaced(mode)) ZT_TRY(ReplacementCheck(keyword3, keyword4, flags, replacement));
  return Completed(unit, KeywordRegistCommand(unit, mode, file, present, replacement, flags));
}

Result KeywordSetting32Tn(MainUnit& unit, uint32_t mode, const char* userName, const char* password) {
  ZT_TRY(KeywordSettingModeCheck(mode));
  SessionState& session = unit.Session;
  if (mode == KeywordClear) {
    session.LoginUserName = session.LoginPassword = {};
  } else {
    auto checkedName = session.LoginUserName;
    ZT_TRY(LoginTextTake(unit, userName, RecordBytes(checkedName)));
    ZT_TRY(LoginTextTake(unit, password, RecordBytes(session.LoginPassword)));
    session.LoginUserName = checkedName;
  }
  return Completed(unit, Success);
}

}  // namespace ztunit
