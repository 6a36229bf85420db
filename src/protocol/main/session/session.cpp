#include "protocol/main/session/session.h"

#include "protocol/main/identification.h"
#include "protocol/scopes.h"

namespace ztunit {

Result SessionTargetSwitch(MainUnit& unit, uint16_t ioNumber) {
  if (!unit.Session.CpuIdentity.HasSessionFraming()) return Success;
  if (InRange(ioNumber, io::FirstCpu, io::LastCpu)) {
    std::array<uint16_t, 4> words;
    MultipleCpuInformation cpus{.Words = words.data()};
    ZT_TRY(unit.MultipleCpuInformationRead(&cpus));
    const uint32_t cpuCount = cpus.First;
    if (ioNumber >= io::FirstCpu + cpuCount) return UNIT_E_TARGET;
  }

  const RouteScope route(unit);
  const Restore openRecord(unit.PortOpenParameter);
  if (unit.TargetIoSelect) {
    unit.Target.ModuleIoNumber = ioNumber;
  } else {
    unit.PortOpenParameter.CpuIoNumber = ioNumber;
  }
  return TargetIdentityAdopt(unit);
}

}  // namespace ztunit
