#include "protocol/file_names.h"

#include <algorithm>

#include "platform/code_page.h"

namespace ztunit {
namespace {

constexpr size_t NameLengthMax = 8;
constexpr size_t ExtensionLengthMax = 3;
constexpr size_t DirectoryLengthMax = 256;

struct FileTypeRow {
  std::string_view Extension;
  bool Compat;
  bool Main;
};

// Indexed by FileType.
constexpr FileTypeRow FileTypes[] = {
    {"", false, false},  {"VPG", true, true},  {"VPA", true, true},  {"VCD", true, true},  {"VDR", false, true},
    {"VDI", true, true}, {"VTS", true, false}, {"VTL", true, false}, {"VTP", true, false}, {"VFD", true, true},
    {"", true, true},    {"VTR", true, true},  {"VTD", false, true}, {"VTM", false, true},
};

const FileTypeRow& RowOf(uint32_t type) { return FileTypes[type < std::size(FileTypes) ? type : 0]; }

FileNameRecord SplitAt(std::string_view text, size_t point) {
  if (point == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, point)), std::string(text.substr(point + 1))};
}

// Splits a name that is not empty. Only an extension that is going to be replaced may be too long.
Result NameSplit(std::string_view text, size_t point, uint32_t type, FileNameRecord& record) {
  if (!RowOf(type).Main) return UNIT_E_FILE_TYPE;
  if (text.empty()) return UNIT_E_FILE_NAME;
  record = SplitAt(text, point);
  if (record.Extension.size() <= ExtensionLengthMax) return Success;
  record.Extension.resize(ExtensionLengthMax);
  return type == FILE_TYPE_AS_NAMED ? UNIT_E_FILE_NAME : Success;
}

// The position of a path's last separator, or 0. The second byte of a double-byte character can look like one.
size_t LastSeparator(std::string_view path) {
  size_t separator = 0;
  for (size_t at = 0; at < path.size(); at += platform::IsLeadByte(path[at]) ? 2 : 1) {
    if (path[at] == '\\') separator = at;
  }
  return separator;
}

// A point in the name of a directory begins no extension: replacing what follows it would name another file.
Result FileNameParseTn(const char* name, uint32_t type, FileNameRecord& record) {
  const std::string_view text = TextOf(name);
  const size_t point = text.rfind('.');
  return NameSplit(text, point < LastSeparator(text) ? std::string_view::npos : point, type, record);
}

std::string UpToBlank(ByteView field) { return {field.begin(), std::find(field.begin(), field.end(), ' ')}; }

FileNameRecord PaddedSplit(ByteView padded) {
  return {UpToBlank(padded.first(NameLengthMax)), UpToBlank(padded.subspan(NameLengthMax, ExtensionLengthMax))};
}

}  // namespace

std::string_view FileTypeExtension(uint32_t type) { return RowOf(type).Extension; }

uint32_t FileTypeOf(std::string_view extension) {
  for (uint32_t type = 0; type < std::size(FileTypes); ++type) {
    if (FileTypes[type].Main && NameMatch(extension, FileTypes[type].Extension)) return type;
  }
  return FILE_TYPE_AS_NAMED;
}

bool NameMatch(std::string_view text, std::string_view upper) {
  return std::equal(text.begin(), text.end(), upper.begin(), upper.end(), [](char given, char wanted) {
    return (InRange(given, 'a', 'z') ? given - 'a' + 'A' : given) == wanted;
  });
}

Result FileNameCheck(const char* name, const char* extension, PaddedName& padded) {
  const std::string_view text = TextOf(name);
  FileNameRecord record = SplitAt(text, text.find('.'));
  if (extension) record.Extension = extension;
  if (!InRange(record.Name.size(), 1, NameLengthMax) || record.Extension.size() > ExtensionLengthMax) {
    return UNIT_E_FILE_NAME;
  }
  padded = PaddedFileNameMake(record);
  platform::UpperCase(ByteSpan(padded).first(NameLengthMax + ExtensionLengthMax));
  return Success;
}

std::string TraceFileNameMake(const char* name, std::string_view extension) {
  const std::string_view text = TextOf(name);
  return std::string(text.substr(0, text.find('.'))).append(".").append(extension);
}

Result FileNameMake(const char* name, uint32_t type, std::string& text) {
  if (!RowOf(type).Compat) return UNIT_E_FILE_TYPE;
  text = type == FILE_TYPE_AS_NAMED ? std::string(TextOf(name)) : TraceFileNameMake(name, FileTypeExtension(type));
  return Success;
}

Result FileNameParse(const char* text, uint32_t type, FileNameRecord& record) {
  const std::string_view view = TextOf(text);
  ZT_TRY(NameSplit(view, view.find('.'), type, record));
  return record.Name.size() <= NameLengthMax ? Success : UNIT_E_FILE_NAME;
}

Result FileTypeCheck(uint32_t type, FileNameRecord& record) {
  if (!RowOf(type).Main) return UNIT_E_FILE_TYPE;
  if (type != FILE_TYPE_AS_NAMED) record.Extension = FileTypeExtension(type);
  return Success;
}

std::string FileNameRecordFormat(const FileNameRecord& record) {
  return record.Extension.empty() ? record.Name : record.Name + '.' + record.Extension;
}

Result PaddedFileNameParse(ByteView padded, FileNameRecord& record) {
  record = PaddedSplit(padded);
  return record.Name.empty() ? UNIT_E_FILE_NAME : Success;
}

PaddedName PaddedFileNameMake(const FileNameRecord& record) {
  PaddedName padded;
  padded.fill(' ');
  std::copy_n(record.Name.begin(), std::min(record.Name.size(), NameLengthMax), padded.begin());
  std::copy_n(record.Extension.begin(), std::min(record.Extension.size(), ExtensionLengthMax),
              padded.begin() + NameLengthMax);
  return padded;
}

std::string PaddedFileNameFormat(ByteView padded) {
  if (padded[0] == 0 || padded[0] == ' ') return {};
  const FileNameRecord record = PaddedSplit(padded);
  return record.Name + '.' + record.Extension;
}

Result FileOpenSequence(uint32_t drive, const char* name, uint32_t type, FilePath& file) {
  ZT_TRY(DriveCheck(drive));
  FileNameRecord record;
  ZT_TRY(FileNameParse(name, type, record));
  ZT_TRY(FileTypeCheck(type, record));
  file = {drive, FileNameRecordFormat(record)};
  return Success;
}

Result FileNameMakeTn(uint32_t drive, const char* name, uint32_t type, FilePath& file) {
  ZT_TRY(DriveCheck(drive));
  const uint16_t code = type;
  FileNameRecord record;
  ZT_TRY(FileNameParseTn(name, code, record));
  ZT_TRY(FileTypeCheck(code, record));
  file = {drive, FileNameRecordFormat(record), true};
  return Success;
}

Result PaddedFilePathMake(uint32_t drive, ByteView padded, FilePath& file) {
  ZT_TRY(DriveCheck(drive));
  FileNameRecord record;
  ZT_TRY(PaddedFileNameParse(padded, record));
  file = {drive, FileNameRecordFormat(record)};
  return Success;
}

Result FilePathConvert(const FilePath& file, std::string& directory) {
  directory.clear();
  const size_t separator = file.Nested ? LastSeparator(file.Text) : 0;
  if (separator == 0) return Success;

  const std::string name = file.Text.substr(0, std::min(separator, DirectoryLengthMax));
  FilePath parent;
  ZT_TRY(FileNameMakeTn(file.Drive, name.c_str(), FILE_TYPE_AS_NAMED, parent));
  directory = std::move(parent.Text);
  return Success;
}

}  // namespace ztunit
