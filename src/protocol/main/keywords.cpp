// File keywords of up to four letters and digits.
#include "protocol/keyword_modes.h"
#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The one keyword that KeywordSetting takes although no file can be given it.
constexpr std::string_view AllOnes = "\xFF\xFF\xFF\xFF";

// Digits and letters, shifted by 0x60.
bool KeywordByte(uint8_t byte) {
  return InRange(byte, 0x90, 0x99) || InRange(byte, 0xA1, 0xBA) || InRange(byte, 0xC1, 0xDA);
}

Result KeywordMake(const char* text, size_t shortest, Keyword& keyword) {
  const ByteView bytes = BytesOf(TextOf(text));
  if (!InRange(bytes.size(), shortest, keyword.size()) || !std::all_of(bytes.begin(), bytes.end(), KeywordByte)) {
    return UNIT_E_KEYWORD;
  }
  Writer(keyword).Field(bytes, keyword.size());
  return Success;
}

Result FileCommand182B(MainUnit& unit, uint32_t mode, const FilePath& file, const Keyword& present, uint32_t kind,
                       const Keyword& replacement) {
  Request request(unit, command::KeywordRegist2);
  request.U16(mode).U16(file.Drive).Put(present).U8(KeywordReplaced(mode) ? kind : 0).U8(0).Put(replacement);
  request.Bytes(CountedText(file.Text));
  return request.Exchange();
}

}  // namespace

Result MainUnit::KeywordRegist2(uint32_t mode, uint32_t drive, const char* name, uint32_t type, const char* keyword,
                                uint32_t kind, const char* newKeyword) {
  ZT_TRY(KeywordRegistModeCheck(mode));
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  Keyword present{};
  Keyword replacement{};
  ZT_TRY(RegistKeywordsMake(KeywordMake, mode, keyword, kind, newKeyword, present, replacement));
  ZT_TRY(FileCommand182B(*this, mode, file, present, kind, replacement));
  DriveKeyword[drive] = replacement;
  return Completed(*this, Success);
}

Result MainUnit::KeywordSetting(uint32_t mode, uint32_t drive, const char* keyword) {
  ZT_TRY(KeywordSettingModeCheck(mode));
  ZT_TRY(DriveCheck(drive));
  Keyword given{};
  if (mode == KeywordSet && TextOf(keyword) == AllOnes) {
    given.fill(0xFF);
  } else if (mode == KeywordSet) {
    ZT_TRY(KeywordMake(keyword, 1, given));
  }
  DriveKeyword[drive] = given;

  // Only the routes that have long keywords serve this.
  KeywordSetting32(KeywordClear, nullptr, nullptr);
  return Completed(*this, Success);
}

}  // namespace ztunit
