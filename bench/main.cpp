// What the module itself spends on its main operations. scripts/bench adds the instruction counts.
//
//   ztunit_bench              time, allocations and memory
//   ztunit_bench --list       the cases that are worth counting instructions for
//   ztunit_bench --once CASE  measures one call, for callgrind
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "bench/meter.h"

namespace ztunit::bench {
namespace {

enum class Operation { WordsRead, WordsWrite, FileWrite, FileRead };

struct Case {
  const char* Name;
  Operation Does;
  uint32_t Size;  // words of a device, bytes of a file
  const char* Route = "EtherPlcTn";
  bool Encrypted = false;
  uint8_t Filler = 0x55;

  bool MovesFile() const { return Does == Operation::FileWrite || Does == Operation::FileRead; }
};

constexpr uint32_t KB = 1024, MB = KB * KB;
constexpr Case Cases[] = {
    {"read 100 words", Operation::WordsRead, 100},
    {"write 100 words", Operation::WordsWrite, 100},
    {"read 900 words", Operation::WordsRead, 900},
    {"read 900 words, encrypted", Operation::WordsRead, 900, "EtherPlcTn", true},
    {"write 900 words, encrypted", Operation::WordsWrite, 900, "EtherPlcTn", true},
    {"serial: read 100 words", Operation::WordsRead, 100, "SerialPlcTn"},
    {"serial: write 225 words, every byte a DLE", Operation::WordsWrite, 225, "SerialPlcTn", false, 0x10},
    {"serial: write 450 words, every byte a DLE", Operation::WordsWrite, 450, "SerialPlcTn", false, 0x10},
    {"serial: write 900 words, every byte a DLE", Operation::WordsWrite, 900, "SerialPlcTn", false, 0x10},
    {"write a file of 64 KB", Operation::FileWrite, 64 * KB},
    {"write a file of 1 MB", Operation::FileWrite, MB},
    {"write a file of 16 MB", Operation::FileWrite, 16 * MB},
    {"read a file of 64 KB", Operation::FileRead, 64 * KB},
    {"read a file of 1 MB", Operation::FileRead, MB},
    {"read a file of 16 MB", Operation::FileRead, 16 * MB},
};

void Require(Result result) {
  if (result != Success) throw std::runtime_error("a preparation answered " + test::ToHex(&result, sizeof result));
}

void Start(test::Rig& rig, const char* route, bool encrypted) {
  rig.Cpu().Calls.Enabled = rig.Header().Calls.Enabled = rig.Port().Calls.Enabled = rig.Station().Logging = false;
  rig.Plc().Identity.Encrypts = encrypted;
  rig.Create(route);
  Require(rig.Connected());
}

// The median of `runs` calls, by time.
Cost Run(const Case& row, size_t runs) {
  constexpr uint32_t Drive = 2;
  constexpr const char* FileName = "BENCH";
  test::Rig rig;
  Start(rig, row.Route, row.Encrypted);
  const ZtString device = {"D0"};
  test::Words data(row.MovesFile() ? row.Size / 2 : row.Size, row.Filler * 0x101);
  // A parameter file with such a header takes the longest road: it gets a CRC trailer.
  if (row.MovesFile()) std::ranges::copy(test::Words{0x0040, 0x0704, 0x0000, 0x00FF}, data.begin());
  uint32_t size = row.Size;
  int32_t points = 0;

  const std::function<Result()> operations[] = {
      [&] { return DeviceRead(rig.Unit, &device, row.Size, &points, data.data()); },
      [&] { return DeviceWrite(rig.Unit, &device, row.Size, &points, data.data()); },
      [&] { return FileWrite(rig.Unit, Drive, FileName, FILE_TYPE_VPA, row.Size, data.data()); },
      [&] { return FileRead(rig.Unit, Drive, FileName, FILE_TYPE_VPA, &size, data.data()); },
  };
  const auto& operation = operations[static_cast<size_t>(row.Does)];
  // A read needs its file, and a write that replaces one takes another road than the first.
  if (row.MovesFile()) Require(operations[static_cast<size_t>(Operation::FileWrite)]());
  Require(operation());

  std::vector<Cost> costs;
  while (costs.size() < runs) costs.push_back(Measure(rig, operation));
  std::ranges::sort(costs, {}, &Cost::Nanoseconds);
  return costs[runs / 2];
}

size_t OpenUnitBytes(const char* route, bool encrypted) {
  test::Rig rig;
  Start(rig, route, encrypted);
  const size_t withUnit = HeapBytes();
  DeleteUNIT(std::exchange(rig.Unit, nullptr));
  return withUnit - HeapBytes();
}

void Report() {
  std::printf("%-46s %14s %12s %12s\n", "", "microseconds", "allocations", "peak bytes");
  for (const Case& row : Cases) {
    const Cost cost = Run(row, row.MovesFile() ? 5 : 1001);
    std::printf("%-46s %14.2f %12zu %12zu\n", row.Name, cost.Nanoseconds / 1000, cost.Allocations, cost.PeakBytes);
  }
  std::printf("\nAn open unit holds %zu bytes on Ethernet, %zu with encryption, and %zu on a serial line.\n",
              OpenUnitBytes("EtherPlcTn", false), OpenUnitBytes("EtherPlcTn", true),
              OpenUnitBytes("SerialPlcTn", false));
}

}  // namespace
}  // namespace ztunit::bench

int main(int argc, char** argv) {
  using namespace ztunit::bench;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.empty()) Report();
  for (const Case& row : Cases) {
    if (arguments.size() == 1 && arguments[0] == "--list" && row.Size <= MB) std::puts(row.Name);
    if (arguments.size() == 2 && arguments[0] == "--once" && arguments[1] == row.Name) Run(row, 1);
  }
}
