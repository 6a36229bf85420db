// The station's side of the encrypted session.
#pragma once

#include "standins/controller/command.h"

namespace ztunit::standin {

// Checks the trailer of a request's `area`, and decrypts the data and the session value of the `command` read from it.
// Answers what is wrong, or null.
const char* RequestDecrypt(ByteView area, Command& command);

// Encrypts the data of a reply's command area and appends the trailer.
void ReplyEncrypt(ByteVector& area);

}  // namespace ztunit::standin
