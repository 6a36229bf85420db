/* What a controller tells of its state and of the units in its slots. */
#ifndef ZTUNIT_INFORMATION_H
#define ZTUNIT_INFORMATION_H

#include "ztunit/types.h"

#pragma pack(push, 1)

/* A state or switch position that the module does not know leaves its field as it was. */
typedef struct StatusInformation {
  uint32_t Size;            /* receives the size of this record */
  uint16_t RunState;        /* 0 to 3 of SD203 give 0, 3, 1 and 2 */
  uint16_t SwitchState;     /* 0 to 2 of SD200 give 0, 1 and 4 */
  uint16_t ScanTimeMinimum; /* SD524, rounded up by SD525 */
  uint16_t ScanTime;        /* SD520, rounded up by SD521 */
  uint16_t ScanTimeMaximum; /* SD526, rounded up by SD527 */
} StatusInformation;
ZT_PIN_SIZE(StatusInformation, 14);

/* In the three requests below, bit n of Selection asks for the n-th output; the others are not touched. */
typedef struct SystemConstructionRequest {
  uint32_t Selection;
  uint32_t Start; /* Start and Count lie within the 64 slots */
  int32_t Count;
  void* Blocks[2];     /* 16 bytes each */
  uint16_t* Tables[4]; /* Count words each */
} SystemConstructionRequest;
ZT_PIN_SIZE(SystemConstructionRequest, 36);

typedef struct SystemStatusRequest {
  uint32_t Selection;
  uint32_t Start; /* Start and Count lie within the 64 slots */
  int32_t Count;
  uint16_t* Status;
  uint16_t* List; /* Count words */
} SystemStatusRequest;
ZT_PIN_SIZE(SystemStatusRequest, 20);

typedef struct UnitStatusRequest {
  uint32_t Selection;
  uint32_t Slot; /* 0 to 63 */
  void* Status;  /* 16 bytes */
  int32_t Count; /* the words wanted in List; receives the number of all when it is -1 or List is null */
  uint16_t* List;
} UnitStatusRequest;
ZT_PIN_SIZE(UnitStatusRequest, 20);

typedef struct UnitInformationRequest {
  uint32_t Start;
  int32_t Count;
  void* Buffer; /* 21 words to each of Count */
} UnitInformationRequest;
ZT_PIN_SIZE(UnitInformationRequest, 12);

typedef struct MultipleCpuInformation {
  uint32_t First;
  uint16_t Second;
  uint16_t* Words; /* the host's room for four more */
} MultipleCpuInformation;
ZT_PIN_SIZE(MultipleCpuInformation, 10);

#pragma pack(pop)

/* `size` receives 54, the bytes that a buffer needs. */
ZT_API ZtResult ErrorInformationRead(ZtUnit* unit, uint32_t* size, void* buffer);
ZT_API ZtResult StatusInformationRead(ZtUnit* unit, StatusInformation* information);

/* Reads 64 words into each area. */
ZT_API ZtResult CardInformationRead(ZtUnit* unit, uint16_t* area1, uint16_t* area2, uint16_t* area3);
ZT_API ZtResult CardInformationEXRead(ZtUnit* unit, uint16_t* area1, uint16_t* area2, uint16_t* area3);

ZT_API ZtResult SystemConstructionRead(ZtUnit* unit, const SystemConstructionRequest* request);
ZT_API ZtResult SystemStatusRead(ZtUnit* unit, const SystemStatusRequest* request);
/* With List wanted, a Count of -1 writes as many words as the controller reports at that moment, which may be up to
   327,682. The interface has no room of its own, so a host first calls with List null, which writes only Count, sizes
   List by it and passes that Count: an explicit Count is never exceeded, and one above the controller's total is
   UNIT_E_SIZE. */
ZT_API ZtResult UnitStatusRead(ZtUnit* unit, UnitStatusRequest* request);
ZT_API ZtResult MultipleCpuInformationRead(ZtUnit* unit, MultipleCpuInformation* information);

/* `slots` lies within the 64 slots. `extra` is the one entry behind them, with Start 0 and Count 1. Either may be
   null. */
ZT_API ZtResult UnitInformationRead(ZtUnit* unit, const UnitInformationRequest* slots,
                                    const UnitInformationRequest* extra);

/* One word for each of `count` of the 64 slots. */
ZT_API ZtResult UnitCreation2Read(ZtUnit* unit, int32_t start, int32_t count, void* buffer);

/* These read 40, 64 and 32 bytes. */
ZT_API ZtResult SupportFunctionRead(ZtUnit* unit, void* buffer);
ZT_API ZtResult PowerUnitInformationRead(ZtUnit* unit, void* buffer);
ZT_API ZtResult InstantaneousPowerFailureCountRead(ZtUnit* unit, void* buffer);

/* Reads a count word and 48 words per option unit. `size` is the room in bytes, and then the bytes read; with a null
   buffer, the bytes needed. */
ZT_API ZtResult OptionUnitInformationRead(ZtUnit* unit, int32_t* size, void* buffer);

/* Likewise a count word and that many words. The selector goes to the controller unless it is 0xFFFFFFFF. */
ZT_API ZtResult ExtSRAMInformationRead(ZtUnit* unit, uint32_t selector, uint32_t* size, void* buffer);
ZT_API ZtResult ProductNumberInformationRead(ZtUnit* unit, uint32_t ioNumber, int32_t* size, void* buffer);

/* No route serves this. */
ZT_API ZtResult SystemDataRead(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5,
                               uintptr_t a6, uintptr_t a7, uintptr_t a8);

#endif
