// A small simulated controller. To add a subject: a source file with its handlers and a Serve... function, which the
// constructor calls, and a member for its state.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "standins/controller/command.h"
#include "standins/controller/drives.h"
#include "standins/controller/identity.h"
#include "standins/controller/memory.h"
#include "standins/controller/programs.h"
#include "standins/controller/security.h"

namespace ztunit::standin {

constexpr uint16_t UnknownCommand = 0x4002;
constexpr uint16_t HandshakeRequired = 0x4006;

class Controller {
 public:
  using Handler = Answer (*)(Controller& controller, const Command& command);

  Controller();

  void Serve(uint16_t code, Handler handler) { handlers_[code] = handler; }
  bool Serves(const Command& command) const;
  // Puts the two filler bytes of the compatible layer in front of what the handler answers.
  Answer Execute(const Command& command);

  // Is asked before the handlers, and may leave the command to them.
  std::optional<Answer> (*Improvise)(Controller& controller, const Command& command) = nullptr;

  ControllerIdentity Identity;
  DeviceMemory Devices;
  WorkTables Tables;
  DriveSet Drives;
  ProgramState Programs;
  ControllerSecurity Security;
  ByteVector Monitor;              // the registered image, from its point counts on
  std::array<uint8_t, 8> Clock{};  // year, month, day, hour, minute, second, day of week, century

 private:
  std::map<uint16_t, Handler> handlers_;
};

void ServeIdentification(Controller& controller);
void ServeDevices(Controller& controller);
void ServeCompatFiles(Controller& controller);
void ServeFiles(Controller& controller);
void ServePrograms(Controller& controller);
void ServeSecurity(Controller& controller);
void ServeControl(Controller& controller);

}  // namespace ztunit::standin
