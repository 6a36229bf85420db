// Lists a directory from its raw FAT entries, and puts the long names together.
#include <bit>

#include "base/allocation.h"
#include "platform/memory.h"
#include "protocol/end_codes.h"
#include "protocol/families/directories.h"
#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr size_t ShortNameSize = 11;
constexpr size_t AttributeAt = 11;
constexpr uint8_t LongNameAttribute = 0x0F;
constexpr uint32_t RecordsPerRequestMax = 29;
constexpr uint32_t DirectoryRecordsMax = 65536;  // what a FAT directory can hold

// Collects the entries that precede a directory entry, which hold its long name from the end backwards.
class LongName {
 public:
  void Take(ByteView entry) {
    const uint8_t number = entry[0] & NumberMask;
    const uint8_t checksum = entry[ChecksumAt];
    const bool opens = entry[0] & OpensSequence;
    const bool follows = number + 1 == last_ && checksum == checksum_;
    if (opens || !follows || number == 0) *this = {};
    if (!(opens || follows) || !InRange(number, 1, NumberMax)) return;

    last_ = number;
    checksum_ = checksum;
    size_t index = (number - 1) * std::size(CharacterAt);
    for (const size_t at : CharacterAt) text_[index++] = LoadU16(entry, at);
  }

  // The name, if it belongs to this directory entry. Either way the sequence is over.
  std::u16string Finish(ByteView entry) {
    uint8_t checksum = 0;
    for (const uint8_t byte : entry.first(ShortNameSize)) checksum = std::rotr(checksum, 1) + byte;
    std::u16string name = checksum == checksum_ ? text_.data() : u"";
    *this = {};
    return name;
  }

 private:
  static constexpr uint8_t OpensSequence = 0x40;
  static constexpr uint8_t NumberMask = 0x3F;
  static constexpr size_t NumberMax = 20;
  static constexpr size_t ChecksumAt = 13;
  static constexpr size_t CharacterAt[] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};

  std::array<char16_t, NumberMax * std::size(CharacterAt) + 1> text_{};
  uint8_t last_ = 0;  // the number of the last entry taken; 0 while no sequence is open
  uint8_t checksum_ = 0;
};

struct ListedFile {
  FileListEntry Entry{};
  std::u16string Name;
};

FileListEntry EntryMake(ByteView directoryEntry, ByteView details) {
  const std::string_view text(reinterpret_cast<const char*>(directoryEntry.data()), ShortNameSize);
  const std::string_view name = text.substr(0, 8);
  const std::string_view extension = text.substr(8);
  const bool dots = name == ".       " || name == "..      ";
  const FileInformation information = FileInformationOf(directoryEntry);

  FileListEntry entry{};
  entry.Type = FileTypeOf(extension);
  Writer(RecordBytes(entry.ShortName)).Bytes(BytesOf(name)).U8(dots ? ' ' : '.').Bytes(BytesOf(extension));
  entry.Attribute = directoryEntry[AttributeAt];
  entry.Time = information.Stamp.Time;
  entry.Date = information.Stamp.Date;
  entry.Size = information.Size;
  Writer(entry.Details).Bytes(details);
  return entry;
}

Result RecordsTake(Reader reply, uint32_t count, LongName& longName, std::vector<ListedFile>& files) {
  for (uint32_t record = 0; record < count; ++record) {
    const ByteView entry = reply.Bytes(DirectoryEntrySize);
    ZT_TRY(reply.Check());
    if (entry[AttributeAt] == LongNameAttribute) {
      longName.Take(entry);
      continue;
    }
    const ByteView details = reply.Bytes(sizeof(FileListEntry::Details));
    ZT_TRY(reply.Check());
    files.push_back({EntryMake(entry, details), longName.Finish(entry)});
  }
  return Success;
}

// The reply holds the number of records, the number of the last entry, and the records.
Result FileListReadCommand(MainUnit& unit, const FilePath& directory, uint32_t first, uint16_t wanted, Reader& reply) {
  Request request(unit, command::FileListRead);
  request.Drive(directory.Drive).U32(first).U16(wanted).Bytes(CountedText(directory.Text));
  ZT_TRY(request.Exchange());
  reply = request.Reply();
  return Success;
}

Result DirectoryWalk(MainUnit& unit, const FilePath& directory, std::vector<ListedFile>& files) {
  const uint32_t fitting = (std::max(unit.Limits.ByteCountMax, 6u) - 6) / FileListRecordSize;
  const uint32_t wanted = std::clamp(fitting, 1u, RecordsPerRequestMax);
  LongName longName;
  for (uint32_t done = 0, records = 0; records <= DirectoryRecordsMax;) {
    ZT_TRY(unit.CancelCheck());
    Reader reply(ByteView{});
    const Result result = FileListReadCommand(unit, directory, done + 1, wanted, reply);
    // The controller refuses a first entry that lies behind its last.
    if (EndCodeMatch(result, EndCode::RequestDataInvalid)) return Success;
    ZT_TRY(result);

    const uint16_t count = reply.U16();
    if (count == 0) return reply.Check();
    const uint32_t last = reply.U32();
    if (last <= done) return UNIT_E_REPLY_INVALID;
    ZT_TRY(RecordsTake(reply, count, longName, files));
    done = last;
    records += count;
    if (unit.Status.Progress == 0) unit.Status.Report(1, 2);
  }
  return UNIT_E_REPLY_INVALID;
}

// Moves the list into task memory, of which nothing is handed over unless all of it can be had.
Result ListHandOver(const std::vector<ListedFile>& files, int32_t& count, FileListEntry*& list) {
  std::vector<platform::TaskMemory<uint16_t>> names(files.size());
  for (size_t index = 0; index < files.size(); ++index) {
    const std::u16string& name = files[index].Name;
    if (name.empty()) continue;
    names[index] = platform::TaskMemoryMake<uint16_t>(name.size() + 1);
    if (!names[index]) return UNIT_E_OUT_OF_MEMORY;
    std::copy(name.begin(), name.end(), names[index].get());
  }

  if (!files.empty()) {
    list = platform::TaskMemoryMake<FileListEntry>(files.size()).release();
    if (!list) return UNIT_E_OUT_OF_MEMORY;
  }
  for (size_t index = 0; index < files.size(); ++index) {
    list[index] = files[index].Entry;
    list[index].LongName = names[index].release();
  }
  count = files.size();
  return Success;
}

Result ListRead(MainUnit& unit, uint32_t drive, const char* path, int32_t& count, FileListEntry*& list) {
  ZT_TRY(DriveCheck(drive));
  FilePath directory{drive, {}};
  const bool root = TextOf(path).empty() || TextOf(path) == "\\";
  if (!root) ZT_TRY(FileNameMakeTn(drive, path, FILE_TYPE_AS_NAMED, directory));
  std::vector<ListedFile> files;
  ZT_TRY(DirectoryWalk(unit, directory, files));
  return ListHandOver(files, count, list);
}

}  // namespace

Result FileListReadTn(MainUnit& unit, uint32_t drive, const char* path, int32_t* count, FileListEntry** list) {
  unit.CancelWithdraw();
  *list = nullptr;
  const Result result = CatchOutOfMemory([&] { return ListRead(unit, drive, path, *count, *list); });
  unit.CancelPassOn();
  return Completed(unit, result);
}

}  // namespace ztunit
