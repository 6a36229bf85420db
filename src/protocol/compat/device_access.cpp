// Runs of devices by name, and memory by address.
#include "protocol/compat/device_access.h"

#include "protocol/compat/compat_unit.h"
#include "protocol/compat/device_address.h"
#include "protocol/compat/device_commands.h"
#include "protocol/compat/device_conversion.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// What the count of a run of bit devices stands for.
enum class BitCount { Words, Points };

// A run of devices, taken in pieces from its end towards its start.
class BackwardRun {
 public:
  Result Begin(CompatUnit& unit, const ZtString* name, int32_t count, int32_t* points, BitCount bitCount) {
    *points = count;
    ZT_TRY(bitCount == BitCount::Words ? DeviceConvertCall(unit, name, points, run_)
                                       : DeviceConvertCallEX(unit, name, points, run_));
    words_ = count;
    if (run_.Kind == DEVICE_KIND_BIT && bitCount == BitCount::Points) {
      words_ = DivideUp(count, BitsPerWord);
      unusedBits_ = words_ * BitsPerWord - count;
    }
    ZT_TRY(MoveToEnd());
    return count >= 1 ? Success : UNIT_E_SIZE;
  }

  // Takes the run in requests of at most `limit` words. Points of four words are not cut: when the run needs several
  // requests, each starts on a point and the odd piece is the end of the range, sent first.
  template <class Step>
  Result InPieces(CompatUnit& unit, uint32_t limit, Step step) {
    return TransferBackwards(unit, words_, PieceLimit(run_, words_, limit), step,
                             FourWordPoints() ? ShortPiece::AtEnd : ShortPiece::AtStart);
  }

  // The most words that a request of a run carries.
  static uint32_t PieceLimit(const DeviceRun& run, uint32_t words, uint32_t limit) {
    if (!HasFourWordPoints(run.Descriptor, run.Kind) || words <= limit) return limit;
    return std::max(limit / WordsPerFourWordPoint * WordsPerFourWordPoint, WordsPerFourWordPoint);
  }

  // Moves back by a piece, and answers the piece's length in the device's own unit.
  uint32_t StepBack(uint32_t words) {
    BatchDeviceDescriptor& position = run_.Descriptor;
    const auto points = static_cast<uint32_t>(PointsIn(words));
    unusedBits_ = 0;
    if (HasSplitAddress(position) && position.DeviceCode != device_code::LinearWords) {
      SplitNumberSet(position, SplitNumberGet(position) - points);
    } else {
      position.Address -= points;
    }
    return points;
  }

  const BatchDeviceDescriptor& Position() const { return run_.Descriptor; }

  // Whether a converted run of `words` words ends within the numbers of its address.
  static Result EndCheck(const DeviceRun& run, uint32_t words) {
    BackwardRun probe;
    probe.run_ = run;
    probe.words_ = words;
    return probe.MoveToEnd();
  }

 private:
  bool FourWordPoints() const { return HasFourWordPoints(run_.Descriptor, run_.Kind); }

  uint64_t PointsIn(uint32_t words) const {
    if (run_.Descriptor.DeviceCode == device_code::LinearWords) return words;
    if (run_.Kind == DEVICE_KIND_BIT) return uint64_t{words} * BitsPerWord - unusedBits_;
    return FourWordPoints() ? DivideUp(words, WordsPerFourWordPoint) : words;
  }

  // The end is one past the run's last point, 2^32 at most: the pieces move back from it in 32 bits.
  Result MoveToEnd() {
    BatchDeviceDescriptor& position = run_.Descriptor;
    const uint64_t points = PointsIn(words_);
    const bool wordAddressed = position.DeviceCode != device_code::FourWordPoints;
    if (position.DeviceCode == device_code::LinearWords) return LongMove(points);
    if (run_.Kind != DEVICE_KIND_BIT && run_.Kind != DEVICE_KIND_WORD) return UNIT_E_DEVICE_KIND;
    if (wordAddressed && HasSplitAddress(position)) {
      if (!RunFits(run_.Number, points, SplitAddressNumbers)) return UNIT_E_SIZE;
      SplitNumberSet(position, static_cast<uint32_t>(run_.Number + points));
    } else if (run_.Kind == DEVICE_KIND_BIT) {
      return LongMove(points);
    } else if (run_.Number + points > LastShortAddress) {
      // Four-word points too: the pieces move back from here in 32 bits, so each starts at its own point.
      position.DeviceCode2 = position.DeviceCode;
      return LongMove(points);
    } else {
      ShortNumberAdd(position, static_cast<uint32_t>(points));
    }
    return Success;
  }

  // Moves the whole address on. A run past its last number would go on from the first one.
  Result LongMove(uint64_t points) {
    if (!RunFits(run_.Descriptor.Address, points, LongAddressNumbers)) return UNIT_E_SIZE;
    run_.Descriptor.Address += static_cast<uint32_t>(points);
    return Success;
  }

  DeviceRun run_;
  uint32_t words_ = 0;
  uint32_t unusedBits_ = 0;  // of the last word, until its piece is taken
};

// Reads into a writable buffer or writes from a constant one, as `send` does.
template <class Word, class Send>
Result RunTransfer(CompatUnit& unit, const ZtString* name, int32_t count, int32_t* points, BitCount bitCount,
                   Word* buffer, Send send) {
  BackwardRun run;
  ZT_TRY(run.Begin(unit, name, count, points, bitCount));
  return run.InPieces(unit, unit.Limits.WordCountMax, [&](Piece piece) {
    const uint32_t length = run.StepBack(piece.Count);
    return send(unit, run.Position(), length, WordsAt(buffer + piece.Offset, piece.Count));
  });
}

// Converts every name and, before a transfer, checks every run, so that nothing is sent of a transfer that cannot end
// well; and adds up the bytes and the requests. A query of the size alone sends nothing, and checks no run.
Result EntriesCheck(CompatUnit& unit, int32_t count, const DeviceMemoryEntry* entries, uint32_t& size, bool transfer) {
  if (count < 1) return UNIT_E_SIZE;
  size = 0;
  for (const DeviceMemoryEntry& entry : std::span(entries, count)) {
    DeviceRun run;
    int32_t points = entry.Count;
    ZT_TRY(DeviceConvertCall(unit, &entry.Name, &points, run));
    if (run.Kind == DEVICE_KIND_DWORD) return UNIT_E_DEVICE_KIND;
    if (!InRange(entry.Count, 0, (UINT32_MAX - size) / 2)) return UNIT_E_SIZE;
    if (transfer) ZT_TRY(RunEndCheck(run, entry.Count));
    size += 2 * static_cast<uint32_t>(entry.Count);
    unit.Status.ProgressTotal += RunRequests(unit, run, entry.Count);
  }
  return Success;
}

template <class Byte, class Send>
Result MemoryTransfer(CompatUnit& unit, int32_t address, int32_t size, Byte* buffer, Send send) {
  if (address < 0) return UNIT_E_ADDRESS;
  if (size < 1) return UNIT_E_SIZE;
  return Transfer(unit, size, unit.Limits.ByteCountMax,
                  [&](Piece piece) { return send(unit, address + piece.Offset, piece.Of(BytesAt(buffer, size))); });
}

}  // namespace

Result CompatUnit::DeviceRead(const ZtString* name, int32_t count, int32_t* points, uint16_t* buffer) {
  return RunTransfer(*this, name, count, points, BitCount::Words, buffer, DeviceBatchRead);
}

Result CompatUnit::DeviceWrite(const ZtString* name, int32_t count, int32_t* points, const uint16_t* data) {
  return RunTransfer(*this, name, count, points, BitCount::Words, data, DeviceBatchWrite);
}

Result CompatUnit::DeviceReadEX(const ZtString* name, int32_t count, int32_t* points, uint16_t* buffer) {
  return RunTransfer(*this, name, count, points, BitCount::Points, buffer, DeviceBatchRead);
}

Result CompatUnit::DeviceWriteEX(const ZtString* name, int32_t count, int32_t* points, const uint16_t* data) {
  return RunTransfer(*this, name, count, points, BitCount::Points, data, DeviceBatchWrite);
}

Result CompatUnit::DeviceMemoryRead(uint32_t* size, int32_t count, const DeviceMemoryEntry* entries, uint16_t* buffer) {
  ZT_TRY(EntriesCheck(*this, count, entries, *size, buffer != nullptr));
  if (buffer == nullptr) return Success;
  for (const DeviceMemoryEntry& entry : std::span(entries, count)) {
    int32_t points = 0;
    ZT_TRY(DeviceRead(&entry.Name, entry.Count, &points, buffer));
    buffer += entry.Count;
  }
  return Success;
}

Result CompatUnit::DeviceMemoryWrite(int32_t count, const DeviceMemoryEntry* entries, const uint16_t* data) {
  uint32_t size = 0;
  ZT_TRY(EntriesCheck(*this, count, entries, size, true));
  for (const DeviceMemoryEntry& entry : std::span(entries, count)) {
    int32_t points = 0;
    ZT_TRY(DeviceWrite(&entry.Name, entry.Count, &points, data));
    data += entry.Count;
  }
  return Success;
}

Result CompatUnit::MemoryRead(int32_t address, int32_t size, void* buffer) {
  return MemoryTransfer(*this, address, size, buffer, MemoryReadSend);
}

Result CompatUnit::MemoryWrite(int32_t address, int32_t size, const void* data) {
  return MemoryTransfer(*this, address, size, data, MemoryWriteSend);
}

Result CompatUnit::DeviceCheck(void* record) { return CpuProxy.DeviceCheckConvert(record); }

Result CompatUnit::DeviceCheckEX(void* record) { return CpuProxy.DeviceCheckConvertEX(record); }

Result CompatUnit::DeviceSizeCheck(const ZtString* name, uint32_t* words) {
  BatchDeviceDescriptor device{};
  ZT_TRY(CpuProxy.DeviceSizeCheckConvert(name, &device));
  return Completed(*this, DeviceSizeRead(*this, device, *words));
}

uint32_t RunRequests(const CompatUnit& unit, const DeviceRun& run, uint32_t words) {
  return DivideUp(words, BackwardRun::PieceLimit(run, words, unit.Limits.WordCountMax));
}

Result RunEndCheck(const DeviceRun& run, uint32_t words) { return BackwardRun::EndCheck(run, words); }

Result DeviceWordsRead(CompatUnit& unit, const char* name, std::span<uint16_t> words) {
  const ZtString device{name};
  int32_t points = 0;
  return unit.DeviceRead(&device, static_cast<int32_t>(words.size()), &points, words.data());
}

Result DevicePointsRead(CompatUnit& unit, std::span<const ZtString> names, std::span<uint16_t> values) {
  uint32_t status1 = 0, status2 = 0;
  return unit.DeviceRandomRead(names.data(), static_cast<int32_t>(names.size()), 1, &status1, &status2, values.data());
}

Result BitDeviceSet(CompatUnit& unit, const char* name, bool on) {
  const ZtString device{name};
  return on ? unit.BitDeviceON(&device) : unit.BitDeviceOFF(&device);
}

}  // namespace ztunit
