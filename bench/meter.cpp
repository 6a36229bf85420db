#include "bench/meter.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace ztunit::bench {
namespace {

using Clock = std::chrono::steady_clock;
// Covers every entry: those with fewer arguments ignore the rest.
using Word = uintptr_t;
using Entry = Word (*)(Word, Word, Word, Word, Word, Word, Word, Word);

constexpr size_t MostEntries = 48;

bool inModule = false;
Clock::time_point entered;
Clock::duration spent;
size_t stretches, allocations;
ptrdiff_t heapBytes, moduleBytes, peakBytes;
Entry realEntries[MostEntries];

void ModuleEnter() {
  inModule = true;
  entered = Clock::now();
}

void ModuleLeave() {
  spent += Clock::now() - entered;
  ++stretches;
  inModule = false;
}

// What one stretch takes when the module does nothing in it.
double ClockOverhead() {
  double least = 1e9;
  for (int round = 0; round < 100; ++round) {
    spent = {};
    for (int stretch = 0; stretch < 100; ++stretch) ModuleEnter(), ModuleLeave();
    least = std::min(least, std::chrono::duration<double, std::nano>(spent).count() / 100);
  }
  return least;
}

void HeapChange(ptrdiff_t bytes) {
  heapBytes += bytes;
  if (!inModule) return;
  allocations += bytes > 0;
  peakBytes = std::max(peakBytes, moduleBytes += bytes);
}

// scripts/bench has callgrind count inside MeteredCall but not inside StandinCall, so both must stay functions.
[[gnu::noipa]] Result MeteredCall(const std::function<Result()>& operation) { return operation(); }

template <size_t Slot>
struct Diversion {
  [[gnu::noipa]] static Word StandinCall(Word a, Word b, Word c, Word d, Word e, Word f, Word g, Word h) {
    ModuleLeave();
    const Word result = realEntries[Slot](a, b, c, d, e, f, g, h);
    ModuleEnter();
    return result;
  }
};

constexpr auto Diversions = []<size_t... Slot>(std::index_sequence<Slot...>) {
  return std::array<Entry, MostEntries>{Diversion<Slot>::StandinCall...};
}
(std::make_index_sequence<MostEntries>());

// Leads the bound entries of a proxy through the meter for as long as it lives.
template <class Proxy>
class Diverted {
 public:
  Diverted(Proxy& proxy, size_t& slot) : proxy_(proxy), original_(proxy) {
    for (size_t entry = 0; entry < std::size(original_.EntryCache); ++entry) {
      if (!proxy.EntryCache[entry]) continue;
      proxy.EntryCache[entry] = reinterpret_cast<void*>(Diversions.at(slot));
      realEntries[slot++] = reinterpret_cast<Entry>(original_.EntryCache[entry]);
    }
  }
  ~Diverted() { proxy_ = original_; }

 private:
  Proxy& proxy_;
  const Proxy original_;
};

}  // namespace

Cost Measure(test::Rig& rig, const std::function<Result()>& operation) {
  static const double overhead = ClockOverhead();
  size_t slot = 0;
  const Diverted cpu(rig.CpuProxy, slot);
  const Diverted header(rig.HeaderProxy, slot);
  const Diverted port(rig.PortProxy, slot);
  spent = {};
  stretches = allocations = moduleBytes = peakBytes = 0;

  ModuleEnter();
  const Result result = MeteredCall(operation);
  ModuleLeave();
  if (result != Success) throw std::runtime_error("the operation answered " + test::ToHex(&result, sizeof result));
  const double nanoseconds = std::chrono::duration<double, std::nano>(spent).count() - stretches * overhead;
  return {nanoseconds, allocations, static_cast<size_t>(peakBytes)};
}

size_t HeapBytes() { return heapBytes; }

}  // namespace ztunit::bench

// Containers, operator new and task memory all come through these two.
extern "C" void* __libc_malloc(size_t size);
extern "C" void __libc_free(void* block);

extern "C" [[gnu::visibility("default")]] void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  ztunit::bench::HeapChange(malloc_usable_size(block));
  return block;
}

extern "C" [[gnu::visibility("default")]] void free(void* block) {
  ztunit::bench::HeapChange(-malloc_usable_size(block));
  __libc_free(block);
}
