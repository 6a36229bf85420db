// Made-up key material that the simulated controller shares with the tests and the example. It opens nothing real.
#pragma once

#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace ztunit::standin {

struct KeyValue {
  const char* Name;  // of the registry value
  ByteVector Bytes;
};

std::vector<KeyValue> AllKeys();
ByteVector KeyBytes(std::string_view name);

// The 32-byte key of the keyed answer comes about only when PORT, HEADER and CPU each take their turn, in that order.
enum class KeyTurn : uint8_t { Port = 1, Header, Cpu };
void SiblingKeyMix(KeyTurn turn, uint8_t* key);

}  // namespace ztunit::standin
