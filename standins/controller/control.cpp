// Remote RUN, STOP and PAUSE, which show in SD203, and a clock that stands still.
#include "standins/controller/controller.h"

namespace ztunit::standin {
namespace {

template <uint16_t State>
Answer Enter(Controller& controller, const Command&) {
  controller.Devices.Set("SD203", {State});
  return {};
}

Answer ClockRead(Controller& controller, const Command& command) {
  return Answer().Bytes(ByteView(controller.Clock).first(command.Compat ? 7 : 8));
}

// A bit of the first byte for each field that is to be set.
Answer ClockWrite(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint8_t selection = fields.U8();
  for (size_t i = 0; i < controller.Clock.size(); ++i) {
    if (selection >> i & 1) controller.Clock[i] = fields.U8();
  }
  return {};
}

}  // namespace

void ServeControl(Controller& controller) {
  controller.Serve(0x0102, ClockRead);
  controller.Serve(0x0104, ClockRead);
  controller.Serve(0x1001, Enter<0>);
  controller.Serve(0x1002, Enter<2>);
  controller.Serve(0x1003, Enter<3>);
  controller.Serve(0x1101, ClockWrite);
  controller.Serve(0x1103, ClockWrite);
}

}  // namespace ztunit::standin
