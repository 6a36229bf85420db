#include "protocol/families/pair/file_steps.h"

#include "protocol/compat/work_devices.h"

namespace ztunit {

Result RedundantFileOpen(PairWrite& pair, uint16_t mode, const FilePath& file, PairHandles& handles) {
  return pair.InTurn([&](size_t system) { return FileOpenWithRetry(pair.Unit, mode, file, handles[system]); },
                     [&](size_t system) { return pair.Unit.FileCloseSafe(handles[system]); });
}

Result RedundantFileClose(PairWrite& pair, const PairHandles& handles) {
  return pair.OnBoth([&](size_t system) { return pair.Unit.FileCloseSafe(handles[system]); });
}

Result RedundantFileDelete(PairWrite& pair, const FilePath& file) {
  return pair.OnBoth([&](size_t) { return pair.Unit.FileDeleteSafe(file); });
}

Result RedundantFileDateTimeSetNow(PairWrite& pair, const FilePath& file) {
  const FileStamp now = FileStampNow();
  return pair.InTurn([&](size_t) { return FileDateTimeChangeCommand(pair.Unit, file, now); });
}

Result RedundantSupportCheck(PairWrite& pair, bool (Capabilities::*supports)() const) {
  constexpr uint32_t ThirdSupportWord = 5;
  return pair.InTurn([&](size_t) -> Result {
    Capabilities own;
    ZT_TRY(
        WorkDeviceDataRead(pair.Unit, work_table::SupportWords, ThirdSupportWord, RecordBytes(own.SupportFunction3)));
    return (own.*supports)() ? Success : UNIT_E_CPU_FUNCTION;
  });
}

}  // namespace ztunit
