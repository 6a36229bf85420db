// The steps of which the main layer's file sequences are made. Closing and deleting, which some routes replace, are
// the unit's own FileCloseSafe and FileDeleteSafe.
#pragma once

#include <optional>

#include "protocol/compat/file_commands.h"
#include "protocol/main/file_commands.h"
#include "protocol/program_file.h"

namespace ztunit {

// FileOpenSequence, FileNameCheck with the type's extension, and FileSearchCommand: both ways to address the file.
Result FileLocate(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, FilePath& path, LocatedFile& file);

// FileSearchCommand and FileInformationReadCommand, for short names and T-series paths alike.
Result FileInformationSearch(MainUnit& unit, const FilePath& file, FileInformation& information);

// Opens a file, falling back on the retry mode.
Result FileOpenWithRetry(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle);

// The same, falling back also on the second form of the command.
Result FileOpenSafe(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle);

// Closes the file after a step and answers the first failure of the two.
Result FileCloseAfter(MainUnit& unit, FileHandle handle, Result step);

// Runs `work(handle)` on the open file, closes it whatever happens, and answers the first failure.
template <class Work>
Result WithOpenFile(MainUnit& unit, uint16_t mode, const FilePath& file, Work work) {
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(unit, mode, file, handle));
  return FileCloseAfter(unit, handle, work(handle));
}

// Transfers in pieces, with progress. Command1833Loop's data holds `bitCount` bits.
Result FileReadLoop(MainUnit& unit, FileHandle handle, uint32_t offset, ByteSpan data);
Result FileWriteLoop(MainUnit& unit, FileHandle handle, uint32_t offset, ByteView data);
Result Command1833Loop(MainUnit& unit, FileHandle handle, uint32_t start, ByteView data, uint32_t bitCount);

// FileReadLoop of the first `size` bytes into memory that grows as they come, since the size is only the controller's
// word. Too large a size is a result, so that the file gets closed.
Result FileImageRead(MainUnit& unit, FileHandle handle, uint32_t size, ByteVector& image);

// Opens a file, looks up its size, runs FileImageRead for all of it, and closes it.
Result FileImageLoad(MainUnit& unit, uint16_t mode, const FilePath& file, ByteVector& image);

// Runs the route's FileRead into memory of the module's own, which starts at `expected` bytes and grows if need be.
Result FileReadWhole(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t expected,
                     ByteVector& data);

// One little-endian field, without progress.
Result FileFieldRead(MainUnit& unit, FileHandle handle, uint32_t offset, uint16_t& value);
Result FileFieldRead(MainUnit& unit, FileHandle handle, uint32_t offset, uint32_t& value);

// The lengths at the head of a program file.
Result FileHeaderLengthsRead(MainUnit& unit, FileHandle handle, FileHeaderLengths& lengths);

// Creates a file, arranging the drive once if need be.
Result FileCommandRetryArrange(MainUnit& unit, const FilePath& file, uint32_t size);

// Grows a file to at least `wanted` bytes: an open file, arranging the drive once if need be, and giving the directory
// entry as the search found it; or a file of a running controller, giving the size that it then has.
Result FileSizeAdjust(MainUnit& unit, const FilePath& file, uint32_t wanted, std::optional<FileInformation>& entry);
Result RunFileWriteStep(MainUnit& unit, const FilePath& file, uint32_t wanted, uint32_t& size);

// The size that a file has once it has grown by `growth` bytes, and giving a running controller's file that size.
Result FileGrownSizeRead(MainUnit& unit, const FilePath& file, uint16_t number, int32_t growth, uint32_t& size);
Result FileInformationOffsetGet(MainUnit& unit, const FilePath& file, uint16_t number, int32_t growth, uint32_t& size);
// `taken` says whether the controller has taken the new size, also when a cancel took the place of its answer.
Result FileInformationOffsetGet(MainUnit& unit, const FilePath& file, uint16_t number, int32_t growth, uint32_t& size,
                                bool& taken);

Result FileDateTimeSetNow(MainUnit& unit, const FilePath& file);

// Reads the CPU's status word. Progress counting is off for the read, and on afterwards.
Result CpuRunningRead(MainUnit& unit, bool& running);

}  // namespace ztunit
