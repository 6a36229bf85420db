// Devices, memory and monitors.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

// Their values take 10 bytes.
Room FourPoints() { return Devices("M5", "D0", "LZ1", "W1A"); }

// More than one request holds.
constexpr int32_t ManyCount = 250;
Room ManyWords() {
  Room names(ManyCount * sizeof(ZtString));
  std::fill_n(static_cast<ZtString*>(names), ManyCount, ZtString{"D7"});
  return names;
}

Room TwoRuns() { return Held(DeviceMemoryEntry{{"D0"}, 10}, DeviceMemoryEntry{{"M0"}, 2}); }

Result MonitorRegist(Rig& rig) { return DeviceMonitorRegist(rig.Unit, FourPoints(), Out(), 4); }

constexpr ProgramStepRecord Step10 = {PROGRAM_STEP_WHOLE, 0, 0, 10};
constexpr uint8_t AllConditions = CONDITION_STEP | CONDITION_WORD_DEVICE | CONDITION_BIT_DEVICE;
constexpr RealTimeMonTrigger Trigger = {AllConditions, 2, "MAIN", Step10, "D0", 1, 2, "M0", 2, 3, 1};
constexpr DeviceOperationEntry Operation = {"MAIN.VPG", 1, 2, 3, 4, "D0"};

}  // namespace

Calls DeviceCalls() {
  return {
      CALL(DeviceRead, Devices("D0"), 2, Out(), Room(4)),
      CALL(DeviceRead, Devices("D0"), 1000, Out(), Room(2000)),
      CALL(DeviceWrite, Devices("M0"), 3, Out(), Data(6)),
      CALL(DeviceWrite, Devices("D0"), 1000, Out(), Data(2000)),
      CALL(DeviceReadEX, Devices("M0"), 40, Out(), Room(6)),
      CALL(DeviceWriteEX, Devices("M0"), 40, Out(), Data(6)),
      SIZED(DeviceMemoryRead, size, 2, TwoRuns(), buffer),
      CALL(DeviceMemoryWrite, 2, TwoRuns(), Data(24)),
      CALL(DeviceReadBlocks, 2, Held(DeviceBlockEntry{1000, {"D0"}, Room(2000)}, DeviceBlockEntry{2, {"M0"}, Room(4)})),
      CALL(DeviceWriteBlocks, 2,
           Held(DeviceBlockEntry{1000, {"D0"}, Data(2000)}, DeviceBlockEntry{2, {"M0"}, Data(4)})),
      CALL(DeviceRandomRead, FourPoints(), 4, 0, Out(), Out(), Room(10)),
      CALL(DeviceRandomRead, ManyWords(), ManyCount, 1, Out(), Out(), Room(2 * ManyCount)),
      CALL(DeviceRandomRead192, FourPoints(), 4, 1, Out(), Out(), Room(10)),
      CALL(DeviceRandomWrite, FourPoints(), 4, Room(10)),
      CALL(DeviceRandomWrite, ManyWords(), ManyCount, Data(2 * ManyCount)),
      CALL(BitDeviceON, Devices("Y10")),
      CALL(BitDeviceOFF, Devices("Y10")),
      CALL(DeviceAllClear, 0, "", 1),
      CALL(DeviceAllClear, 0, "MAIN", 2),
      CALL(DeviceCheck, Room(16)),
      CALL(DeviceCheckEX, Room(16)),
      CALL(DeviceSizeCheck, Devices("D"), Out()),
      UNSERVED(DeviceRandomReadNoChk),
      UNSERVED(DeviceRandomWriteNoChk),

      CALL(WorkDeviceRead, 9, 2, 20, Out(), Room(40)),
      CALL(WorkDeviceRead2, 9, 2, 20, Out(), Room(40)),
      CALL(WorkDeviceWrite, 9, 2, 5, Data(10)),
      CALL(MemoryRead, 0x100, 200, Room(200)),
      CALL(MemoryWrite, 0x100, 2000, Data(2000)),
      CALL(InternalMemoryRandomRead, 0x10, 2,
           Held(InternalMemoryEntry{0, 8, Room(8)}, InternalMemoryEntry{64, 4, Room(4)})),
      CALL(InternalMemoryRandomWrite, 0x10, 0, 2,
           Held(InternalMemoryEntry{0, 8, Data(8)}, InternalMemoryEntry{64, 4, Data(4)})),

      {"DeviceMonitorRegist", MonitorRegist},
      CALL(DeviceMonitorRegistMaxGet, Out(), Out()),
      CALL_AFTER(MonitorRegist(rig), DeviceMonitorRead, Out(), Out(), Out(), Room(10)),
      CALL(RandomReadConditionRegist, 1, AllConditions, 2, "MAIN", Held(Step10), Devices("D0"), 1, 2, Devices("M0"), 2),
      CALL(SfcActiveBlockRead, 0, "MAIN", 0, 8, Room(16)),
      CALL(SfcActiveStepRead, 0, "MAIN", 7, 0, Held(4), Room(8)),
      CALL(SfcActiveStepRead, 0, "MAIN", 7, 0, Held(-1), Room(2 * 512)),
      CALL(XYDeviceONOFFRegist, 1, Devices("X20", "Y21"), 2, Held(uint16_t{1}, uint16_t{0})),
      CALL(XYDeviceONOFFRegist, 0, Devices("X10"), 1, Room(2)),
      CALL(XYDeviceONOFFStatusRead, Out()),
      CALL(DeviceOperationRegist, 1, 2, Held(Operation, Operation), Out()),
      CALL(DeviceOperationRegist, 0, 1, Held(Operation), Out()),
      COUNTED(int32_t, sizeof(DeviceOperationEntry), DeviceOperationStatusRead, size, Out(), buffer),
      CALL(RealTimeMonRegist, 1, 1, 1, 1, Held(RealTimeMonRecord{Trigger, 0, 2, 0, Data(16), 0, 5, Trigger}),
           Devices("D0", "M0"), Out()),
      CALL(RealTimeMonRun, 1, Out(), Room(1920)),
      CALL(RealTimeMonGetBufferSize, Out()),
  };
}

}  // namespace ztunit::test::calls
