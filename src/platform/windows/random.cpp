#include "platform/random.h"

#include <windows.h>
// Needs the types of windows.h.
#include <bcrypt.h>

namespace ztunit::platform {

bool SystemRandomFill(ByteSpan data) {
  return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, data.data(), data.size(), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

}  // namespace ztunit::platform
