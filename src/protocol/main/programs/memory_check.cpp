#include "protocol/main/programs/memory_check.h"

#include "protocol/compat/device_commands.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/file_commands.h"
#include "protocol/main/link/handshake.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/system_information.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

struct Series {
  uint16_t ModelCode;
  uint32_t FirstSerial;
  uint32_t LastSerial;
  uint32_t ClusterSize;
};

constexpr Series CheckedSeries[] = {
    {0x41, 1081, 4121, 4096},  {0x41, 4122, 21111, 512},   //
    {0x42, 1081, 4121, 4096},  {0x42, 4122, 21111, 512},   //
    {0x43, 1081, 4121, 4096},  {0x43, 4122, 21111, 1024},  //
    {0x44, 1081, 4121, 4096},  {0x44, 4122, 21111, 2048},  //
    {0x49, 4021, 7031, 4096},  {0x49, 7032, 21111, 1024},  //
    {0x4A, 4021, 21111, 2048}, {0x4B, 6061, 21111, 1024},  //
    {0x4C, 6061, 21111, 2048}, {0x4D, 4021, 21111, 512},   //
    {0x4E, 4021, 21111, 512},
};

// The unit information has one record for each CPU of a station; the first CPU's comes behind those of the modules.
constexpr uint32_t CpuNumberRegister = 395;
constexpr uint32_t UnitRecordWords = 21;
constexpr uint32_t FirstCpuRecord = 64;
constexpr uint32_t SerialOffset = 26;
constexpr uint32_t SerialDigits = 5;

constexpr uint32_t RefusedAddressKind = 3;
constexpr uint32_t LabelQueryStart = 4;

constexpr uint32_t ProgramMemory = 0x2000000;
constexpr uint32_t FirstCluster = 2;
constexpr uint32_t FirstClusterOffset = 26;  // in a directory entry
constexpr uint32_t Marker = 0x800F05D0;

// Two steps: every look at the memory takes as much.
using StepPair = std::array<uint32_t, 2>;

Result Command0A03(MainUnit& unit, uint16_t open) {
  Request request(unit, command::LabelConversion);
  request.U16(open);
  return request.Exchange();
}

Result Command0A01(MainUnit& unit, const ProgramStepRecord& from, ProgramStepRecord& found) {
  Request request(unit, command::LabelSearch);
  request.Put(from);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(found);
}

bool AddressesWholeProgram(uint16_t kind, uint16_t block, uint16_t step) {
  return (kind & 3) == PROGRAM_STEP_WHOLE && block == 0 && step == 0;
}

Result AddressConvert(MainUnit& unit, const LocatedFile& file, uint32_t address, uint32_t base, uint32_t& step) {
  const uint32_t kind = AddressKind(address);
  if (kind == 0) {
    step = address;
    return Success;
  }
  if (kind == RefusedAddressKind) return UNIT_E_SFC_VALUE;

  std::array<uint8_t, 28> query{};
  Writer(query).U16(file.Drive).U16(file.Number).Put(file.Name).U16(1).U16(1).U16(address).U16(kind + 1).Fill(4, 0xFF);
  ZT_TRY(Command0A03(unit, 1));
  ProgramStepRecord found{};
  Result result = RunWriteSend(unit, work_table::LabelQuery, LabelQueryStart, query);
  if (result == Success) result = Command0A01(unit, {}, found);
  Command0A03(unit, 0);
  ZT_TRY(result);

  if (!AddressesWholeProgram(found.Kind, found.Block, found.Step) || AddressKind(found.StartStep) != 0) {
    return UNIT_E_SFC_VALUE;
  }
  step = base + found.StartStep;
  return Success;
}

// Where the program's first step lies in the memory.
Result ProgramMarkerSearchStep(MainUnit& unit, const LocatedFile& file, uint32_t clusterSize, uint32_t& address) {
  std::array<uint8_t, FileListRecordSize> record{};
  uint16_t total = 0;
  ZT_TRY(FileCommand1818(unit, file.Drive, file.Number, record, total));
  address = ProgramMemory + (LoadU16(record, FirstClusterOffset) - FirstCluster) * clusterSize;

  // The header's length is a byte, those of the two sections are words.
  for (const uint32_t mask : {0xFFu, 0xFFFFu, 0xFFFFu}) {
    uint32_t length = 0;
    ZT_TRY(MemoryReadSend(unit, address, RecordBytes(length)));
    address += length & mask;
  }
  address += sizeof FileHeaderLengths::Steps;
  return Success;
}

Result CpuErrorCodeMap(uint32_t step) {
  const bool isInstruction = step >> 31 != 0;
  return isInstruction && InRange(step & 0xFFFF, 2958, 3030) ? UNIT_E_LINE_CPU_ERROR : Success;
}

}  // namespace

bool IsCheckedSeries(uint16_t modelCode) {
  return std::any_of(std::begin(CheckedSeries), std::end(CheckedSeries),
                     [&](const Series& series) { return series.ModelCode == modelCode; });
}

Result FunctionSupportCheck(uint16_t modelCode, uint32_t serialNumber, MemoryCheckSupport& support) {
  support = {};
  for (const Series& series : CheckedSeries) {
    if (series.ModelCode == modelCode && InRange(serialNumber, series.FirstSerial, series.LastSerial)) {
      support = {true, series.ClusterSize};
    }
  }
  return IsCheckedSeries(modelCode) ? Success : UNIT_E_CPU_UNKNOWN;
}

Result SystemInformation0102Read(MainUnit& unit, uint32_t& serialNumber) {
  uint16_t cpuNumber = 0;
  ZT_TRY(DeviceBatchRead(unit, SpecialRegisterAt(CpuNumberRegister), 1, RecordBytes(cpuNumber)));
  if (!InRange(cpuNumber, 1, 4)) return UNIT_E_CPU_FUNCTION;

  const uint32_t index = cpuNumber == 1 ? FirstCpuRecord : cpuNumber - 2;
  std::array<uint8_t, UnitRecordWords * 2> record{};
  ZT_TRY(SystemInformationReadCommand(unit, {system_item::UnitInformation}, index * UnitRecordWords, record));
  serialNumber = 0;
  for (const uint8_t digit : ByteView(record).subspan(SerialOffset, SerialDigits)) {
    if (!InRange(digit, '0', '9')) return UNIT_E_CPU_FUNCTION;
    serialNumber = serialNumber * 10 + (digit - '0');
  }
  return Success;
}

Result CpuSeriesCheck(MainUnit& unit, MemoryCheckSupport& support) {
  support = {};
  ModelReport model;
  ZT_TRY(CpuModelReadEx(unit, 1, model));
  if (!IsCheckedSeries(model.CpuType)) return Success;
  uint32_t serialNumber = 0;
  ZT_TRY(SystemInformation0102Read(unit, serialNumber));
  return FunctionSupportCheck(model.CpuType, serialNumber, support);
}

Result RunWriteBlockStep(MainUnit& unit, const LocatedFile& file, const StepChange& change, MemoryCheckRange& range) {
  uint32_t step = 0;
  ZT_TRY(AddressConvert(unit, file, change.Position.StartStep, change.Base, step));
  range = {step, change.OldSteps, step + change.NewSteps};
  return Success;
}

// The last block in the program counts, moved by what all the others add.
Result RunWriteBlockLoop(MainUnit& unit, const LocatedFile& file, std::span<const RunWriteBlock> blocks,
                         MemoryCheckRange& range) {
  range = {};
  for (const RunWriteBlock& block : blocks) {
    if (!AddressesWholeProgram(block.Kind, block.BlockNumber, block.StepNumber)) return UNIT_E_SFC_VALUE;
    uint32_t step = 0;
    ZT_TRY(AddressConvert(unit, file, block.Address, block.Base, step));
    if (&block == blocks.data() || step > range.Address) range = {step, static_cast<uint32_t>(block.OldSteps)};
  }
  range.End = range.Address + range.OldSteps + static_cast<uint32_t>(BlockLengthSum(blocks));
  return Success;
}

int64_t BlockLengthSum(std::span<const RunWriteBlock> blocks) {
  int64_t sum = 0;
  for (const RunWriteBlock& block : blocks) sum += int64_t{block.NewSteps} - block.OldSteps;
  return sum;
}

Result ProgramMarkerSearch(MainUnit& unit, const LocatedFile& file, uint32_t clusterSize,
                           const MemoryCheckRange& range) {
  uint32_t firstStep = 0;
  ZT_TRY(ProgramMarkerSearchStep(unit, file, clusterSize, firstStep));
  StepPair steps{};
  const auto read = [&](uint32_t step) {
    return MemoryReadSend(unit, firstStep + step * StepSize, RecordBytes(steps));
  };

  uint32_t end = range.End;
  ZT_TRY(read(range.Address));
  if (steps[0] != Marker) {
    ZT_TRY(read(range.Address + range.OldSteps));
    if (steps[0] != Marker) return Success;
    ++end;
  }
  ZT_TRY(read(end));
  return FirstFailure(CpuErrorCodeMap(steps[0]), CpuErrorCodeMap(steps[1]));
}

}  // namespace ztunit
