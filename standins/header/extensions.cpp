// The entries of the HEADER stand-in for what follows a command's data: the extension and the VF access footer.
#include <algorithm>

#include "standins/common/entry.h"
#include "standins/common/extension.h"
#include "standins/common/sum.h"
#include "standins/header/header_standin.h"
#include "standins/header/record_reader.h"

namespace ztunit::standin {
namespace {

// The entries are not told the size of the unit's frame buffer. Whatever they write must fit it all the same.
constexpr uint32_t FrameBufferSize = 4224;

// The first three fields of the records of APFooterMake and APFooterAppend.
struct CommandPlace {
  explicit CommandPlace(RecordReader& record)
      : Frame(record.Take<uint8_t*>()), Offset(record.Take<uint32_t>()), Length(record.Take<uint32_t>()) {}

  uint8_t* Frame;
  uint32_t Offset;
  uint32_t Length;
};

// Puts `tail` at `start` in the command area, and makes the envelope's length end with it.
void TailWrite(const Link& link, const CommandPlace& place, size_t start, ByteView tail) {
  const ByteSpan frame(place.Frame, place.Offset + start + tail.size());
  std::ranges::copy(tail, frame.end() - tail.size());
  StoreU16(frame, link.EnvelopeSize() - 2, frame.size() - link.EnvelopeSize());
}

uint8_t EntryCount(const void* list) {
  RecordReader record(list);
  const CommandPlace place(record);
  return record.Take<uint8_t>();
}

Result EntriesAdd(HeaderStandin& header, const void* list, bool aligned) {
  RecordReader record(list);
  const CommandPlace place(record);
  const uint8_t count = record.Take<uint8_t>();
  RecordReader entries(record.Take<const void*>());
  const uint32_t alignment = aligned ? record.Take<uint32_t>() : 0;

  const ByteSpan area(place.Frame + place.Offset, FrameBufferSize - place.Offset);
  const std::optional<Extension> present = ExtensionOf(area);
  const size_t dataEnd = present ? ExtensionOffset(area) : place.Length;
  Extension extension = present.value_or(Extension{});
  for (uint8_t index = 0; index < count; ++index) {
    const uint8_t tag = entries.Take<uint8_t>(), size = entries.Take<uint8_t>();
    const auto* data = entries.Take<const uint8_t*>();
    extension.push_back({tag, ByteVector(data, data + size)});
  }

  const ByteVector bytes = ExtensionBytes(extension);
  std::fill_n(area.begin() + dataEnd, alignment, 0);
  StoreU16(area, ExtensionWord, dataEnd + alignment - ExtensionWord);
  TailWrite(header.Serves, place, dataEnd + alignment, bytes);
  header.ExtensionSize = bytes.size();
  return Success;
}

Result AccessFooterWrite(const Link& link, const void* parameter) {
  RecordReader record(parameter);
  const CommandPlace place(record);
  ByteVector footer(record.Position(), record.Position() + AccessFooterSize - 2);
  const uint16_t sum = ByteSum(footer);
  Append(footer, RecordBytes(sum));
  TailWrite(link, place, place.Length, footer);
  return Success;
}

}  // namespace

// A unit puts at most a user name and a password behind a request. A list of more is the access footer's record, of a
// link that the stand-in was not told of, which holds flags where the list has its count.
STANDIN_ENTRY Result APFooterMake(HeaderStandin* header, const void* parameter) {
  constexpr uint8_t MostCredentials = 2;
  if (!header->Serves.AccessFooter && EntryCount(parameter) > MostCredentials) return Refuse(*header, __func__);
  ZT_TRY(header->Calls.Record(__func__));
  if (header->Serves.AccessFooter) return AccessFooterWrite(header->Serves, parameter);
  return EntriesAdd(*header, parameter, false);
}

STANDIN_ENTRY Result APFooterAppend(HeaderStandin* header, const void* list) {
  ZT_TRY(header->Calls.Record(__func__));
  return EntriesAdd(*header, list, true);
}

STANDIN_ENTRY uint32_t APFooterSizeGet(HeaderStandin* header) {
  ZT_TRY(header->Calls.Record(__func__));
  return header->Serves.AccessFooter ? AccessFooterSize : header->ExtensionSize;
}

STANDIN_ENTRY Result APFooterSizeInitialize(HeaderStandin* header) {
  header->ExtensionSize = 0;
  return header->Calls.Record(__func__);
}

// The dummy packet of a frame is its extension, which ends with the packet's own CRC.
STANDIN_ENTRY Result DummyPacketMake(HeaderStandin* header, uint32_t mode, uint32_t offset, const uint8_t* frame,
                                     uint32_t* length, uint8_t* packet) {
  ZT_TRY(header->Calls.Record(__func__, {mode}));
  const std::optional<Extension> extension = ExtensionOf(ByteView(frame + offset, FrameBufferSize - offset));
  if (!extension) return PacketCheckFailed;
  const ByteVector bytes = ExtensionBytes(*extension);
  if (bytes.size() > 2048) return PacketCheckFailed;
  *length = std::ranges::copy(bytes, packet).out - packet;
  return Success;
}

// The reply of a VF controller ends with the sum of its data.
STANDIN_ENTRY Result CheckPacketCRC(HeaderStandin* header, const uint8_t* frame, uint32_t length, uint32_t dataLength) {
  ZT_TRY(header->Calls.Record(__func__, {length, dataLength}));
  const uint32_t offset = header->Serves.EnvelopeSize() + ReplyRelaySize;
  if (dataLength < CommandHeadSize || length != offset + dataLength + 2) return PacketCheckFailed;
  const ByteView area(frame + offset, dataLength + 2);
  const bool holds = ByteSum(area.first(dataLength).subspan(CommandHeadSize)) == LoadU16(area, dataLength);
  return holds ? Success : PacketCheckFailed;
}

}  // namespace ztunit::standin
