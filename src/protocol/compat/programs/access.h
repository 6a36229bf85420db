// The compatible layer's way with a program file.
#pragma once

#include "protocol/compat/file_access.h"
#include "protocol/compat/programs/steps.h"

namespace ztunit {

// The checks of FileLocate alone, for the operations that check more before they search.
inline Result ProgramNameCheck(uint32_t drive, const char* name, LocatedFile& file) {
  return FileAddressMake(drive, name, ProgramExtension, file);
}

// Searches the file and runs `work(lengths)` under its lock.
template <class Work>
Result WithProgram(CompatUnit& unit, LocatedFile& file, Work work) {
  ZT_TRY(FileSearch(unit, file));
  return WithFileLock(unit, file, [&] {
    FileHeaderLengths lengths;
    ZT_TRY(ProgramSizeGet(unit, file, lengths));
    return work(lengths);
  });
}

}  // namespace ztunit
