/* The records that the unit and the CPU module exchange about devices. A host does not need them. */
#ifndef ZTUNIT_CPU_RECORDS_H
#define ZTUNIT_CPU_RECORDS_H

#include "ztunit/types.h"

/* What a device name stands for. */
enum { DEVICE_KIND_BIT = 1, DEVICE_KIND_WORD = 2, DEVICE_KIND_DWORD = 3 };

enum {
  DEVICE_CONVERT_BATCH = 0, /* a name to a BatchDeviceDescriptor; DeviceConvertArguments */
  DEVICE_CONVERT_POINT = 1, /* a name to a DeviceDescriptor; DeviceConvertArguments */
  DEVICE_CONVERT_NAME = 3   /* a DeviceDescriptor back to its name; DeviceNameArguments */
};

#pragma pack(push, 1)

/* The start of a run of devices, as batch and block requests carry it. */
typedef struct BatchDeviceDescriptor {
  uint8_t DeviceCode;
  uint8_t DeviceCode2; /* 0; DeviceCode where the run passes 0xFFFF; 0xF8 or 0xF9 for a split address */
  uint32_t Address;    /* in bits or words. Split: bits 0-15 and 28-31 are the number, bits 16-27 an extension */
} BatchDeviceDescriptor;
ZT_PIN_SIZE(BatchDeviceDescriptor, 6);

/* One point of a random access, a monitor or a condition. The unit copies it into requests unread. */
typedef struct DeviceDescriptor {
  uint8_t Bytes[10];
} DeviceDescriptor;
ZT_PIN_SIZE(DeviceDescriptor, 10);

/* The one argument of the entries DeviceConvert and DeviceConvertEX. */
typedef struct DeviceConversion {
  uint32_t Mode;   /* DEVICE_CONVERT_... */
  void* Arguments; /* the record that the mode names */
} DeviceConversion;
ZT_PIN_SIZE(DeviceConversion, 8);

typedef struct DeviceConvertArguments {
  uint32_t Reserved;
  const ZtString* Name;
  void* Descriptor; /* out */
  int32_t* Points;  /* in and out: the length of the run, or -1 for a single point */
  uint32_t* Kind;   /* out: DEVICE_KIND_... */
  uint32_t* Number; /* out: the device number */
} DeviceConvertArguments;
ZT_PIN_SIZE(DeviceConvertArguments, 24);

typedef struct DeviceNameArguments {
  uint32_t Reserved;
  ZtString* Name; /* out: text that the module keeps until its next conversion */
  const DeviceDescriptor* Descriptor;
} DeviceNameArguments;
ZT_PIN_SIZE(DeviceNameArguments, 12);

/* What the entry WorkDeviceConvert fills: where a word of a work-device table lies. */
typedef struct WorkDeviceLocation {
  BatchDeviceDescriptor Descriptor;
  uint8_t Reserved[14];
} WorkDeviceLocation;
ZT_PIN_SIZE(WorkDeviceLocation, 20);

#pragma pack(pop)

/* The other entries about devices, with their arguments after the module object:
 *
 * DeviceSizeCheckConvert(const ZtString* name, BatchDeviceDescriptor* out)
 * DeviceTypeCheck(const void* traceEntry, uint32_t* kind)
 *   The kind of the device in an 8-byte entry of a trace file.
 * WorkDeviceTableRead(uint32_t index, uint32_t count, uint32_t* items)
 *   Item 0 is the number of tables; items 2k - 1 and 2k are the location (0: absent) and the words of table k.
 * WorkDeviceConvert(uint32_t table, uint32_t startWord, WorkDeviceLocation* out, uint32_t* words)
 *   From start word 0, `words` is the table's length.
 * DevicePointTableSizeGet() answers the number of bytes that DevicePointTableGet(void* table) writes.
 * DeviceSequenceConvert(const DeviceDescriptor* points, uint32_t words, uint32_t bits, uint32_t dwords,
 *                       void* sequence, uint32_t* length)
 *   The points are ordered words, bits, double words. `length` is the room on entry and the bytes written on return.
 * DeviceSequenceConvertEX(points, uint32_t* words, uint32_t* bits, uint32_t* dwords, sequence, length)
 *   The same for as many leading points as fit the room; the three counts are lowered to those.
 */

#endif
