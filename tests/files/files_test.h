#pragma once

#include "support/unit_test.h"

namespace ztunit::test {

constexpr const char* CompatRoute = "EtherPlcTnToVnY";
constexpr const char* MainRoute = "EtherPlcTnToVn";
constexpr const char* TnRoute = "EtherPlcTn";
constexpr const char* VnHKRoute = "EtherPlcTnToVnHK";
constexpr const char* VnZRoute = "EtherPlcTnToVnZ";

class FilesTest : public UnitTest {
 protected:
  // The fake clock's time as a stamp.
  static constexpr uint16_t Today = 0x586F, Now = 0x528F;

  standin::DriveSet& Drives() const { return Plc().Drives; }

  Result Write(uint32_t drive, const char* name, uint32_t type, const ByteVector& data) {
    return FileWrite(Unit, drive, name, type, data.size(), data.data());
  }

  // As a host reads: the size first, then into exactly that much memory.
  Result Read(uint32_t drive, const char* name, uint32_t type, ByteVector& data) {
    uint32_t size = 0;
    ZT_TRY(FileRead(Unit, drive, name, type, &size, nullptr));
    data.resize(size);
    return FileRead(Unit, drive, name, type, &size, data.data());
  }

  Result Read2(uint32_t drive, const char* name, uint32_t type, ByteVector& data) {
    uint32_t size = 0;
    ZT_TRY(FileRead2(Unit, drive, name, type, &size, nullptr));
    data.resize(size);
    return GetFileReadData(Unit, drive, name, type, &size, data.data());
  }

  uint32_t Progress() const {
    UnitStatus status{};
    StatusRead(Unit, &status);
    return status.Progress;
  }
};

}  // namespace ztunit::test
