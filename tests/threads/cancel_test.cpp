// The `threads` preset runs this under ThreadSanitizer.
#include <atomic>
#include <thread>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using SecondThread = UnitTest;

TEST_F(SecondThread, WatchesAndCancelsALongTransfer) {
  const ByteVector data = SomeBytes(200'000);
  for (const char* route : {"EtherPlcTn", "EtherPlcTnToVnY", "SerialPlcTn", "UsbPlcTn", "XnetTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    Port().Calls.Enabled = false;
    StatusInitialize(Unit, 0);

    // Relaxed, so that the test itself orders nothing between the threads.
    std::atomic<bool> cancelled = false;
    std::jthread watcher([&](const std::stop_token& stop) {
      for (UnitStatus status{}; status.Progress == 0 && !stop.stop_requested();) StatusRead(Unit, &status);
      RequestCancel(Unit, 1);
      cancelled.store(true, std::memory_order_relaxed);
    });
    // The transfer must not be over before the watcher has had its turn.
    At(50).Run([&] {
      while (!cancelled.load(std::memory_order_relaxed)) std::this_thread::yield();
    });

    EXPECT_EQ(FileWrite(Unit, 0, "LONG.BIN", FILE_TYPE_AS_NAMED, data.size(), data.data()), UNIT_E_CANCELLED);
    watcher = {};
    RequestCancel(Unit, 0);
    uint16_t word = 0;
    int32_t points = 0;
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, &word), Success);
  }
}

}  // namespace
}  // namespace ztunit::test
