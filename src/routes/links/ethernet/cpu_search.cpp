// Finding the controllers that answer a broadcast.
#include <cstring>

#include "base/allocation.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "protocol/finishing.h"
#include "protocol/request.h"
#include "routes/links/ether_cpu_port.h"
#include "routes/links/ethernet/replies.h"

namespace ztunit {
namespace {

using namespace ethernet;
using Entries = std::vector<CpuSearchEntry>;

constexpr size_t EntriesMax = 1024;

#pragma pack(push, 1)
struct SearchReply {
  uint8_t FirstValue[4];
  uint8_t SecondValue[4];
  uint8_t ThirdValue[6];
  char Text[16];
  uint16_t FirstLength;
  uint16_t SecondLength;
  uint16_t Reserved;
  char FirstField[10];
  char SecondField[64];
  uint8_t Destination[4];  // in the reverse of the order in which the PORT module lists addresses
};
#pragma pack(pop)

CpuSearchEntry EntryMake(const SearchReply& reply) {
  CpuSearchEntry entry{};
  std::reverse_copy(std::begin(reply.FirstValue), std::end(reply.FirstValue), entry.FirstValue);
  std::reverse_copy(std::begin(reply.SecondValue), std::end(reply.SecondValue), entry.SecondValue);
  std::reverse_copy(std::begin(reply.ThirdValue), std::end(reply.ThirdValue), entry.ThirdValue);
  const std::string_view text(reply.Text, sizeof reply.Text);
  text.copy(entry.Text, text.find_last_not_of(' ') + 1);
  std::memcpy(entry.FirstField, reply.FirstField, reply.FirstLength);
  std::memcpy(entry.SecondField, reply.SecondField, reply.SecondLength);
  return entry;
}

bool SearchReplyRead(const MainUnit& unit, ByteView frame, EchoPositions echo, const OwnAddresses& addresses,
                     SearchReply& reply) {
  return IsBroadcastReply(frame, echo, unit.Pending) &&
         Reader(frame, echo.Command).Skip(field::Data).Read(reply) == Success &&
         addresses.Contains(LoadU32BigEndian(reply.Destination, 0)) && reply.FirstLength <= sizeof reply.FirstField &&
         reply.SecondLength <= sizeof reply.SecondField;
}

Result RepliesCollect(MainUnit& unit, uint32_t milliseconds, EchoPositions echo, const OwnAddresses& addresses,
                      Entries& entries) {
  Result received = Success;
  for (const uint32_t start = platform::TickCount(); platform::TickCount() - start < milliseconds;) {
    ByteView frame;
    SearchReply reply;
    received = BroadcastReceive(unit, frame);
    if (received != Success || !SearchReplyRead(unit, frame, echo, addresses, reply)) continue;
    if (entries.size() == EntriesMax) return UNIT_E_CPU_SEARCH_LIMIT;
    entries.push_back(EntryMake(reply));
  }
  return entries.empty() ? received : Success;
}

Result CpuListSearchBroadCast(MainUnit& unit, uint32_t milliseconds, Entries& entries) {
  Request request(unit, command::CpuListSearch);
  ZT_TRY(request.Finish());
  EchoPositions echo{.Command = request.ReplyOffset()};
  ZT_TRY(KindOffsetGet(unit, echo.Kind));

  Connection connection(unit, Channel::Broadcast);
  ZT_TRY(connection.Open());
  OwnAddresses addresses;
  ZT_TRY(addresses.Get(unit));
  ZT_TRY(unit.PortProxy.EnableBroadCast());
  ZT_TRY(unit.PortProxy.BroadCastDataSend(unit.FrameBuffer.data(), request.FrameLength()));
  ZT_TRY(unit.TimeOutChangeCall(milliseconds));
  ZT_TRY(RepliesCollect(unit, milliseconds, echo, addresses, entries));
  return connection.Close();
}

Result EntriesHandOver(const Entries& found, uint32_t& count, CpuSearchEntry*& entries) {
  if (found.empty()) return Success;
  auto block = platform::TaskMemoryMake<CpuSearchEntry>(found.size());
  if (!block) return UNIT_E_OUT_OF_MEMORY;
  std::copy(found.begin(), found.end(), block.get());
  count = static_cast<uint32_t>(found.size());
  entries = block.release();
  return Success;
}

}  // namespace

Result ZTCommunicationUNITEtherPlcVnHKToVn::CpuListSearchOnEther(OpenParameter* parameter, int32_t milliseconds,
                                                                 uint32_t* count, CpuSearchEntry** entries) {
  *count = 0;
  *entries = nullptr;
  if (milliseconds < 1) return UNIT_E_PING_COUNT;
  // Its own Open and Close would close the host's unit under it, and a direct connection's claim without a release.
  if (IsOpen()) return UNIT_E_NOT_SUPPORTED;
  ZT_TRY(OpenParameterKeep(*parameter));
  ZT_TRY(ZTCommunicationUNITSerial::Open(parameter));

  Entries found;
  Result result = CatchOutOfMemory([&] {
    const PasswordCheckPause pause(*this);
    return CpuListSearchBroadCast(*this, milliseconds, found);
  });
  if (result != UNIT_E_OUT_OF_MEMORY) result = FirstFailure(EntriesHandOver(found, *count, *entries), result);
  return FirstFailure(result, ZTCommunicationUNITSerial::Close());
}

}  // namespace ztunit
