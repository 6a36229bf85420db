#include "support/unit_test.h"

#include <algorithm>
#include <ostream>

namespace ztunit::test {
namespace {

std::vector<std::string> Numbered(const std::string& device, size_t count) {
  std::vector<std::string> texts;
  for (size_t number = 0; number < count; ++number) texts.push_back(device + std::to_string(number));
  return texts;
}

}  // namespace

void UnitTest::Start(std::string_view route) {
  Create(route);
  EXPECT_EQ(Connected(), Success) << "starting " << route;
}

void UnitTest::Start(ZtFactory* factory, Link link) {
  Create(factory, link);
  EXPECT_EQ(Connected(), Success);
}

size_t UnitTest::RequestsOfAFullRead() {
  Forget();
  Words words(960);
  int32_t points = 0;
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 960, &points, words.data()), Success);
  return Commands().size();
}

void UnitTest::TearDown() {
  for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
}

Names::Names(std::vector<std::string> texts) : texts_(std::move(texts)) {
  for (const std::string& text : texts_) objects_.push_back({text.c_str()});
}

Names::Names(const std::string& device, size_t count) : Names(Numbered(device, count)) {}

ByteVector SomeBytes(size_t count) {
  ByteVector bytes(count);
  for (size_t at = 0; at < count; ++at) bytes[at] = static_cast<uint8_t>(at % 251 + 1 + at / 251);
  return bytes;
}

Words SomeWords(size_t count) {
  Words words(count);
  for (size_t at = 0; at < count; ++at) words[at] = static_cast<uint16_t>(0x1001 + at);
  return words;
}

bool operator==(const Lines& lines, const Patterns& patterns) {
  return std::ranges::equal(patterns.Each, lines, standin::Matches);
}

void PrintTo(const Patterns& patterns, std::ostream* out) { PrintTo(patterns.Each, out); }

}  // namespace ztunit::test

namespace ztunit::standin {

void PrintTo(const Lines& lines, std::ostream* out) {
  constexpr size_t Longest = 400;
  if (lines.empty()) *out << "nothing";
  for (const std::string& line : lines)
    *out << "\n      " << line.substr(0, Longest) << (line.size() > Longest ? "~" : "");
}

void PrintTo(const Destination& destination, std::ostream* out) { *out << destination.Text(); }

}  // namespace ztunit::standin
