/* A host of another toolchain knows the DLL, its .def file and the headers, and not the link libraries. */
#include <ztunit/ztunit.h>

int main(void) {
  static ZTCpuModuleProxy cpu;
  static ZTHeaderModuleProxy header;
  static ZTPortModuleProxy port;

  ZtUnit* unit = CommunicationUNITEtherPlcTn(&cpu, &header, &port);
  if (!unit) return 1;
  const ZtString first = {"D0"};
  uint16_t word = 0;
  int32_t points = 0;
  if (DeviceRead(unit, &first, 1, &points, &word) != UNIT_E_MODULE_NOT_LOADED) return 2;
  if (Close(unit) != UNIT_E_MODULE_NOT_LOADED) return 3;
  DeleteUNIT(unit);
  return 0;
}
