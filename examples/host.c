/* A small host: it finds a controller, logs in, and moves devices and a file there and back.
   scripts/demo runs it on the stand-in modules, whose PORT module leads to a simulated controller. */
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ztunit/ztunit.h>

#ifdef _WIN32
#include <objbase.h>
#define TaskMemoryFree CoTaskMemFree
#else
#define TaskMemoryFree free
#endif

/* Every operation answers 0, a code of ztunit/results.h, or a sibling module's or the registry's own code. */
#define CHECK(call) Check(#call, call)
static void Check(const char* call, ZtResult result) {
  if (result == 0) return;
  fprintf(stderr, "%s answered 0x%08X\n", call, (unsigned)result);
  exit(EXIT_FAILURE);
}

static void FindController(ZtUnit* unit, OpenParameter* route, char address[16]) {
  uint32_t count = 0;
  CpuSearchEntry* found = NULL;
  CHECK(CpuListSearchOnEther(unit, route, 50, &count, &found));
  const uint8_t* ip = found[0].FirstValue;
  snprintf(address, 16, "%d.%d.%d.%d", ip[0], ip[1], ip[2], ip[3]);
  printf("Found %s at %s: %s\n", found[0].Text, address, found[0].SecondField);
  TaskMemoryFree(found);
}

static void LogIn(ZtUnit* unit, const char* name, const char* password) {
  uint16_t user = 0xFFFF; /* whichever number the controller has for this name */
  UserSession session;
  CHECK(UserAuthenticationLogin(unit, name, password, &user, &session));
  CHECK(SetSessionID(unit, &session));
  printf("Logged in as %s, user %d, in an encrypted session\n", name, user);
}

static void ExchangeDevices(ZtUnit* unit) {
  const ZtString first = {"D100"};
  const uint16_t written[3] = {11, 22, 33};
  uint16_t read[3];
  int32_t points;
  CHECK(DeviceWrite(unit, &first, 3, &points, written));
  printf("Wrote D100 to D102: %d %d %d\n", written[0], written[1], written[2]);
  CHECK(DeviceRead(unit, &first, 3, &points, read));
  printf("Read them back:     %d %d %d\n", read[0], read[1], read[2]);
  if (memcmp(read, written, sizeof read) != 0) exit(EXIT_FAILURE);
}

/* An operation blocks its caller, so its progress is watched from another thread. */
static atomic_bool finished;
static void* ShowProgress(void* unit) {
  for (uint32_t next = 25, last = 0; !last;) {
    last = atomic_load(&finished);
    UnitStatus status;
    CHECK(StatusRead(unit, &status));
    for (; next <= status.Progress; next += 25) printf(" %u%%", (unsigned)next);
    fflush(stdout);
  }
  return NULL;
}

static void ExchangeFile(ZtUnit* unit) {
  enum { Drive = 2, Size = 200000 };
  static uint8_t written[Size], read[Size];
  for (size_t at = 0; at < Size; ++at) written[at] = (uint8_t)(at % 251);

  printf("Writing RECIPE.BIN, %d bytes:", Size);
  StatusInitialize(unit, 0);
  pthread_t watcher;
  if (pthread_create(&watcher, NULL, ShowProgress, unit) != 0) exit(EXIT_FAILURE);
  const ZtResult writing = FileWrite(unit, Drive, "RECIPE.BIN", FILE_TYPE_AS_NAMED, Size, written);
  atomic_store(&finished, 1);
  pthread_join(watcher, NULL);
  printf("\n");
  CHECK(writing);

  /* Without a buffer a read only tells the size. */
  uint32_t size = 0;
  CHECK(FileRead(unit, Drive, "RECIPE.BIN", FILE_TYPE_AS_NAMED, &size, NULL));
  if (size > sizeof read) exit(EXIT_FAILURE);
  CHECK(FileRead(unit, Drive, "RECIPE.BIN", FILE_TYPE_AS_NAMED, &size, read));
  if (size != Size || memcmp(read, written, Size) != 0) exit(EXIT_FAILURE);
  printf("Read it back: %u bytes, the same\n", (unsigned)size);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: example_host FOLDER_OF_THE_SIBLING_MODULES/\n", stderr);
    return EXIT_FAILURE;
  }
  ZTCpuModuleProxy cpu = {0};
  ZTHeaderModuleProxy header = {0};
  ZTPortModuleProxy port = {0};
  CHECK(CpuModuleLoad(&cpu, argv[1], 1, 1, 1));
  CHECK(HeaderModuleLoad(&header, argv[1], 1, 1, 1));
  CHECK(PortModuleLoad(&port, argv[1], 2));
  printf("Loaded the CPU, HEADER and PORT modules\n");

  ZtUnit* unit = CommunicationUNITEtherPlcTn(&cpu, &header, &port);
  if (!unit) return EXIT_FAILURE;
  char address[16] = "";
  /* The CPU of the station that the cable leads to. */
  OpenParameter route = {
      .StationNumber = 255, .ModuleIoNumber = 0x3FF, .ConnectionType = 1, .HostName = address, .TimeOut = 5000};
  FindController(unit, &route, address);

  OpenInitialRecord initial = {0};
  CHECK(Open(unit, &route));
  CHECK(Connect(unit));
  CHECK(OpenInitial(unit, &initial, ZtOpenInitialFull));
  printf("Opened it and answered its challenge\n");

  LogIn(unit, "engineer", "demo-password");
  ExchangeDevices(unit);
  ExchangeFile(unit);

  CHECK(UserAuthenticationLogout(unit, 0));
  CHECK(Disconnect(unit));
  CHECK(Close(unit));
  DeleteUNIT(unit);
  PortModuleUnload(&port);
  HeaderModuleUnload(&header);
  CpuModuleUnload(&cpu);
  printf("Logged out and closed\n");
  return EXIT_SUCCESS;
}
