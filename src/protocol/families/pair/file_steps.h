// The steps on a file that both systems of a pair hold under the same name.
#pragma once

#include "protocol/families/pair/systems.h"
#include "protocol/main/file_access.h"

namespace ztunit {

using PairHandles = PerSystem<FileHandle>;

// After a failure the file is open on neither system.
Result RedundantFileOpen(PairWrite& pair, uint16_t mode, const FilePath& file, PairHandles& handles);

// These two reach both systems, whatever the first one answers and in spite of a cancel.
Result RedundantFileClose(PairWrite& pair, const PairHandles& handles);
Result RedundantFileDelete(PairWrite& pair, const FilePath& file);

// Runs `work(handles)` on the open file, closes it whatever happens, and answers the first failure.
template <class Work>
Result WithOpenFiles(PairWrite& pair, uint16_t mode, const FilePath& file, Work work) {
  PairHandles handles{};
  ZT_TRY(RedundantFileOpen(pair, mode, file, handles));
  const Result result = work(handles);
  return FirstFailure(result, RedundantFileClose(pair, handles));
}

// Both get the same stamp, and 29 February stays what it is.
Result RedundantFileDateTimeSetNow(PairWrite& pair, const FilePath& file);

// Whether each system's own third support word has the bit; the unit's is only the connected system's.
Result RedundantSupportCheck(PairWrite& pair, bool (Capabilities::*supports)() const);

}  // namespace ztunit
