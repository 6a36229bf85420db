#include <algorithm>

#include "protocol/main/session/encryption.h"
#include "protocol/main/session/extension.h"
#include "protocol/main/session/trailer.h"
#include "protocol/reader.h"

namespace ztunit {
namespace {

// Reads an entry that may be absent, but not short.
template <class Record>
Result EntryRead(ByteView entry, Record& record) {
  return entry.data() == nullptr ? Success : Reader(entry).Read(record);
}

Result ResponseTrailerCheck(MainUnit& unit, ByteView area, const Extension& extension) {
  uint32_t crc = 0;
  uint32_t dummyCrc = 0;
  const ByteView padding = extension.Entry(ExtensionTag::Padding);
  ZT_TRY(EntryRead(extension.Entry(ExtensionTag::Crc), crc));
  ZT_TRY(EntryRead(padding.last(std::min(padding.size(), sizeof dummyCrc)), dummyCrc));
  // A controller that does not compute the check values sends zeros.
  if (crc == 0 || dummyCrc == 0) return Success;
  if (TrailerCrcCalc(area.first(extension.Start()), LoadU16(area, field::Extension), 0) != crc) return UNIT_E_REPLY_CRC;

  CommandOffsets offsets;
  uint32_t expected = 0;
  ZT_TRY(unit.CommandOffsetGet(offsets));
  ZT_TRY(DummyPacketCrcGet(unit, Direction::Reply, offsets.Reply, expected));
  return dummyCrc == expected ? Success : UNIT_E_REPLY_CRC;
}

// `data` lies between the command's head and the extension, and is cut to its plain contents.
Result EncryptedResponseDecrypt(MainUnit& unit, const Extension& extension, ByteSpan& data) {
  uint16_t alignment = 0;
  ZT_TRY(EntryRead(extension.Entry(ExtensionTag::Alignment), alignment));
  if (alignment > data.size()) return UNIT_E_REPLY_INVALID;
  data = data.first(data.size() - alignment);

  const ByteView entry = extension.Entry(ExtensionTag::Encryption);
  if (entry.data() == nullptr) return Success;
  EncryptionBlock block;
  ZT_TRY(EntryRead(entry, block));
  if (data.size() % AesBlockSize != 0 || block.PadCount > data.size() || block.KeyNumber > block.LastKeyNumber) {
    return UNIT_E_REPLY_INVALID;
  }
  AesKey key;
  ZT_TRY(AesKeyGet(unit.Keys, block.KeyNumber, key));
  AesCbcDecrypt(data, data, block.Vector, AesDecryptKeyExpand(key));
  data = data.first(data.size() - block.PadCount);
  return Success;
}

// The reply of the main layer in FrameBuffer, up to ReplyEnd. Without one, `Area` is empty.
struct ReplyFrame {
  ByteSpan Frame;
  HeaderPositions Header;
  uint32_t Length = 0;  // the relay head's length word
  uint32_t CommandOffset = 0;
  ByteSpan Area;
};

Result ReplyFrameFind(MainUnit& unit, ReplyFrame& reply) {
  ZT_TRY(HeaderPositionsGet(unit, reply.Header));
  reply.Frame = ByteSpan(unit.FrameBuffer).first(std::min(unit.ReplyEnd, unit.BufferSize()));
  const uint32_t kindAt = reply.Header.Kind;
  if (kindAt >= reply.Frame.size() || reply.Frame[kindAt] != kind::Reply) return Success;

  // The relay head states its own size, in the word behind the kind.
  Reader head(reply.Frame, reply.Header.LengthWord());
  reply.Length = head.U16();
  reply.CommandOffset = kindAt + 2 + head.Skip(2).U8();
  ZT_TRY(head.At(reply.CommandOffset + field::Extension).Check());
  reply.Area = reply.Frame.subspan(reply.CommandOffset);
  return Success;
}

}  // namespace

Result EncryptedResponseCheck(MainUnit& unit) {
  if (!unit.Session.CpuIdentity.IsEncrypted()) return Success;
  ReplyFrame reply;
  ZT_TRY(ReplyFrameFind(unit, reply));
  const ByteSpan area = reply.Area;
  const uint32_t frameLength = reply.Length;
  if (area.size() < field::Data) return Success;
  const Extension extension(area);
  if (!extension.Valid()) return UNIT_E_REPLY_INVALID;
  if (!extension.Present()) return Success;

  ZT_TRY(ResponseTrailerCheck(unit, area, extension));
  ByteSpan data = area.first(extension.Start()).subspan(field::Data);
  if (frameLength > unit.BufferSize() || data.size() >= frameLength) return UNIT_E_REPLY_INVALID;
  ZT_TRY(EncryptedResponseDecrypt(unit, extension, data));

  const uint32_t dataEnd = field::Data + static_cast<uint32_t>(data.size());
  const uint32_t removed = static_cast<uint32_t>(extension.End()) - dataEnd;
  if (removed > frameLength) return UNIT_E_REPLY_INVALID;
  StoreU16(reply.Frame, reply.Header.LengthWord(), frameLength - removed);
  unit.ReplyEnd = reply.CommandOffset + dataEnd;
  return Success;
}

// Once a reply has been opened, ReplyEnd stands in front of its entries.
Result CancelledReplyOpen(MainUnit& unit) {
  if (!unit.Session.CpuIdentity.IsEncrypted()) return Success;
  ReplyFrame reply;
  ZT_TRY(ReplyFrameFind(unit, reply));
  if (reply.Area.size() < field::Data) return Success;
  const Extension extension(reply.Area);
  return extension.Valid() && extension.Present() ? EncryptedResponseCheck(unit) : Success;
}

}  // namespace ztunit
