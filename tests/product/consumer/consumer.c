/* Uses one function of the loader and a few of the module. */
#include <ztunit/ztunit.h>

int main(void) {
  static ZTCpuModuleProxy cpu;
  static ZTHeaderModuleProxy header;
  static ZTPortModuleProxy port;

  if (PortModuleLoad(&port, "", 0xFFFF) != UNIT_E_PORT_ID) return 1;
  ZtUnit* unit = CommunicationUNITSerialPlcTn(&cpu, &header, &port);
  if (!unit || Close(unit) != UNIT_E_MODULE_NOT_LOADED) return 2;
  DeleteUNIT(unit);
  return 0;
}
