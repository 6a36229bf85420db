/* A sibling module written in C: it names its own entries as the unit's operations are named, and sees every record
   that the unit hands it. */
#include <string.h>
#include <ztunit/cpu_records.h>
#include <ztunit/proxies.h>
#include <ztunit/siblings.h>

typedef struct PortModule {
  OpenParameter Route;
  int Connected;
} PortModule;

ZT_API void* CreatePORT(void);
ZT_API void DeletePORT(void* object);
ZT_API ZtResult Open(void* object, const OpenParameter* route);
ZT_API ZtResult Close(void* object);
ZT_API ZtResult Connect(void* object);
ZT_API ZtResult Disconnect(void* object);
ZT_API ZtResult CommModemStatusGet(void* object, uint32_t* status);
ZT_API ZtResult ChangeCommControl(void* object, const LineControl* line);

static PortModule only;

void* CreatePORT(void) { return &only; }

void DeletePORT(void* object) { memset(object, 0, sizeof(PortModule)); }

ZtResult Open(void* object, const OpenParameter* route) {
  ((PortModule*)object)->Route = *route;
  return 0;
}

ZtResult Close(void* object) { return Disconnect(object); }

ZtResult Connect(void* object) {
  ((PortModule*)object)->Connected = 1;
  return 0;
}

ZtResult Disconnect(void* object) {
  ((PortModule*)object)->Connected = 0;
  return 0;
}

ZtResult CommModemStatusGet(void* object, uint32_t* status) {
  *status = ((PortModule*)object)->Connected ? PORT_MODEM_CTS | PORT_MODEM_DSR : 0;
  return 0;
}

ZtResult ChangeCommControl(void* object, const LineControl* line) {
  ((PortModule*)object)->Route.BaudRate = line->BaudRate;
  return 0;
}

/* The loader's types fit the module's entries. */
const ZtModuleCreator Creator = CreatePORT;
const ZtModuleDelete Deleter = DeletePORT;
const ZtPortClose Closer = Close;
