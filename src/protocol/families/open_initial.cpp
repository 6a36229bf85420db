#include "protocol/families/open_initial.h"

#include <algorithm>

#include "protocol/compat/device_commands.h"
#include "protocol/main/identification.h"
#include "protocol/main/open_initial.h"
#include "protocol/work_tables.h"

namespace ztunit {
namespace {

// The device sizes stand in SD290 to SD311, and in one or two groups of four registers before them.
constexpr uint32_t DeviceSizeCount = 22;
constexpr uint32_t GroupSize = 4;
constexpr uint32_t TnGroups = 1;
constexpr uint32_t AllGroups = 2;

// From the controller's ascending order to the CPU module's, in which the groups follow, the nearest first.
void RegistersReorder(DeviceCheckInput& input, uint32_t groups) {
  for (; groups > 0; --groups) {
    std::rotate(input.begin(), input.begin() + GroupSize, input.begin() + groups * GroupSize + DeviceSizeCount);
  }
}

Result DeviceCheckInputRead(MainUnit& unit, uint32_t groups, DeviceCheckInput& input) {
  if (unit.Session.CpuIdentity.HasSessionFraming()) {
    ZT_TRY(DeviceTableDataRead(unit, RecordBytes(input)));
    RegistersReorder(input, AllGroups);
    return Success;
  }
  const auto read = [&](uint32_t first, uint32_t count) {
    return DeviceBatchRead(unit, SpecialRegisterAt(first), count, WordsAt(input.data(), count));
  };
  const uint32_t before = groups * GroupSize;
  ZT_TRY(read(DeviceSizeRegister - before, before + DeviceSizeCount));
  // Some CPUs give the sizes only to a read that starts with them. The tail keeps what the first read left there.
  if (input[before] == 0 && input[before + 1] == 0) return read(DeviceSizeRegister, DeviceSizeCount);
  RegistersReorder(input, groups);
  return Success;
}

Result SessionWorkTableRead(MainUnit& unit, uint32_t table, uint32_t start, std::span<uint16_t> words) {
  uint32_t available = 0;
  return unit.WorkDeviceRead2(table, start, words.size(), &available, words.data());
}

void SupportWordsLoad(MainUnit& unit, WorkTableRead read) {
  constexpr uint32_t CountedBefore = FirstSupportWord - 1;
  std::array<uint16_t, 5> words{};
  uint16_t count = 0;
  if (read(unit, work_table::SupportWords, 0, {&count, 1}) == Success && count > CountedBefore) {
    const size_t present = std::min<size_t>(count - CountedBefore, words.size());
    read(unit, work_table::SupportWords, FirstSupportWord, std::span(words).first(present));
  }
  unit.Support.SupportFunction1 = words[0];
  unit.Support.SupportFunction2 = words[1];
  unit.Support.SupportFunction3 = words[2];
  unit.Support.SupportFunction4 = words[3];
  unit.Support.SupportFunction5 = words[4];
}

Result FamilyOpenInitial(MainUnit& unit, OpenInitialRecord& record, uint32_t mode, uint32_t registerGroups) {
  uint32_t cpuType = 0;
  ZT_TRY(CpuTypeConfirm(unit, cpuType));
  ZT_TRY(CpuIdentityAdopt(unit));
  if (mode != ZtOpenInitialWorkDevicesOnly) {
    DeviceCheckInput input{};
    ZT_TRY(DeviceCheckInputRead(unit, registerGroups, input));
    DeviceCheckTableHandOver(unit, input, record);
  }
  ZT_TRY(WorkDeviceTableLoad(unit, mode, {work_table::Capability, work_table::Authentication}));

  const bool hasSession = unit.Session.CpuIdentity.HasSessionFraming();
  const WorkTableRead read = hasSession ? SessionWorkTableRead : PlainWorkTableRead;
  CapabilitiesLoad(unit, cpuType, read);
  SupportWordsLoad(unit, read);
  ZT_TRY(ForcedAuthenticationCheck(unit));
  uint32_t available = 0;
  return hasSession ? unit.WorkDeviceRead2(work_table::Authentication, SessionWorkValueAt, 1, &available, nullptr)
                    : Success;
}

}  // namespace

Result OpenInitialTn(MainUnit& unit, OpenInitialRecord* record, uint32_t mode) {
  return FamilyOpenInitial(unit, *record, mode, TnGroups);
}

Result OpenInitialVnZ(MainUnit& unit, OpenInitialRecord* record, uint32_t mode) {
  return FamilyOpenInitial(unit, *record, mode, AllGroups);
}

}  // namespace ztunit
