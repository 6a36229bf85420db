#include "unit/keys.h"

#include <iterator>

#include "modules/registry_keys.h"
#include "platform/registry.h"

namespace ztunit {
namespace {

struct Setting {
  const char* Name;
  size_t Size;
};

// In the order of Key.
constexpr Setting Settings[] = {
    {"AccessLiteral", 14},     {"ChallengeMask", 8},        {"ChallengeOrder", 8},
    {"AnswerMask1", 16},       {"AnswerMask2", 16},         {"ExpectedReply", 16},
    {"SeriesText", 8},         {"AnswerKey", 32},           {"ModelSelector", 4},
    {"FamilySelector", 4},     {"EtherSelector", 4},        {"AESKeyTable", 512},
    {"BuiltInCredential", 32}, {"PasswordScrambleMask", 4}, {"PasswordScrambleOffset", 4},
};

}  // namespace

Result KeyStore::Get(Key key, ByteView& value) {
  static_assert(std::size(Settings) == std::tuple_size_v<decltype(values_)>);
  const Setting& setting = Settings[static_cast<size_t>(key)];
  ByteVector& kept = values_[static_cast<size_t>(key)];
  if (kept.empty()) {
    ByteVector read(setting.Size);
    size_t size = 0;
    if (platform::RegistryBinaryRead(KeyMaterialKey, setting.Name, read, size) != 0 || size != setting.Size)
      return UNIT_E_MODULE_VALUE;
    kept.swap(read);
  }
  value = kept;
  return Success;
}

Result KeyStore::Get(Key key, uint32_t& value) {
  ByteView bytes;
  ZT_TRY(Get(key, bytes));
  value = LoadU32(bytes, 0);
  return Success;
}

}  // namespace ztunit
