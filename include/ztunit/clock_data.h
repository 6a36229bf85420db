/* A date and time as the controller's clock and its security key keep them. */
#ifndef ZTUNIT_CLOCK_DATA_H
#define ZTUNIT_CLOCK_DATA_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct ClockData {
  uint16_t Year;
  uint16_t Month;
  uint16_t Day;
  uint16_t DayOfWeek;
  uint16_t Hour;
  uint16_t Minute;
  uint16_t Second;
} ClockData;
ZT_PIN_SIZE(ClockData, 14);

#pragma pack(pop)

#endif
