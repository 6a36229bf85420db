/* Who the controller is, and the device tables that follow from it. */
#ifndef ZTUNIT_IDENTIFICATION_H
#define ZTUNIT_IDENTIFICATION_H

#include "ztunit/types.h"

/* The room for a model name: 16 characters and a NUL. */
enum { ZtModelNameSize = 17 };

/* The modes of OpenInitial. Every other value builds both tables in full. */
enum {
  ZtOpenInitialFull = 0,
  ZtOpenInitialQuick = 1,          /* reads only the work-device entries that the unit itself needs */
  ZtOpenInitialWorkDevicesOnly = 2 /* keeps the CPU module's device check table */
};

#pragma pack(push, 1)

typedef struct OpenInitialRecord {
  uint8_t Reserved0[84];
  const void* DevicePointTable; /* set by OpenInitial; the CPU module owns the table */
} OpenInitialRecord;
ZT_PIN_SIZE(OpenInitialRecord, 88);

typedef struct OpenStatusRecord {
  uint8_t Reserved0[221];
  uint16_t EntryCount; /* at most 128. The CPU module's device point table starts here and goes on behind the record */
} OpenStatusRecord;
ZT_PIN_SIZE(OpenStatusRecord, 223);

#pragma pack(pop)

/* Identifies the controller, builds the CPU module's device tables and takes over the controller's limits. Call it
   after Open and before any operation on devices. */
ZT_API ZtResult OpenInitial(ZtUnit* unit, OpenInitialRecord* record, uint32_t mode);

/* Take the device point table out of the CPU module, and give it back, without asking the controller. The host leaves
   room for the whole table behind the record. */
ZT_API ZtResult OpenStatusRead(ZtUnit* unit, OpenStatusRecord* record);
ZT_API ZtResult OpenStatusWrite(ZtUnit* unit, const OpenStatusRecord* record);

/* Reads the controller's type code and its model name (ZtModelNameSize bytes). `option`, 0 or 1, goes to the
   controller in one byte. Only the VnY routes, EtherPlcTnToVnY and EtherDirectPlcTnToVnY, refuse another value, with
   UNIT_E_MODEL_READ_OPTION. */
ZT_API ZtResult Confirmation(ZtUnit* unit, uint32_t option, uint32_t* cpuType, char* modelName);

/* Also reads the model's word list, of up to 255 words; `words` may be null. Routes without one leave both alone. */
ZT_API ZtResult Confirmation2(ZtUnit* unit, uint32_t option, uint32_t* cpuType, uint8_t* wordCount, uint16_t* words,
                              char* modelName);

#endif
