// A running controller cannot have its program overwritten piece by piece. The new one is written under a temporary
// name, and the controller then puts it in place with one command.
#pragma once

#include <optional>

#include "protocol/main/file_access.h"

namespace ztunit {

// The program's name with the extension of a temporary file on drive 0, which tells whether signals come with it.
Result TemporaryNameMake(const char* name, bool withSignals, FilePath& temporary);

// Creates the temporary file, in place of one that an earlier write has left behind.
Result TemporaryCreate(MainUnit& unit, const FilePath& temporary, uint32_t size);

// The same on drive 0, answering `noRoom` when the file does not fit there.
Result TemporaryCreateIfRoom(MainUnit& unit, const FilePath& temporary, uint32_t size, Result noRoom);

// The same on drive 0 or else, for a program that exists, on a memory card. Sets the temporary file's drive, and
// `former` when it has read the program's directory entry on the way.
Result TemporaryCreateAnywhere(MainUnit& unit, const FilePath& program, uint32_t size, FilePath& temporary,
                               std::optional<FileInformation>& former);

// Passes a step's result on; after a failure it first deletes the temporary file.
Result TemporaryDeleteOnFailure(MainUnit& unit, const FilePath& temporary, Result step);

// Makes the closed temporary file the program. It is gone afterwards, whatever the result.
Result TemporaryInstall(MainUnit& unit, const FilePath& program, const FilePath& temporary, uint32_t size);

}  // namespace ztunit
