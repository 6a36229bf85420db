// What the controller tells of itself in work-device tables and special registers.
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/device_access.h"
#include "protocol/compat/work_devices.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result CardTableRead(CompatUnit& unit, uint32_t table, uint16_t* area) {
  constexpr uint32_t TableWords = 64;
  return ForEachPiece(TableWords, unit.Limits.WordCountMax, [&](Piece piece) {
    return WorkDeviceDataRead(unit, table, piece.Offset, WordsAt(area + piece.Offset, piece.Count));
  });
}

// The host's name for the state in a register's low four bits.
uint16_t StateName(uint16_t word, std::initializer_list<uint16_t> names, uint16_t otherwise) {
  const uint32_t state = word & 0xF;
  return state < names.size() ? names.begin()[state] : otherwise;
}

constexpr uint16_t RoundedUp(uint16_t whole, uint16_t fraction) { return whole + (fraction != 0); }

}  // namespace

Result CompatUnit::CardInformationRead(uint16_t* area1, uint16_t* area2, uint16_t* area3) {
  uint32_t table = work_table::CardInformation;
  for (uint16_t* area : {area1, area2, area3}) ZT_TRY(CardTableRead(*this, table++, area));
  return Completed(*this, Success);
}

Result CompatUnit::ErrorInformationRead(uint32_t* size, void* buffer) {
  constexpr uint32_t InformationSize = 54;
  *size = InformationSize;
  if (buffer == nullptr) return Success;
  return Completed(*this, WorkDeviceDataRead(*this, work_table::ErrorInformation, 0, BytesAt(buffer, InformationSize)));
}

Result CompatUnit::StatusInformationRead(StatusInformation* information) {
  constexpr ZtString Registers[] = {{"SD200"}, {"SD203"}, {"SD520"}, {"SD521"},
                                    {"SD524"}, {"SD525"}, {"SD526"}, {"SD527"}};
  information->Size = sizeof(StatusInformation);
  uint16_t words[std::size(Registers)]{};
  ZT_TRY(DevicePointsRead(*this, Registers, words));

  information->SwitchState = StateName(words[0], {0, 1, 4}, information->SwitchState);
  information->RunState = StateName(words[1], {0, 3, 1, 2}, information->RunState);
  information->ScanTime = RoundedUp(words[2], words[3]);
  information->ScanTimeMinimum = RoundedUp(words[4], words[5]);
  information->ScanTimeMaximum = RoundedUp(words[6], words[7]);
  return Completed(*this, Success);
}

}  // namespace ztunit
