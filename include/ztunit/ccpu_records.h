/* The records of PrivateCommunicateCCPU, by request code. Each begins with a field for the controller's result word,
   and stays as it was when the request fails. A record that breaks its limits is UNIT_E_FLAG_NOT_ZERO. */
#ifndef ZTUNIT_CCPU_RECORDS_H
#define ZTUNIT_CCPU_RECORDS_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct CCPURecord0101 {
  uint32_t Result;
  uint32_t Values[6]; /* out */
} CCPURecord0101;
ZT_PIN_SIZE(CCPURecord0101, 28);

typedef struct CCPURecord0102 {
  uint32_t Result;
  uint32_t Selector; /* in: 1; out */
  uint8_t Data[256]; /* out */
} CCPURecord0102;
ZT_PIN_SIZE(CCPURecord0102, 264);

/* Also for 0x0109. A reply that the buffer does not hold is UNIT_E_SIZE. */
typedef struct CCPURecord0103 {
  uint32_t Result;
  uint32_t Value;
  uint32_t Size; /* in: at most 1920 and BufferSize; out: the bytes read */
  uint32_t BufferSize;
  void* Buffer;
} CCPURecord0103;
ZT_PIN_SIZE(CCPURecord0103, 20);

typedef struct CCPURecord0104 {
  uint32_t Result;
  uint16_t Values[3]; /* in: the first is 1; out */
} CCPURecord0104;
ZT_PIN_SIZE(CCPURecord0104, 10);

/* Another count, or a reply with more blocks than were asked for, is UNIT_E_SIZE. */
typedef struct CCPURecord0105 {
  uint32_t Result;
  uint16_t Value;
  uint16_t Count; /* in: 1 to 7 blocks of 256 bytes; out: the blocks read */
  void* Buffer;
  uint16_t Selector;  /* in: 1; out */
  uint16_t Values[2]; /* out */
} CCPURecord0105;
ZT_PIN_SIZE(CCPURecord0105, 18);

typedef struct CCPURecord0107 {
  uint32_t Result;
  uint32_t Value;    /* out */
  uint8_t Data[256]; /* out */
} CCPURecord0107;
ZT_PIN_SIZE(CCPURecord0107, 264);

typedef struct CCPURecord0108 {
  uint32_t Result;
  uint32_t Address;   /* below 65024 */
  uint32_t Length;    /* below 65536 */
  uint32_t WordCount; /* at most 960, read into Buffer */
  void* Buffer;
} CCPURecord0108;
ZT_PIN_SIZE(CCPURecord0108, 20);

/* Also for 0x0805. */
typedef struct CCPURecord0801 {
  uint32_t Result;
  uint32_t Value;
  uint32_t Length; /* of Data: at most 1920 */
  const void* Data;
} CCPURecord0801;
ZT_PIN_SIZE(CCPURecord0801, 16);

typedef struct CCPURecord0802 {
  uint32_t Result;
  uint32_t Value;
  uint32_t Length; /* at most 1920 */
} CCPURecord0802;
ZT_PIN_SIZE(CCPURecord0802, 12);

/* Also for 0x0C02. */
typedef struct CCPURecord0803 {
  uint32_t Result;
} CCPURecord0803;
ZT_PIN_SIZE(CCPURecord0803, 4);

typedef struct CCPURecord0804 {
  uint32_t Result;
  uint32_t Value;
} CCPURecord0804;
ZT_PIN_SIZE(CCPURecord0804, 8);

typedef struct CCPURecord0C01 {
  uint32_t Result;
  uint32_t SecondResult; /* out */
  uint8_t Blocks[2][24];
} CCPURecord0C01;
ZT_PIN_SIZE(CCPURecord0C01, 56);

#pragma pack(pop)

#endif
