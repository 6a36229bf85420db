// The main layer's file and directory commands, one request each. Of two files, the target comes first.
#pragma once

#include "protocol/file_names.h"
#include "protocol/file_stamp.h"
#include "protocol/reader.h"
#include "protocol/units.h"

namespace ztunit {

using FileHandle = uint16_t;

namespace open_mode {
constexpr uint16_t Read = 0;
constexpr uint16_t Retry = 1;  // added after the controller has refused the plain mode
constexpr uint16_t Write = 0x100;
constexpr uint16_t SecondRead = 0x200;  // of VnZ controllers
}  // namespace open_mode

// What the unit uses of a file's FAT directory entry.
struct FileInformation {
  FileStamp Stamp;
  uint32_t Size = 0;
};

constexpr size_t DirectoryEntrySize = 32;
FileInformation FileInformationOf(ByteView directoryEntry);

// A directory entry and 32 more bytes of the controller's.
constexpr size_t FileListRecordSize = 64;

Result FileSearchCommand(MainUnit& unit, const FilePath& file, uint16_t& number);

// The entry with this number in the directory of `file`.
Result FileInformationReadCommand(MainUnit& unit, const FilePath& file, uint16_t number, FileInformation& information);

// Fills `records` with list records from the file number `first` on. `total` counts the files on the drive.
Result FileCommand1818(MainUnit& unit, uint32_t drive, uint16_t first, ByteSpan records, uint16_t& total);

Result FileOpenCommand(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle);
Result FileOpenCommand2(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle);
Result FileReadCommand(MainUnit& unit, FileHandle handle, uint32_t offset, ByteSpan data);
Result FileWriteCommand(MainUnit& unit, FileHandle handle, uint32_t offset, ByteView data, uint16_t& taken);
Result FileCloseCommand(MainUnit& unit, FileHandle handle, uint16_t mode);
Result FileCloseCommand2(MainUnit& unit, FileHandle handle, uint16_t mode);

// Writes `data`, which holds `bitCount` bits, from the bit `start` on.
Result Command1833(MainUnit& unit, FileHandle handle, uint32_t start, ByteView data, uint16_t bitCount,
                   uint16_t& taken);

Result FileCreateCommand(MainUnit& unit, const FilePath& file, uint32_t size);
Result FileDeleteCommand(MainUnit& unit, const FilePath& file);
Result FileDeleteCommand2(MainUnit& unit, const FilePath& file);
Result FileCopyCommand(MainUnit& unit, const FilePath& target, const FilePath& source);
Result FileAttributeChangeCommand(MainUnit& unit, const FilePath& file, uint16_t attribute);
Result FileDateTimeChangeCommand(MainUnit& unit, const FilePath& file, FileStamp stamp);

// Sets the size of an open file.
Result FileCommand182C(MainUnit& unit, const FilePath& file, uint32_t size);

// For a controller that may be running, and never repeated: move, set the size, copy over, create.
Result FileCommand1823(MainUnit& unit, const FilePath& target, const FilePath& source);
Result FileCommand182D(MainUnit& unit, const FilePath& file, uint32_t size);
// `taken` says whether the controller has taken the size, also when a cancel took the place of its answer.
Result FileCommand182D(MainUnit& unit, const FilePath& file, uint32_t size, bool& taken);
Result FileCommand182E(MainUnit& unit, const FilePath& target, const FilePath& source);
Result FileCommand182F(MainUnit& unit, const FilePath& file, uint32_t size);

Result FileCommand1821(MainUnit& unit, uint32_t drive, uint16_t value);

Result DirectoryMakeCommand(MainUnit& unit, const FilePath& directory);
Result DirectoryDeleteCommand(MainUnit& unit, const FilePath& directory);
Result DirectoryDeleteCommandVnZ(MainUnit& unit, const FilePath& directory);
Result DirectoryRemoveCommand(MainUnit& unit, const FilePath& target, const FilePath& source);
Result DirectoryCopyCommand(MainUnit& unit, const FilePath& target, const FilePath& source);
Result DirectoryInformationChange1Command(MainUnit& unit, const FilePath& directory, FileStamp stamp);
Result DirectoryInformationChange2Command(MainUnit& unit, const FilePath& directory, uint16_t attribute);

// A name text as a request carries it: its even length, the text, and one or two zeros. No text has length 0.
ByteVector CountedText(std::string_view text);

// Copies the data behind a reply's count word, which must be the count asked for.
Result CountedCopy(Reader reply, size_t count, ByteSpan data);

}  // namespace ztunit
