/* Watching a running controller, and forcing its devices. */
#ifndef ZTUNIT_MONITOR_H
#define ZTUNIT_MONITOR_H

#include "ztunit/program_step.h"
#include "ztunit/types.h"

/* The parts of a condition, to be ORed. */
enum { CONDITION_STEP = 1, CONDITION_WORD_DEVICE = 2, CONDITION_BIT_DEVICE = 4 };

#pragma pack(push, 1)

typedef struct XYDeviceStatus {
  uint16_t Registered; /* 1 when there are registrations */
  uint16_t XCount;
  uint16_t YCount;
  uint16_t Devices[32]; /* the X devices, then the Y devices: bit 15 the state, bits 0-14 the number */
} XYDeviceStatus;
ZT_PIN_SIZE(XYDeviceStatus, 70);

/* The values are the controller's own. A name that fills its field has no terminator. */
typedef struct DeviceOperationEntry {
  char ProgramName[12];
  uint16_t Value1;
  uint32_t Value2;
  uint32_t Value3;
  uint16_t Value4;
  char DeviceName[32];
  uint8_t Value5;
  uint8_t Value6;
  uint8_t Values[8];
} DeviceOperationEntry;
ZT_PIN_SIZE(DeviceOperationEntry, 66);

typedef struct RealTimeMonTrigger {
  uint8_t Conditions; /* CONDITION_... */
  uint8_t StepKind;   /* 2, 4, 5, 6 or 15 */
  const char* Program;
  ProgramStepRecord Step;
  const char* WordDevice;
  uint16_t Value1;
  uint16_t Value2;
  const char* BitDevice;
  uint16_t ValueKind; /* 2 or 4 */
  uint16_t Value3;
  uint8_t Flag; /* 0 or 1 */
} RealTimeMonTrigger;
ZT_PIN_SIZE(RealTimeMonTrigger, 33);

typedef struct RealTimeMonRecord {
  RealTimeMonTrigger Start;
  uint16_t Reserved33;
  uint16_t DeviceCount;
  uint32_t Reserved37;
  const void* Entries; /* 8 bytes per device, sent as they are */
  uint8_t Selector;
  uint32_t Value; /* sent when the selector is 0 */
  RealTimeMonTrigger End;
} RealTimeMonRecord;
ZT_PIN_SIZE(RealTimeMonRecord, 83);
ZT_PIN_OFFSET(RealTimeMonRecord, Entries, 41);

typedef struct RealTimeMonRegistResult {
  uint8_t Bytes[6]; /* three words of the reply, each with its high byte first */
  uint16_t Value;
} RealTimeMonRegistResult;
ZT_PIN_SIZE(RealTimeMonRegistResult, 8);

#pragma pack(pop)

/* Registers points in the controller, at most 255 of a kind. `points` receives the count, or the most that can be
 * registered when the count is 0 or too high. A failure leaves the unit with the registration it had. */
ZT_API ZtResult DeviceMonitorRegist(ZtUnit* unit, const ZtString* names, uint32_t* points, int32_t count);

/* The most points that can be registered; `reserved` receives 0. Nothing is sent. */
ZT_API ZtResult DeviceMonitorRegistMaxGet(ZtUnit* unit, uint32_t* points, uint32_t* reserved);

/* Reads the registered points with one short request. Statuses and values are as for DeviceRandomRead. */
ZT_API ZtResult DeviceMonitorRead(ZtUnit* unit, uint32_t* points, uint32_t* status1, uint32_t* status2, void* values);

/* Modes 1 and 3 register the condition under which random reads take their values; 0 and 2 send only the mode.
 * `conditions` says which of the other arguments count. Step kinds are 2, 4, 5, 10 and 15, value kinds 2 and 4. */
ZT_API ZtResult RandomReadConditionRegist(ZtUnit* unit, uint32_t mode, uint32_t conditions, uint32_t stepKind,
                                          const char* program, const ProgramStepRecord* step,
                                          const ZtString* wordDevice, int32_t value1, int32_t value2,
                                          const ZtString* bitDevice, uint32_t valueKind);

/* One word for each of `count` blocks of an SFC program on drive 0. */
ZT_API ZtResult SfcActiveBlockRead(ZtUnit* unit, uint32_t drive, const char* program, int32_t firstBlock, int32_t count,
                                   uint16_t* blocks);

/* The list of a block's active steps from position `first`. `count` is the room, or -1 for all (at most 512), and
 * is lowered to what there is. */
ZT_API ZtResult SfcActiveStepRead(ZtUnit* unit, uint32_t drive, const char* program, int32_t block, uint32_t first,
                                  int32_t* count, uint16_t* steps);

/* Mode 1 forces X and Y devices to bit 0 of their values, at most 32 in all. Mode 0 releases them, or all of them
 * when the count is 0. */
ZT_API ZtResult XYDeviceONOFFRegist(ZtUnit* unit, uint32_t mode, const ZtString* names, int32_t count,
                                    const uint16_t* values);

/* Writes the first three members and as many devices as they count. */
ZT_API ZtResult XYDeviceONOFFStatusRead(ZtUnit* unit, XYDeviceStatus* status);

/* Hands the controller 1 to 32 entries in mode 0 or 1; mode 0 with no list releases them all. `failed` receives the
 * index of an entry that was refused, else 0xFFFFFFFF. */
ZT_API ZtResult DeviceOperationRegist(ZtUnit* unit, int32_t mode, int32_t count, const DeviceOperationEntry* entries,
                                      uint32_t* failed);

/* `count` is the room on entry and the entries delivered on return. A null list only asks how many there are. */
ZT_API ZtResult DeviceOperationStatusRead(ZtUnit* unit, int32_t* count, uint32_t* status,
                                          DeviceOperationEntry* entries);

/* Registers the record's `DeviceCount` devices for the real-time monitor. A trigger of 1 puts the record's start or
 * end condition in force. `result` may be null. */
ZT_API ZtResult RealTimeMonRegist(ZtUnit* unit, uint32_t value1, uint32_t value2, uint32_t endTrigger,
                                  uint32_t startTrigger, const RealTimeMonRecord* record, const ZtString* names,
                                  RealTimeMonRegistResult* result);

/* Collects the monitor's data into a buffer of 1,920 bytes. The low 16 bits of `value` must not be 0. */
ZT_API ZtResult RealTimeMonRun(ZtUnit* unit, int32_t value, uint32_t* length, void* buffer);

ZT_API ZtResult RealTimeMonGetBufferSize(ZtUnit* unit, uint16_t* size);

#endif
