#include "platform/frame_serial.h"

#include <atomic>

namespace ztunit::platform {
namespace {

constexpr uint16_t LastSerial = 255;

#ifdef _WIN32
__attribute__((section(".shared"), shared))
#endif
constinit std::atomic<uint16_t>
    frameSerial = 0;

}  // namespace

uint16_t FrameSerialCurrent() { return frameSerial.load(std::memory_order_relaxed); }

uint16_t FrameSerialAdvance() {
  const uint16_t current = FrameSerialCurrent();
  const uint16_t next = current >= LastSerial ? 1 : current + 1;
  frameSerial.store(next, std::memory_order_relaxed);
  return next;
}

}  // namespace ztunit::platform
