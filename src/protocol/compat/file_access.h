// The compatible layer's way with a file: find it, lock it, move it in pieces, stamp it, release it.
#pragma once

#include "protocol/compat/file_commands.h"

namespace ztunit {

// Checks the drive, then FileNameCheck; FileLocate goes on with FileSearch.
Result FileAddressMake(uint32_t drive, const char* name, const char* extension, LocatedFile& file);
Result FileLocate(CompatUnit& unit, uint32_t drive, const char* name, const char* extension, LocatedFile& file);

// Runs `work` under the file's lock, which is released whatever happens, and answers the first failure.
template <class Work>
Result WithFileLock(CompatUnit& unit, const LocatedFile& file, Work work) {
  ZT_TRY(FileLock(unit, LockMode::Lock, file));
  const Result result = work();
  return FirstFailure(result, FileLock(unit, LockMode::Release, file));
}

// On a locked file: transfers in pieces, with progress, and the stamp with the local time.
Result FileDataReadLoop(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteSpan data);
Result FileDataWriteLoop(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteView data);
Result FileStampWrite(CompatUnit& unit, const LocatedFile& file);

// The two lengths at the head of a locked trace file, whose data is as long as both together.
Result TraceStatusGet(CompatUnit& unit, const LocatedFile& file, uint32_t& headerLength, uint32_t& bodyLength);

// `name` has its extension. A null buffer asks for the size alone.
Result TraceDataFileRead(CompatUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);

// Each checks drive, name and length; creates or resizes the file to `fileSize`, writes the data at its start and
// stamps it. A file that it created is deleted again on failure. Only a program's name gets its extension here.
Result FileWriteExec(CompatUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, int32_t length,
                     const void* data);
Result TraceDataFileWrite(CompatUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, int32_t length,
                          const void* data);
Result ProgramWriteExec(CompatUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, int32_t length,
                        const void* data);

// Copies a located file over `target`, which need not exist, under the locks of both.
Result FileCopyExec(CompatUnit& unit, const LocatedFile& source, const LocatedFile& target);

}  // namespace ztunit
