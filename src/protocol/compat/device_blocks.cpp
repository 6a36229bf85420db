// Several runs of devices in one request.
#include <algorithm>
#include <vector>

#include "protocol/compat/device_address.h"
#include "protocol/compat/device_conversion.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

constexpr uint32_t EntryWords = 4;  // a descriptor and a count

// Behind 0xFFFF a word device, four-word points included, has the long address: where a block starts, and where its
// next part does.
void LongAddressTake(BatchDeviceDescriptor& first, bool wordDevice) {
  if (wordDevice && first.Address > LastShortAddress && first.DeviceCode2 == 0) first.DeviceCode2 = first.DeviceCode;
}

// A host's block, or the part of one that a request carries.
struct Block {
  BatchDeviceDescriptor First;
  bool WordDevice;
  bool FourWordPoints;
  std::span<uint16_t> Words;

  ByteSpan Data() const { return WordsAt(Words.data(), Words.size()); }

  // The words that a request with `room` words left takes. A point of four words is not cut, and a request that
  // carries nothing else takes at least one.
  size_t Fit(size_t room, bool alone) const {
    if (!FourWordPoints || Words.size() <= room) return std::min(Words.size(), room);
    const size_t points = std::max<size_t>(room / WordsPerFourWordPoint, alone ? 1 : 0);
    return std::min(Words.size(), points * WordsPerFourWordPoint);
  }

  // Whether the block ends within the numbers of its address. Its parts move on in 32 bits.
  bool Fits() const {
    const uint64_t words = Words.size();
    const uint64_t points = FourWordPoints ? (words + WordsPerFourWordPoint - 1) / WordsPerFourWordPoint
                            : WordDevice   ? words
                                           : words * BitsPerWord;
    return SplitAddressed() ? RunFits(SplitNumberGet(First), points, SplitAddressNumbers)
                            : RunFits(First.Address, points, LongAddressNumbers);
  }

  // Splits off the first words and moves on behind them.
  Block Take(size_t count) {
    const Block part{First, WordDevice, FourWordPoints, Words.first(count)};
    Words = Words.subspan(count);
    const size_t points = FourWordPoints ? count / WordsPerFourWordPoint : WordDevice ? count : count * BitsPerWord;
    if (SplitAddressed()) {
      SplitNumberSet(First, SplitNumberGet(First) + points);
    } else {
      First.Address += points;
      LongAddressTake(First, WordDevice);
    }
    return part;
  }

 private:
  bool SplitAddressed() const { return HasSplitAddress(First) && !FourWordPoints; }
};

// Deals the host's blocks out to requests, in order.
class BlockQueue {
 public:
  Result Fill(CompatUnit& unit, std::span<const DeviceBlockEntry> entries) {
    for (const DeviceBlockEntry& entry : entries) {
      DeviceRun run;
      int32_t points = entry.Count;
      ZT_TRY(DeviceConvertCall(unit, &entry.Name, &points, run));
      if (entry.Count < 0) return UNIT_E_SIZE;
      const bool wordDevice = run.Kind == DEVICE_KIND_WORD;
      LongAddressTake(run.Descriptor, wordDevice);
      blocks_.push_back({run.Descriptor,
                         wordDevice,
                         HasFourWordPoints(run.Descriptor, run.Kind),
                         {entry.Buffer, static_cast<size_t>(entry.Count)}});
      if (!blocks_.back().Fits()) return UNIT_E_SIZE;
      total_ += entry.Count;
    }
    return Success;
  }

  // Takes at most `entries` blocks that fit `room` words, where each costs `overhead` words besides its data.
  std::vector<Block> Take(uint32_t room, uint32_t overhead, uint32_t entries) {
    std::vector<Block> parts;
    while (next_ < blocks_.size() && room > overhead && parts.size() < entries) {
      Block& block = blocks_[next_];
      const size_t words = block.Fit(room - overhead, parts.empty());
      if (words == 0 && !block.Words.empty()) break;  // its first point starts the next request
      parts.push_back(block.Take(words));
      room -= std::min<size_t>(room, overhead + words);
      taken_ += words;
      endsSplit_ = !block.Words.empty();
      if (!endsSplit_) ++next_;
    }
    return parts;
  }

  bool Empty() const { return taken_ == total_; }
  bool EndsSplit() const { return endsSplit_; }
  void Report(StatusRecord& status) const { status.Report(taken_, total_); }

 private:
  std::vector<Block> blocks_;
  size_t next_ = 0;
  uint64_t total_ = 0;
  uint64_t taken_ = 0;
  bool endsSplit_ = false;
};

// Requests and replies have the word devices before the others.
template <class Visit>
void InWireOrder(std::span<const Block> blocks, Visit visit) {
  for (const bool wordDevice : {true, false}) {
    for (const Block& block : blocks) {
      if (block.WordDevice == wordDevice) visit(block);
    }
  }
}

void CountsPut(Request& request, std::span<const Block> blocks) {
  const size_t wordBlocks =
      std::count_if(blocks.begin(), blocks.end(), [](const Block& block) { return block.WordDevice; });
  request.U16(wordBlocks).U16(blocks.size() - wordBlocks);
}

Writer& EntryPut(Request& request, const Block& block) {
  return request.Put(block.First).U16(block.Words.size() * (block.WordDevice ? 1 : BitsPerWord));
}

Result DeviceBlockRead(CompatUnit& unit, std::span<const Block> blocks) {
  Request request(unit, command::DeviceBlockRead);
  CountsPut(request, blocks);
  size_t size = 0;
  InWireOrder(blocks, [&](const Block& block) {
    EntryPut(request, block);
    size += block.Data().size();
  });
  ZT_TRY(request.Exchange());

  Reader reply = request.LayerReply();
  if (reply.Remaining() < size) return UNIT_E_REPLY_INVALID;
  InWireOrder(blocks, [&](const Block& block) { reply.CopyTo(block.Data()); });
  return reply.Check();
}

Result DeviceBlockWrite(CompatUnit& unit, std::span<const Block> blocks) {
  Request request(unit, command::DeviceBlockWrite);
  CountsPut(request, blocks);
  InWireOrder(blocks, [&](const Block& block) { EntryPut(request, block).Bytes(block.Data()); });
  return request.Exchange();
}

}  // namespace

Result CompatUnit::DeviceReadBlocks(uint32_t count, const DeviceBlockEntry* blocks) {
  BlockQueue queue;
  ZT_TRY(queue.Fill(*this, {blocks, count}));
  while (!queue.Empty()) {
    const std::vector<Block> parts = queue.Take(Limits.WordCountMax, 0, Limits.ByteCountMax / (2 * EntryWords));
    if (parts.empty()) return UNIT_E_SIZE;
    ZT_TRY(DeviceBlockRead(*this, parts));
    queue.Report(Status);
  }
  return Success;
}

Result CompatUnit::DeviceWriteBlocks(uint32_t count, const DeviceBlockEntry* blocks) {
  BlockQueue queue;
  ZT_TRY(queue.Fill(*this, {blocks, count}));
  while (!queue.Empty()) {
    const std::vector<Block> parts = queue.Take(Limits.WordCountMax, EntryWords, count);
    if (parts.empty()) return UNIT_E_SIZE;
    ZT_TRY(DeviceBlockWrite(*this, parts));

    // An outer operation counts blocks, and a split makes one more of them.
    if (Status.ProgressTotal == 0) {
      queue.Report(Status);
    } else if (Status.ProgressMode) {
      if (queue.EndsSplit()) ++Status.ProgressTotal;
      Status.Step(parts.size());
    }
  }
  return Success;
}

}  // namespace ztunit
