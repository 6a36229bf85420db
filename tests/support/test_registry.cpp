#include "support/test_registry.h"

namespace ztunit::test {

void TestRegistry::SetNumber(const std::string& key, const std::string& name, uint32_t number) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&number);
  Set(key, name, Type::Number, {bytes, bytes + sizeof number});
}

void TestRegistry::SetText(const std::string& key, const std::string& name, const std::string& text) {
  Set(key, name, Type::Text, {text.c_str(), text.c_str() + text.size() + 1});
}

void TestRegistry::SetBinary(const std::string& key, const std::string& name, const std::vector<uint8_t>& data) {
  Set(key, name, Type::Binary, data);
}

}  // namespace ztunit::test
