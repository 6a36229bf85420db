/* A unit's life: opening, connecting, progress, cancelling, closing. */
#ifndef ZTUNIT_CONNECTION_H
#define ZTUNIT_CONNECTION_H

#include "ztunit/open_parameter.h"
#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct UnitStatus {
  uint32_t StatusSize;  /* always 12 */
  uint32_t StatusValue; /* as given to StatusInitialize */
  uint32_t Progress;    /* percent of the running operation */
} UnitStatus;
ZT_PIN_SIZE(UnitStatus, 12);

#pragma pack(pop)

/* Opens the PORT module and, where the route needs it, negotiates and shakes hands. Writes into the record. */
ZT_API ZtResult Open(ZtUnit* unit, OpenParameter* parameter);

/* Closes the PORT module and frees the frame buffers. The unit may be opened again. */
ZT_API ZtResult Close(ZtUnit* unit);

/* Destroys a unit without closing its PORT module. Null is ignored. */
ZT_API void DeleteUNIT(ZtUnit* unit);

/* Opens and closes the transport's connection. Ethernet routes with connection type 8 do that around each exchange. */
ZT_API ZtResult Connect(ZtUnit* unit);
ZT_API ZtResult Disconnect(ZtUnit* unit);

/* The PORT module's entries of the same names. */
ZT_API ZtResult ConnectCom(ZtUnit* unit);
ZT_API ZtResult DisconnectCom(ZtUnit* unit);
ZT_API ZtResult SetDType(ZtUnit* unit, uint32_t value);

/* 1 ends operations with UNIT_E_CANCELLED until it is withdrawn with 0. May be called from another thread. */
ZT_API ZtResult RequestCancel(ZtUnit* unit, uint32_t value);

/* Sets the status value and starts counting progress from 0. Call it before each operation that is to be watched. */
ZT_API void StatusInitialize(ZtUnit* unit, uint32_t value);

/* Reads the status value and the progress. May be called from another thread. */
ZT_API ZtResult StatusRead(ZtUnit* unit, UnitStatus* status);

/* Reads the line speed in baud; `state` receives 0. */
ZT_API ZtResult BaudrateStatusRead(ZtUnit* unit, uint32_t* baudRate, uint32_t* state);

/* Sets the pause before a request with an invalid reply is sent again; 0, the default, gives up at once. */
ZT_API ZtResult WaitingCountWrite(ZtUnit* unit, uint32_t milliseconds);

#endif
