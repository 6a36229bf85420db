#include "platform/random.h"

#include <sys/random.h>

#include <cerrno>

namespace ztunit::platform {

bool SystemRandomFill(ByteSpan data) {
  while (!data.empty()) {
    const ssize_t filled = getrandom(data.data(), data.size(), 0);
    if (filled < 0 && errno != EINTR) return false;
    if (filled > 0) data = data.subspan(filled);
  }
  return true;
}

}  // namespace ztunit::platform
