// A change during RUN reaches the program on drive 0 only. A controller that boots the program from another drive
// would lose it at the next start, so the changed program is copied there.
#pragma once

#include "protocol/main/programs/access.h"

namespace ztunit {

// `grownSize` is the program's size if the change had to enlarge it, otherwise 0.
Result ProgramFileCopyStep(MainUnit& unit, const ProgramFile& program, uint32_t grownSize);

}  // namespace ztunit
