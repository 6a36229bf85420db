// The remote password, which the controller keeps in a file: a header of records, then one block with the password and
// an entry for each module that it guards.
#include "protocol/end_codes.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"
#include "protocol/writer.h"

namespace ztunit {
namespace {

constexpr char FileName[] = "00000000.VTM";
constexpr uint32_t UsualFileSize = 372;
constexpr size_t HeaderSize = 64;
constexpr size_t EntryCountMax = 8;
constexpr uint32_t IoNumberMax = 4095;

// The kinds of access. Kinds 5 and 8 each have a bit in an entry; kind 14 has an entry to itself.
constexpr int32_t WholeModule = 14;
constexpr uint16_t KindBit(int32_t kind) { return kind == 5 ? 0x04 : kind == 8 ? 0x02 : 0; }

enum Mode : int32_t { Remove = 0, Register = 1, Overwrite = 3 };

using Password = std::array<uint8_t, 4>;

struct BlockHead {
  uint16_t Length;
  Password Plain;
  Password Reserved6;
  Password Scrambled;
  Password Reserved14;
  uint16_t EntryCount;
};
static_assert(sizeof(BlockHead) == 20);

struct RemotePasswordEntry {
  static constexpr uint16_t StateWhole = 0;
  static constexpr uint16_t StateByKind = 3;

  uint16_t IoNumber = 0;
  uint16_t State = StateWhole;
  std::array<uint16_t, 2> Reserved{};
  uint16_t KindBits = 0;

  bool Conflicts(int32_t kind) const { return State == (kind == WholeModule ? StateByKind : StateWhole); }
  bool Unused() const { return KindBits == 0 && Reserved[0] == 0 && Reserved[1] == 0; }
};
static_assert(sizeof(RemotePasswordEntry) == 10);

struct RemotePasswordFile {
  ByteVector Header;
  BlockHead Head{};
  std::vector<RemotePasswordEntry> Entries;
  ByteVector Tail;  // whatever else the block holds

  auto Find(uint16_t ioNumber) {
    return std::find_if(Entries.begin(), Entries.end(), [&](const auto& entry) { return entry.IoNumber == ioNumber; });
  }
};

Result Load(MainUnit& unit, RemotePasswordFile& file) {
  ByteVector data;
  ZT_TRY(FileReadWhole(unit, 0, FileName, FILE_TYPE_VTM, UsualFileSize, data));

  const uint16_t blockOffset = Reader(data).U16();
  const uint16_t blockLength = Reader(data, blockOffset).U16();
  if (blockOffset < sizeof blockOffset || !Holds(data, blockOffset, blockLength)) return UNIT_E_REPLY_INVALID;
  file.Header.assign(data.begin(), data.begin() + blockOffset);

  Reader block(ByteView(data).subspan(blockOffset, blockLength));
  ZT_TRY(block.Read(file.Head));
  file.Entries.resize(file.Head.EntryCount);
  for (RemotePasswordEntry& entry : file.Entries) ZT_TRY(block.Read(entry));
  const ByteView tail = block.Rest();
  file.Tail.assign(tail.begin(), tail.end());
  return Success;
}

Result Store(MainUnit& unit, RemotePasswordFile& file) {
  const size_t length = sizeof(BlockHead) + file.Entries.size() * sizeof(RemotePasswordEntry) + file.Tail.size();
  if (length > UINT16_MAX) return UNIT_E_REPLY_INVALID;
  file.Head.Length = length;
  file.Head.EntryCount = file.Entries.size();

  ByteVector data(file.Header.size() + length);
  Writer writer(data);
  writer.Bytes(file.Header).Put(file.Head);
  for (const RemotePasswordEntry& entry : file.Entries) writer.Put(entry);
  writer.Bytes(file.Tail);
  return unit.FileWrite(0, FileName, FILE_TYPE_VTM, data.size(), data.data());
}

// Each record is its own length, its type and its data: a blank title, then the type of the CPU.
Result HeaderMake(MainUnit& unit, ByteVector& header) {
  header.resize(HeaderSize);
  Writer writer(header);
  writer.U16(HeaderSize).U8(34).U8(1).Fill(32, ' ').U8(4).U8(2).U16(unit.PortOpenParameter.DeviceCheckOption);
  header.resize(writer.Length());
  ZT_TRY(unit.RemotePasswordFileEntryAdd(header));
  header.resize(HeaderSize, 0xFF);
  return Success;
}

// The controller reads the password both in the clear and scrambled as a big-endian number.
Result PasswordSet(MainUnit& unit, const Password& password, BlockHead& head) {
  uint32_t mask = 0;
  uint32_t offset = 0;
  ZT_TRY(unit.Keys.Get(Key::PasswordScrambleMask, mask));
  ZT_TRY(unit.Keys.Get(Key::PasswordScrambleOffset, offset));
  head = {0, password, {}, {}, {}, 0};
  StoreU32BigEndian(head.Scrambled, 0, (LoadU32BigEndian(password, 0) ^ mask) - offset);
  return Success;
}

Result RemotePasswordFileMake(MainUnit& unit, const Password& password, int32_t kind, uint16_t ioNumber, int32_t mode) {
  RemotePasswordFile file;
  const Result loaded = Load(unit, file);
  const bool absent = EndCodeMatch(loaded, EndCode::FileAbsent);
  ZT_TRY(absent ? HeaderMake(unit, file.Header) : loaded);
  if (absent || file.Head.Plain != password) {
    if (!absent && mode != Overwrite) return UNIT_E_PASSWORD_EMPTY;
    ZT_TRY(PasswordSet(unit, password, file.Head));
  }

  auto entry = file.Find(ioNumber);
  if (entry == file.Entries.end()) {
    if (file.Entries.size() >= EntryCountMax) return UNIT_E_PASSWORD_TABLE_FULL;
    entry = file.Entries.insert(entry, {.IoNumber = ioNumber});
  } else if (entry->Conflicts(kind)) {
    if (mode != Overwrite) return UNIT_E_PASSWORD_REGISTERED;
    if (kind == WholeModule) *entry = {.IoNumber = ioNumber};
  }
  entry->State = kind == WholeModule ? RemotePasswordEntry::StateWhole : RemotePasswordEntry::StateByKind;
  entry->KindBits |= KindBit(kind);
  return Store(unit, file);
}

Result RemotePasswordEntryRemove(MainUnit& unit, const Password& password, int32_t kind, uint16_t ioNumber) {
  RemotePasswordFile file;
  const Result loaded = Load(unit, file);
  ZT_TRY(EndCodeMatch(loaded, EndCode::FileAbsent) ? UNIT_E_PASSWORD_FILE : loaded);

  if (!file.Entries.empty()) {
    if (file.Head.Plain != password) return UNIT_E_PASSWORD_EMPTY;
    const auto entry = file.Find(ioNumber);
    if (entry == file.Entries.end()) return UNIT_E_MODULE_NUMBER;
    if (entry->Conflicts(kind) || (entry->KindBits & KindBit(kind)) != KindBit(kind)) return UNIT_E_TARGET;
    entry->KindBits &= ~KindBit(kind);
    if (kind == WholeModule || entry->Unused()) file.Entries.erase(entry);
  }
  return file.Entries.empty() ? unit.FileDelete(0, FileName, FILE_TYPE_VTM) : Store(unit, file);
}

}  // namespace

Result MainUnit::RemotePasswordRegist(char* password, int32_t kind, uint32_t ioNumber, int32_t mode,
                                      int32_t /*reserved*/) {
  if (kind != WholeModule && KindBit(kind) == 0) return UNIT_E_TARGET;
  if (ioNumber > IoNumberMax) return UNIT_E_MODULE_NUMBER;
  if (mode != Remove && mode != Register && mode != Overwrite) return UNIT_E_MODE;

  Password given;
  size_t length = given.size();
  while (length > 0 && password[length - 1] == ' ') password[--length] = '\0';
  if (length == 0) return UNIT_E_PASSWORD_EMPTY;
  std::copy_n(password, given.size(), given.begin());

  const uint16_t address = ioNumber * 16;
  return mode == Remove ? RemotePasswordEntryRemove(*this, given, kind, address)
                        : RemotePasswordFileMake(*this, given, kind, address, mode);
}

}  // namespace ztunit
