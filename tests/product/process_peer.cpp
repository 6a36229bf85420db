// One of the two processes of check_processes: answers each command on its input with a number.
#include <cstdlib>
#include <iostream>

#include "platform/frame_serial.h"
#include "platform/mutex.h"

using namespace ztunit::platform;

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  const NamedMutex mutex = NamedMutexOpen(argv[1]);
  ZTMutexLock lock(mutex.get());
  for (std::string command; std::cin >> command;) {
    if (command == "serial") std::cout << FrameSerialAdvance() << std::endl;
    if (command == "try") std::cout << lock.Lock(0) << std::endl;
    if (command == "wait") std::cout << lock.Lock(WaitForever) << std::endl;
    if (command == "unlock") std::cout << lock.Unlock() << std::endl;
    if (command == "quit") {
      std::cout << 1 << std::endl;
      std::exit(EXIT_SUCCESS);  // without the lock's destructor
    }
  }
  return EXIT_FAILURE;
}
