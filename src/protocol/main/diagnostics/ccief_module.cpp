#include "protocol/main/diagnostics/ccief_module.h"

#include <algorithm>

#include "protocol/compat/network_tests.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/diagnostics/module_request.h"

namespace ztunit {

Result CCIEFResponseCheck(MainUnit& unit, uint32_t module, uint8_t& network, uint8_t& station, uint16_t* ioNumber) {
  constexpr size_t EntrySize = 8;
  constexpr uint32_t TableWords = 300;
  ByteVector table;
  ZT_TRY(WorkTableLoad(unit, work_table::CCIEFModules, TableWords, table));

  // A module that the table does not reach has no address, and one of zeros would be another station's.
  const size_t entry = (module - 1) * EntrySize;
  if (!Holds(table, entry, EntrySize) || LoadU16(table, 0) == 0) return UNIT_E_TARGET;
  if (ioNumber != nullptr) *ioNumber = LoadU16(table, entry + 2);
  network = table[entry + 4];
  station = table[entry + 6];
  return Success;
}

Result CCIEFModuleCheck(const MainUnit& unit, uint32_t module) {
  ZT_TRY(ConnectedCpuCheck(unit));
  return InRange(module, 1, CCIEFModuleMax) ? Success : UNIT_E_TARGET;
}

Result MainUnit::AliasInfoGetCCIEF(uint32_t module, uint32_t* length, void* data) {
  ZT_TRY(CCIEFModuleCheck(*this, module));
  if (length == nullptr || data == nullptr) return UNIT_E_OUT_OF_MEMORY;
  *length = 0;
  std::fill_n(static_cast<uint8_t*>(data), ZT_CCIEF_ALIAS_SIZE, 0);

  return AtCCIEFModule(*this, module, [&]() -> Result {
    ModuleRequest request(*this, command::AliasInfoGetCCIEF);
    request.U16(0);
    ByteView answer;
    ZT_TRY(request.Fetch(answer));
    if (answer.size() > ZT_CCIEF_ALIAS_SIZE) return UNIT_E_REPLY_INVALID;
    AnswerDeliver(answer, length, data);
    return Success;
  });
}

}  // namespace ztunit
