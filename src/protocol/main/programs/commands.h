// The program commands that only the main layer has, one request each.
#pragma once

#include "protocol/file_names.h"
#include "protocol/units.h"

namespace ztunit {

// The bracket around replacing a running program by its temporary file. `force` is 0, or 1 to take the bracket over.
Result Command1713(MainUnit& unit, uint8_t force, const FilePath& temporary);
Result Command1714(MainUnit& unit, uint8_t value);

}  // namespace ztunit
