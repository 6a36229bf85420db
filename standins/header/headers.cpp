// The entries of the HEADER stand-in that size and write headers and footers.
#include <algorithm>
#include <optional>

#include "standins/common/entry.h"
#include "standins/common/keys.h"
#include "standins/common/sum.h"
#include "standins/header/header_standin.h"
#include "standins/header/record_reader.h"

namespace ztunit::standin {
namespace {

constexpr uint8_t ReplyExpected = 0x1C, NoReplyExpected = ReplyExpected | NoReplyFlag;

struct HeaderFields {
  uint8_t* Frame = nullptr;
  uint32_t Length = 0;
  Form Kind = Form::Plain;
  std::optional<uint8_t> RelayKind = {};
  uint8_t Sequence = 0;
  uint32_t Network = 0, Station = 0, Io = 0x3FF, ModuleStation = 0;
};

void HeaderWrite(const Link& link, const HeaderFields& fields) {
  const uint32_t size = link.EnvelopeSize(), form = link.FormOffset(), relay = fields.RelayKind ? RequestRelaySize : 0;
  const ByteSpan header(fields.Frame, size + relay);
  std::ranges::fill(header, 0);
  if (link.HasFooter()) std::ranges::copy(std::array{Dle, Stx}, header.begin());
  if (link.Over == Medium::Ethernet)
    std::ranges::copy(std::array<uint8_t, 3>{0x51, 1, fields.Sequence}, header.begin());
  header[form] = static_cast<uint8_t>(fields.Kind) | (fields.RelayKind ? 0 : CompatFormFlag);
  header[form + 1] = static_cast<uint8_t>(fields.Network);
  header[form + 2] = static_cast<uint8_t>(fields.Station);
  StoreU16(header, form + 3, fields.Io);
  header[form + 5] = static_cast<uint8_t>(fields.ModuleStation);
  StoreU16(header, size - 2, relay + fields.Length);
  if (fields.RelayKind) {
    header[size] = *fields.RelayKind;
    header[size + 2] = RequestRelaySize - 2;
  }
}

// The values at the end of an entry's record, one letter each: k the frame kind, b a byte, d a u32, K the kind as u32.
struct RecordTail {
  std::string_view Serial;
  std::string_view Ethernet;
};

// Where an Ethernet record has its frame kind, the record of the serial, USB and board links has the second byte of its
// first value, which is at most 0xFF: a 0. Of the Ethernet records only the network test's has kind 0, and then 1 as
// its third value. So the kind tells a record of another medium before one of its pointers is followed. Only the
// compatible layer's records escape the check: its HeaderMake's Ethernet record has no kind, and the short record of
// its network test is read rightly only by a stand-in that is told of that layer.
bool HoldsFrameKind(const void* parameter, Form form) {
  const auto* record = static_cast<const uint8_t*>(parameter);
  constexpr size_t KindAt = 1 + sizeof(void*) + 4 + sizeof(void*);  // behind the sequence, route, length and frame
  if (form == Form::NetworkTest) return record[KindAt] == 0 && record[KindAt + 3] == 1;
  return record[KindAt] == ReplyExpected || record[KindAt] == NoReplyExpected;
}

Result HeaderMakeFrom(HeaderStandin& header, const char* entry, const void* parameter, Form form, RecordTail tail,
                      bool relayed = true) {
  const bool ethernet = header.Serves.Over == Medium::Ethernet;
  if (ethernet && !tail.Ethernet.empty() && !HoldsFrameKind(parameter, form)) return Refuse(header, entry);
  RecordReader record(parameter);
  HeaderFields fields{.Kind = form};
  if (ethernet) fields.Sequence = record.Take<uint8_t>();
  const OpenParameter& route = header.LastRoute = *record.Take<const OpenParameter*>();
  fields.Length = record.Take<uint32_t>();
  fields.Frame = record.Take<uint8_t*>();
  if (relayed) fields.RelayKind = ReplyExpected;

  std::string values;
  for (const char letter : ethernet ? tail.Ethernet : tail.Serial) {
    const uint32_t value = letter == 'k' || letter == 'b' ? record.Take<uint8_t>() : record.Take<uint32_t>();
    if (letter == 'k' || letter == 'K') fields.RelayKind = static_cast<uint8_t>(value);
    if (header.Calls.Enabled) values.append(values.empty() ? "" : " ").append(std::to_string(value));
  }
  ZT_TRY(header.Calls.Record(entry, {fields.Length}, values));

  fields.Network = route.NetworkNumber;
  fields.Station = route.StationNumber;
  fields.Io = route.ModuleIoNumber;
  fields.ModuleStation = route.ModuleStationNumber;
  HeaderWrite(header.Serves, fields);
  return Success;
}

Result OffsetsGet(HeaderStandin& header, const char* entry, void* offsets, bool relayed) {
  ZT_TRY(header.Calls.Record(entry));
  const uint32_t size = header.Serves.EnvelopeSize();
  StoreU32(BytesAt(offsets, 8), 0, size + (relayed ? RequestRelaySize : 0));
  StoreU32(BytesAt(offsets, 8), 4, size + (relayed ? ReplyRelaySize : 0));
  return Success;
}

uint32_t SizeGet(HeaderStandin& header, const char* entry, uint32_t size) {
  return FirstFailure(header.Calls.Record(entry), size);
}

Result FooterWrite(HeaderStandin& header, const char* entry, uint8_t* frame, uint32_t length, uint8_t* footer) {
  ZT_TRY(header.Calls.Record(entry, {length}));
  if (header.Serves.HasFooter()) std::ranges::copy(DleFooter(ByteView(frame, length).subspan(2)), footer);
  return Success;
}

}  // namespace

Result Refuse(HeaderStandin& header, const char* entry) {
  return FirstFailure(header.Calls.Record(entry, {}, "refused"), ForeignRecord);
}

STANDIN_ENTRY HeaderStandin* CreateHEADER() { return new HeaderStandin; }
STANDIN_ENTRY void DeleteHEADER(HeaderStandin* header) { delete header; }

STANDIN_ENTRY Result HeaderSizeGet(HeaderStandin* header, void* offsets) {
  return OffsetsGet(*header, __func__, offsets, !header->Serves.Compat);
}

STANDIN_ENTRY Result HeaderSizeGetConnectVn(HeaderStandin* header, void* offsets) {
  return OffsetsGet(*header, __func__, offsets, true);
}

STANDIN_ENTRY Result HmiHeaderSizeGet(HeaderStandin* header, void* offsets) {
  return OffsetsGet(*header, __func__, offsets, true);
}

STANDIN_ENTRY Result HeaderSizeGetVn(HeaderStandin* header, uint32_t* size) {
  ZT_TRY(header->Calls.Record(__func__));
  *size = header->Serves.EnvelopeSize();
  return Success;
}

STANDIN_ENTRY uint32_t HeaderSizeGet1(HeaderStandin* header) {
  return SizeGet(*header, __func__, header->Serves.EnvelopeSize());
}

STANDIN_ENTRY uint32_t HeaderSizeGetVnYSend(HeaderStandin* header) {
  return SizeGet(*header, __func__, header->Serves.EnvelopeSize());
}

STANDIN_ENTRY uint32_t FooterSizeGet1(HeaderStandin* header) {
  return SizeGet(*header, __func__, header->Serves.HasFooter() ? 4 : 0);
}

STANDIN_ENTRY Result HeaderMake(HeaderStandin* header, const void* parameter) {
  if (header->Serves.Compat) return HeaderMakeFrom(*header, __func__, parameter, Form::Plain, {"", ""}, false);
  return HeaderMakeFrom(*header, __func__, parameter, Form::Plain, {"K", "k"});
}

STANDIN_ENTRY Result HeaderMakeConnectVn(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::Plain, {"K", "K"});
}

// A relaying device's header has no Ethernet form.
STANDIN_ENTRY Result HmiHeaderMake(HeaderStandin* header, const void* parameter) {
  if (header->Serves.Over == Medium::Ethernet) return Refuse(*header, __func__);
  return HeaderMakeFrom(*header, __func__, parameter, Form::Hmi, {"", ""});
}

STANDIN_ENTRY Result HeaderMakeNetworkTest(HeaderStandin* header, const void* parameter) {
  // No relay head: the test command stands in its place.
  if (!header->Serves.Compat)
    return HeaderMakeFrom(*header, __func__, parameter, Form::NetworkTest, {"d", "bbbb"}, false);
  RecordReader record(parameter);
  HeaderFields fields{.Kind = Form::NetworkTest};
  const uint8_t test = record.Take<uint8_t>();
  fields.Network = record.Take<uint8_t>();
  fields.Station = record.Take<uint8_t>();
  fields.Length = record.Take<uint32_t>();
  fields.Frame = record.Take<uint8_t*>();
  ZT_TRY(header->Calls.Record(__func__, {fields.Length, test}));
  HeaderWrite(header->Serves, fields);
  return Success;
}

STANDIN_ENTRY Result HeaderMakeEthernetTest(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::EthernetTest, {"Kdd", "kbbb"});
}

STANDIN_ENTRY Result HeaderMakeCCLink(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::CCLink, {"Kdd", "kbbb"});
}

STANDIN_ENTRY Result HeaderMakeGeneral(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::General, {"Kdd", "kdd"});
}

STANDIN_ENTRY Result HeaderMakeNetworkTestXnetK(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::XnetK, {"dK", "kbbb"});
}

STANDIN_ENTRY Result HeaderMakeNetworkTestXnetKEx(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::XnetKEx, {"dK", "kbbb"});
}

STANDIN_ENTRY Result HeaderMakeXnetKForSLMP(HeaderStandin* header, const void* parameter) {
  return HeaderMakeFrom(*header, __func__, parameter, Form::Slmp, {"dK", "kbbb"});
}

STANDIN_ENTRY void HeaderMake3(HeaderStandin* header, uint32_t network, uint32_t station, uint32_t moduleStation,
                               uint32_t io, uint32_t option, uint32_t length, uint8_t* frame) {
  header->Calls.Record(__func__, {length, option});
  HeaderWrite(header->Serves, {.Frame = frame,
                               .Length = length,
                               .Network = network,
                               .Station = station,
                               .Io = io,
                               .ModuleStation = moduleStation});
}

STANDIN_ENTRY void HeaderMakeVnYSend(HeaderStandin* header, uint8_t* frame, uint32_t length, uint32_t network,
                                     uint32_t station, uint32_t first, uint32_t second) {
  header->Calls.Record(__func__, {length, first, second});
  HeaderWrite(header->Serves,
              {.Frame = frame, .Length = length, .Kind = Form::VnYSend, .Network = network, .Station = station});
}

// Only for envelopes with no DLE up to the station, and none in its place.
STANDIN_ENTRY Result HeaderChangeDS(HeaderStandin* header, uint32_t station, uint8_t* frame) {
  ZT_TRY(header->Calls.Record(__func__, {station}));
  const Link& link = header->Serves;
  frame[link.FormOffset() + 2] = static_cast<uint8_t>(station);
  if (link.Doubles()) {
    ByteVector body;
    uint8_t* at = frame + 2;
    for (; at[0] != Dle || at[1] != Etx; at += at[0] == Dle ? 2 : 1) body.push_back(*at);
    std::ranges::copy(DleFooter(body), at);
  }
  return Success;
}

STANDIN_ENTRY Result IPAddressSet(HeaderStandin* header, const OpenParameter* parameter) {
  return header->Calls.Record(__func__, {}, parameter->HostName ? parameter->HostName : "");
}

STANDIN_ENTRY Result FooterMake(HeaderStandin* header, const void* parameter) {
  RecordReader record(parameter);
  uint8_t* frame = record.Take<uint8_t*>();
  const uint32_t length = record.Take<uint32_t>();
  return FooterWrite(*header, __func__, frame, length, frame + length);
}

STANDIN_ENTRY void FooterMake1(HeaderStandin* header, uint8_t* frame, uint32_t length, uint8_t* footer) {
  FooterWrite(*header, __func__, frame, length, footer);
}

STANDIN_ENTRY Result SetHeaderData(HeaderStandin* header, uint32_t selector, uint8_t* key) {
  ZT_TRY(header->Calls.Record(__func__, {selector}));
  SiblingKeyMix(KeyTurn::Header, key);
  return Success;
}

}  // namespace ztunit::standin
