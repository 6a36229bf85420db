#include "standins/common/hex.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ztunit::standin {
namespace {

using Words = std::span<const std::string>;

// How many words of `text` a pattern's word covers; 0 for a mismatch.
size_t Covered(const std::string& word, Words text) {
  if (text.empty()) return 0;
  if (word != "serial") return word == "??" || word == text[0];
  if (text.size() >= 3 && text[0] == "10" && text[1] == "10" && text[2] == "00") return 3;
  return text.size() >= 2 && text[0] != "00" && text[1] == "00" ? 2 : 0;
}

bool WordsMatch(Words pattern, Words text) {
  for (; !pattern.empty(); pattern = pattern.subspan(1)) {
    if (pattern[0] == "...") {
      for (size_t skipped = 0; skipped <= text.size(); ++skipped) {
        if (WordsMatch(pattern.subspan(1), text.subspan(skipped))) return true;
      }
      return false;
    }
    const size_t covered = Covered(pattern[0], text);
    if (covered == 0) return false;
    text = text.subspan(covered);
  }
  return text.empty();
}

bool IsHex(std::string_view word) { return word.find_first_not_of("0123456789abcdefABCDEF") == word.npos; }

}  // namespace

std::vector<std::string> Tokens(std::string_view text) {
  constexpr std::string_view Separators = " |\n";
  std::vector<std::string> tokens;
  for (size_t at = 0; (at = text.find_first_not_of(Separators, at)) != text.npos;) {
    std::vector<std::string> item;
    if (const size_t close = text.find('\'', at + 1); text[at] == '\'' && close != text.npos) {
      for (const char character : text.substr(at + 1, close - at - 1)) item.push_back(ToHex(&character, 1));
      at = close + 1;
    } else {
      const size_t end = std::min(text.find_first_of(" |\n*", at + 1), text.size());
      std::string& word = item.emplace_back(text.substr(at, end - at));
      if (word.size() == 2 && IsHex(word)) word = {char(word[0] | 0x20), char(word[1] | 0x20)};
      at = end;
    }
    size_t repeats = 1;
    if (at < text.size() && text[at] == '*') {
      for (repeats = 0; ++at < text.size() && InRange(text[at], '0', '9');) repeats = repeats * 10 + (text[at] - '0');
    }
    while (repeats-- > 0) tokens.insert(tokens.end(), item.begin(), item.end());
  }
  return tokens;
}

ByteVector Hex(std::string_view text) {
  ByteVector bytes;
  for (const std::string& word : Tokens(text)) {
    if (word.size() % 2 != 0 || !IsHex(word)) {
      std::fprintf(stderr, "\"%s\" is not hexadecimal bytes\n", word.c_str());
      std::abort();
    }
    for (size_t at = 0; at < word.size(); at += 2) bytes.push_back(std::stoi(word.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

std::string ToHex(ByteView bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15], ' '};
  if (!text.empty()) text.pop_back();
  return text;
}

std::string Le16(uint32_t value) { return ' ' + ToHex(&value, 2) + ' '; }
std::string Le32(uint32_t value) { return ' ' + ToHex(&value, 4) + ' '; }

bool Matches(std::string_view pattern, std::string_view text) { return WordsMatch(Tokens(pattern), Tokens(text)); }

}  // namespace ztunit::standin
