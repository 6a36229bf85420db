// File names in the forms that the controllers take. Nothing here sends anything.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/result.h"
#include "ztunit/files.h"

namespace ztunit {

constexpr uint32_t CardDrive = 2;
constexpr uint32_t RomDrive = 4;
constexpr uint32_t LastDrive = 4;
constexpr Result DriveCheck(uint32_t drive) { return drive <= LastDrive ? Success : UNIT_E_DRIVE; }

// The extension that a FileType stands for, and the main layer's type of an extension in any case.
std::string_view FileTypeExtension(uint32_t type);
uint32_t FileTypeOf(std::string_view extension);

// Whether `text` is `upper` in any mix of cases.
bool NameMatch(std::string_view text, std::string_view upper);

// Eight bytes of name and three of extension, each filled with blanks, and one more blank.
using PaddedName = std::array<uint8_t, 12>;

// The upper-cased padded form of a name. A null extension keeps the name's own.
Result FileNameCheck(const char* name, const char* extension, PaddedName& padded);

// The name up to its first point with another extension: the one given, or that of a compatible layer's type.
std::string TraceFileNameMake(const char* name, std::string_view extension);
Result FileNameMake(const char* name, uint32_t type, std::string& text);

// A name of the main layer, in the caller's case.
struct FileNameRecord {
  std::string Name;
  std::string Extension;
};

Result FileNameParse(const char* text, uint32_t type, FileNameRecord& record);
Result FileTypeCheck(uint32_t type, FileNameRecord& record);
std::string FileNameRecordFormat(const FileNameRecord& record);

// `padded` has at least eleven bytes. The formatted text always has its point, and is empty for an unused name.
Result PaddedFileNameParse(ByteView padded, FileNameRecord& record);
PaddedName PaddedFileNameMake(const FileNameRecord& record);
std::string PaddedFileNameFormat(ByteView padded);

// What the main layer's commands address: a drive and a name text. The commands add the text's zeros and length.
struct FilePath {
  uint32_t Drive = 0;
  std::string Text;
  bool Nested = false;  // a T-series path, whose entry is looked up in the directory that it names

  FilePath On(uint32_t drive) const { return {drive, Text, Nested}; }
};

// Each checks the drive first. The name is a short one, a T-series path, or a padded name from the controller.
Result FileOpenSequence(uint32_t drive, const char* name, uint32_t type, FilePath& file);
Result FileNameMakeTn(uint32_t drive, const char* name, uint32_t type, FilePath& file);
Result PaddedFilePathMake(uint32_t drive, ByteView padded, FilePath& file);

// The name text of the directory that holds a file; empty for the root.
Result FilePathConvert(const FilePath& file, std::string& directory);

}  // namespace ztunit
