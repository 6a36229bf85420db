#pragma once

#include <string_view>

#include "base/result.h"
#include "crypto/sha256.h"

namespace ztunit {

// A user name as requests carry it, filled with zeros.
using UserNameField = std::array<uint8_t, 40>;

// A longer name is cut.
UserNameField UserNameFieldMake(std::string_view name);

// What the controller keeps of a password, which has 8 to 32 characters.
Result PasswordDigestMake(std::string_view password, Digest& digest);

}  // namespace ztunit
