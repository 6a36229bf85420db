// One of the two processes of check_processes, a host of the real DLL: answers each command on its input in one word.
#include <cstdlib>
#include <iostream>

#include "platform/mutex.h"
#include "support/rig.h"

namespace ztunit::test {
namespace {

class Peer : public Rig {
 public:
  explicit Peer(const std::string& connection)
      : mutex_(platform::NamedMutexOpen("ZTCommunicationUNITXnetk_SEND_1_" + connection + "_3")) {
    Parameter.ConnectionNumber = std::stoi(connection);
  }

  void Serve() {
    for (std::string command; std::cin >> command && command != "resume";) {
      if (command == "open") Say(Opened(Next<std::string>()));
      if (command == "serial") Say(ReadSerial());
      if (command == "send") Send(Next<uint32_t>(), false);
      if (command == "hold") Send(Next<uint32_t>(), true);
      // Channel 3's mutex, as another program would use it.
      if (command == "try") Say(lock_.Lock(0));
      if (command == "unlock") Say(lock_.Unlock());
      if (command == "quit") {
        Say(1);
        std::exit(EXIT_SUCCESS);  // without releasing anything
      }
    }
  }

 private:
  template <class Value>
  static Value Next() {
    Value value{};
    std::cin >> value;
    return value;
  }
  static void Say(const auto& answer) { std::cout << answer << std::endl; }

  bool Opened(const std::string& route) {
    Create(route);
    return Connected() == Success;
  }

  int ReadSerial() {
    const ZtString device{"D0"};
    int32_t points = 0;
    uint16_t word = 0;
    return DeviceRead(Unit, &device, 1, &points, &word) == Success ? Commands().back().Serial : -1;
  }

  // A held send stays inside the driver, and serves commands there, until "resume".
  void Send(uint32_t channel, bool held) {
    Port().AnswerWith({"00*8"});
    Port().Wait = [this, held](uint32_t) {
      if (!held) return;
      Say("held");
      Serve();
    };
    const Result result = VnYSendExist(Unit, 1, channel, 0, nullptr);
    Say(result == Success ? "sent" : result == UNIT_E_MUTEX_WAIT ? "abandoned" : "failed");
  }

  const platform::NamedMutex mutex_;
  platform::ZTMutexLock lock_{mutex_.get()};
};

}  // namespace
}  // namespace ztunit::test

int main(int argc, char** argv) {
  if (argc == 2) ztunit::test::Peer(argv[1]).Serve();
  return EXIT_FAILURE;
}
