// The work-device tables, in which a controller reports its state and takes longer arguments. The CPU module knows
// where each one lies.
#pragma once

#include <cstdint>

namespace ztunit::work_table {

constexpr uint32_t CardInformation = 4;  // and the next two
constexpr uint32_t NetworkModules = 7;
constexpr uint32_t ScanTime = 8;
constexpr uint32_t ProgramList = 9;
constexpr uint32_t IntProgramList = 10;
constexpr uint32_t SamplingTrace = 11;
constexpr uint32_t StatusLatchTrace = 12;
constexpr uint32_t ProgramTrace = 13;
constexpr uint32_t SfcTrace = 14;
constexpr uint32_t Parts = 16;
constexpr uint32_t PartsRunStatus = 17;
constexpr uint32_t SfcDebugStatus = 19;
constexpr uint32_t Drives = 20;
constexpr uint32_t BreakdownHistory = 21;
constexpr uint32_t BootFile = 23;
constexpr uint32_t ErrorInformation = 24;
constexpr uint32_t RunWrite = 25;
constexpr uint32_t LabelQuery = 29;
constexpr uint32_t RandomRunWrite = 30;
constexpr uint32_t BlockRunWrite = 40;
constexpr uint32_t UnitChange = 41;
constexpr uint32_t XYRegistration = 42;
constexpr uint32_t Capability = 44;
constexpr uint32_t SupportWords = 45;
constexpr uint32_t BlockFileFormat = 47;
constexpr uint32_t TransientPath = 50;
constexpr uint32_t RunWriteSignal = 51;
constexpr uint32_t SystemLog = 52;
constexpr uint32_t ResetStatus = 53;
constexpr uint32_t RomMakeInput = 54;
constexpr uint32_t RomMakeInformation = 55;
constexpr uint32_t StagedProgram = 56;
constexpr uint32_t MonitorImage = 57;
constexpr uint32_t DeviceOperation = 58;
constexpr uint32_t SecurityKeyInformation = 63;
constexpr uint32_t LargeDrives = 66;
constexpr uint32_t SfcBlockRunWrite = 67;
constexpr uint32_t CCIEFModules = 69;
constexpr uint32_t SecurityKeyStatus = 76;
constexpr uint32_t Authentication = 87;

}  // namespace ztunit::work_table
