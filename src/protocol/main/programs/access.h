// What the forms of the program operations share.
#pragma once

#include "protocol/end_codes.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"
#include "protocol/program_change.h"

namespace ztunit {

// A program as both kinds of command address it, and its directory entry before a change.
struct ProgramFile {
  FilePath Path;
  LocatedFile Located;
  FileInformation Former;
};

// Makes both names and sends nothing.
Result ProgramNamesMake(uint32_t drive, const char* name, ProgramFile& program);

// Fills in the program's number and directory entry.
Result ProgramSearch(MainUnit& unit, ProgramFile& program);

// Opens the file to read the lengths at its head.
Result ProgramLengthsRead(MainUnit& unit, const FilePath& file, FileHeaderLengths& lengths);

// Opens the program, runs `work(fileSize, lengths)` and closes it, whatever fails.
template <class Work>
Result WithProgramSizes(MainUnit& unit, uint32_t drive, const char* name, Work work) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(unit, open_mode::Read, file, handle));

  FileInformation information;
  FileHeaderLengths lengths;
  Result result = FileInformationSearch(unit, file, information);
  if (result == Success) result = FileHeaderLengthsRead(unit, handle, lengths);
  return FileCloseAfter(unit, handle, result == Success ? work(information.Size, lengths) : result);
}

// Checks the kind and clears the numbers that it does not use.
Result PositionNormalize(ProgramStepRecord& position);

// The argument checks of ProgramWrite2, which also give the size of the file.
Result WholeWriteCheck(uint32_t drive, int32_t size, int32_t startStep, int32_t steps, int32_t reserveSteps,
                       uint32_t& fileSize);

// Some CPUs want a program's reserve written as zeros. Gives the bytes to write: `data` itself, or for those CPUs a
// padded copy in `room`.
ByteView FileImageEnlarge(const MainUnit& unit, ByteView data, uint32_t fileSize, ByteVector& room);

}  // namespace ztunit
