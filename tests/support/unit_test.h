// The fixture of the tests that drive a unit, and their small helpers. See docs/testing.md.
#pragma once

#include <gtest/gtest.h>

#include <iosfwd>

#include "support/rig.h"
#include "support/test_system.h"

namespace ztunit::test {

class UnitTest : public ::testing::Test, public Rig {
 protected:
  // Creates a unit and brings it up, which must succeed. Set `Parameter` and the controller before.
  void Start(std::string_view route = "EtherPlcTn");
  void Start(ZtFactory* factory, Link link);

  // The requests that a read of 960 words from D0 takes, which must succeed; what came before it is forgotten. It
  // shows what limits an Open has left.
  size_t RequestsOfAFullRead();

  // Fails the test for expected commands that did not come, and for every other fault that the station saw.
  void TearDown() override;
};

// The results that carry a controller's end code.
constexpr Result MainEnd(uint16_t endCode) { return ENDCODE_BASE_MAIN + endCode; }
constexpr Result CompatEnd(uint16_t endCode) { return ENDCODE_BASE_COMPAT + endCode; }

// A string object for one call: DeviceRead(Unit, Name("D0"), ...).
class Name {
 public:
  explicit Name(std::string text) : text_(std::move(text)) {}
  Name(const Name&) = delete;
  operator const ZtString*() const { return &object_; }

 private:
  std::string text_;
  ZtString object_{text_.c_str()};
};

// An array of string objects: Names({"D0", "M5"}), or Names("D", 200) for D0 to D199.
class Names {
 public:
  explicit Names(std::vector<std::string> texts);
  Names(std::initializer_list<std::string> texts) : Names(std::vector<std::string>(texts)) {}
  Names(const std::string& device, size_t count);
  Names(const Names&) = delete;
  operator const ZtString*() const { return objects_.data(); }
  int32_t Count() const { return static_cast<int32_t>(objects_.size()); }

 private:
  std::vector<std::string> texts_;
  std::vector<ZtString> objects_;
};

// Test data in which no two neighbouring stretches are alike.
ByteVector SomeBytes(size_t count);
Words SomeWords(size_t count);

// EXPECT_EQ(Sent(), Like("04 01 | a8 00 ...", "14 01 | ...")): one pattern of standin::Matches per line. Bytes and
// single texts compare with one pattern.
struct Patterns {
  Lines Each;
};
template <class... Text>
Patterns Like(const Text&... patterns) {
  return {Lines{std::string(patterns)...}};
}
inline Patterns Like(const Lines& patterns) { return {patterns}; }

bool operator==(const Lines& lines, const Patterns& patterns);
inline bool operator==(const std::string& line, const Patterns& patterns) { return Lines{line} == patterns; }
inline bool operator==(const ByteVector& bytes, const Patterns& patterns) { return ToHex(bytes) == patterns; }
void PrintTo(const Patterns& patterns, std::ostream* out);

}  // namespace ztunit::test

namespace ztunit::standin {

void PrintTo(const Lines& lines, std::ostream* out);
void PrintTo(const Destination& destination, std::ostream* out);

}  // namespace ztunit::standin
