// The security key's part in the exchange of a request.
#pragma once

#include <string_view>

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Whether the key protects files of this name: programs, parameters and comments.
bool IsProtectedFile(std::string_view name);

// While a key session is held, adds its element to a request in FrameBuffer that names a protected file, and lengthens
// `dataLength` by it.
Result SecurityKeyAttach(MainUnit& unit, uint32_t commandOffset, uint32_t& dataLength);

// For a request refused with EndCode::SecurityKeyRequired: authenticates with the stored key, finishes the request anew
// and exchanges it through SendReceive, decryption included. A second refusal, and a refused proof of a key, are
// answered as they are.
Result SecurityKeyRetrySend(MainUnit& unit, uint32_t replyOffset);

// Refuses to create or open a protected file with a key that the controller does not have. It may exchange, so it comes
// before the command's Request is made. Without a name it checks for all files.
Result SecurityKeyFileCheck(MainUnit& unit, std::string_view name);

// Begins a key session, after ending the one held.
Result SecurityKeyAuthentication(MainUnit& unit, const void* key, uint16_t* keySession);

}  // namespace ztunit
