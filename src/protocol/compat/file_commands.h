// The compatible layer's file commands, one request each.
#pragma once

#include "protocol/file_names.h"
#include "protocol/file_stamp.h"
#include "protocol/units.h"

namespace ztunit {

// A file as the commands with a padded name address it, in both layers.
struct LocatedFile {
  uint32_t Drive = 0;
  PaddedName Name{};
  uint16_t Number = 0;
  uint32_t Size = 0;  // in bytes; the main layer's search leaves it 0
};

enum class LockMode : uint16_t { Release = 0, Lock = 1 };

// The fields of a directory entry that `Selection` picks.
struct FileChange {
  static constexpr uint16_t SelectAttribute = 2;
  static constexpr uint16_t SelectStamp = 12;
  static constexpr uint16_t SelectSize = 32;

  uint16_t Selection = 0;
  FileStamp Stamp{};
  uint8_t Attribute = 0;
  uint32_t Size = 0;
};

// Fills in the number and size of the file with this drive and name.
Result FileSearch(CompatUnit& unit, LocatedFile& file);

// Creates the file with this drive, name and size, and fills in its number.
Result FileCreate(CompatUnit& unit, LocatedFile& file);

// Whether a request went out after the unit's count of sends was `before`, and yet its result is no answer of its own
// (a cancel, a time-out, a reply cut short or of another request: any failure but an end code): what it asked for may
// have been done.
bool SentUnanswered(const CompatUnit& unit, uint32_t before, Result result);

// A lock that is still held is released and taken again. One that went out without an answer of its own is released,
// as the caller takes it for refused.
Result FileLock(CompatUnit& unit, LockMode mode, const LocatedFile& file);

Result FileDataRead(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteSpan data);
Result FileDataWrite(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteView data);
Result FileInformationWrite(CompatUnit& unit, const LocatedFile& file, const FileChange& change);
Result FileDeleteSend(CompatUnit& unit, const LocatedFile& file);
Result FileCopySend(CompatUnit& unit, const LocatedFile& source, const LocatedFile& target, uint32_t offset,
                    uint16_t size);

Result DriveArrangeSend(CompatUnit& unit, uint32_t drive);

// Erases a ROM drive, given its keyword.
Result DriveKeywordSend(CompatUnit& unit, uint32_t drive);

}  // namespace ztunit
