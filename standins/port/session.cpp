#include "standins/port/session.h"

#include <algorithm>

#include "crypto/aes.h"
#include "crypto/crc.h"
#include "standins/common/extension.h"
#include "standins/common/keys.h"

namespace ztunit::standin {
namespace {

constexpr uint8_t KeyCount = 32, ReplyKeyNumber = 21;

AesKey TableKey(uint8_t number) {
  const ByteVector table = KeyBytes("AESKeyTable");
  Fields fields(ByteView(table).subspan(number * AesBlockSize));
  return {fields.U32(), fields.U32(), fields.U32(), fields.U32()};
}

// Of the head, with a serial number of 0, and the data.
uint32_t DataCheck(ByteView area) {
  ByteVector covered(area.begin(), area.begin() + ExtensionOffset(area));
  StoreU16(covered, 2, 0);
  return CrcCheckValue(covered);
}

// Of the extension, up to the four bytes at its end that hold this check.
uint32_t DummyPacketCheck(ByteView area) {
  return CrcCheckValue(area.first(area.size() - 4).subspan(ExtensionOffset(area)));
}

ByteView EntryOf(const Command& command, uint8_t tag) {
  const auto entry = command.Extension.find(tag);
  return entry != command.Extension.end() ? entry->second : ByteView();
}

}  // namespace

const char* RequestDecrypt(ByteView area, Command& command) {
  if (Fields(EntryOf(command, CrcTag)).U32() != DataCheck(area)) return "a wrong CRC";
  if (LoadU32(area, area.size() - 4) != DummyPacketCheck(area)) return "a wrong dummy-packet CRC";

  Fields block(EntryOf(command, EncryptionTag));
  const uint16_t format = block.U16();
  const uint8_t keyNumber = block.U8();
  const ByteVector vector = block.Bytes(AesBlockSize);
  const uint8_t pad = block.U8();
  if (format != 0x0101 || keyNumber >= KeyCount || !InRange(pad, 1, AesBlockSize)) return "a wrong encryption block";

  ByteVector& data = command.Data;
  const size_t alignment = Fields(EntryOf(command, AlignmentTag)).U16();
  if (data.size() < alignment + pad || (data.size() - alignment) % AesBlockSize != 0) return "a broken cipher block";
  data.resize(data.size() - alignment);
  const AesSchedule schedule = AesDecryptKeyExpand(TableKey(keyNumber));
  AesCbcDecrypt(data, data, vector, schedule);
  if (std::count(data.end() - pad, data.end(), pad) != pad) return "wrong padding";
  data.resize(data.size() - pad);

  if (EntryOf(command, SessionTag).size() == 2 + AesBlockSize) {
    const ByteSpan value = ByteSpan(command.Extension[SessionTag]).subspan(2);
    AesCbcDecrypt(value, value, vector, schedule);
  }
  command.Size = CommandHeadSize + data.size();
  command.Encrypted = true;
  return nullptr;
}

void ReplyEncrypt(ByteVector& area) {
  const uint8_t pad = AesBlockSize - (area.size() - CommandHeadSize) % AesBlockSize;
  const ByteVector vector(AesBlockSize, 0x5A);
  area.insert(area.end(), pad, pad);
  const ByteSpan data = ByteSpan(area).subspan(CommandHeadSize);
  AesCbcEncrypt(data, data, vector, AesEncryptKeyExpand(TableKey(ReplyKeyNumber)));

  const uint16_t alignment = (4 - area.size() % 4) % 4;
  area.resize(area.size() + alignment);
  StoreU16(area, ExtensionWord, area.size() - ExtensionWord);
  Append(area, ExtensionBytes({{EncryptionTag, Answer().U8(1).U8(1).U8(ReplyKeyNumber).Bytes(vector).U8(pad).Data},
                               {AlignmentTag, Answer().U16(alignment).Data},
                               {CrcTag, Answer().U32(DataCheck(area)).Data},
                               {PaddingTag, ByteVector(4)}}));
  StoreU32(area, area.size() - 4, DummyPacketCheck(area));
}

}  // namespace ztunit::standin
