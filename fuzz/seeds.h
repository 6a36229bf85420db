#pragma once

#include <string>

namespace ztunit::fuzz {

// Writes each call for every kind of target: without lies over the links that reach it in turn, and with the bluntest.
void SeedsWrite(const std::string& folder);

}  // namespace ztunit::fuzz
