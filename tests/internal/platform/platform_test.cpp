#include <gmock/gmock.h>

#include <thread>

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/frame_serial.h"
#include "platform/memory.h"
#include "platform/mutex.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "support/fake_clock.h"
#include "support/test_registry.h"
#include "support/test_system.h"

namespace ztunit::platform {
namespace {

using testing::ElementsAre;

const std::string Key = "SOFTWARE\\Maker\\Product";

TEST(Registry, ReadsEachKindOfValue) {
  test::TestRegistry registry;
  registry.SetText(Key, "Some Text", "C:\\Folder\\");
  registry.SetNumber(Key, "Number", 0x12345678);
  registry.SetBinary(Key, "Binary", {1, 0, 3});

  std::string text;
  uint32_t number = 0;
  ByteVector data(4, 0xEE);
  size_t size = 0;
  EXPECT_TRUE(RegistryKeyExists("SOFTWARE\\Maker"));
  EXPECT_EQ(RegistryTextRead(Key, "Some Text", text), 0u);
  EXPECT_EQ(RegistryNumberRead(Key, "Number", number), 0u);
  EXPECT_EQ(RegistryBinaryRead(Key, "Binary", data, size), 0u);
  EXPECT_EQ(text, "C:\\Folder\\");
  EXPECT_EQ(number, 0x12345678u);
  EXPECT_EQ(size, 3u);
  EXPECT_THAT(data, ElementsAre(1, 0, 3, 0xEE));
}

TEST(Registry, FailuresHaveTheRegistrysOwnCodeAndChangeNothing) {
  test::TestRegistry registry;
  registry.SetText(Key + "\\Gone", "Value", "x");
  registry.DeleteKey(Key + "\\Gone");
  registry.SetText(Key, "Deleted", "x");
  registry.DeleteValue(Key, "Deleted");
  registry.SetText(Key, "Long", std::string(256, 'x'));

  std::string text = "kept";
  uint32_t number = 7;
  EXPECT_FALSE(RegistryKeyExists(Key + "\\Gone"));
  EXPECT_EQ(RegistryTextRead(Key + "\\Gone", "Value", text), 2u);
  EXPECT_EQ(RegistryTextRead(Key, "Deleted", text), 2u);
  EXPECT_EQ(RegistryTextRead(Key, "Long", text), 234u);
  EXPECT_EQ(RegistryNumberRead(Key, "Long", number), 234u);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(number, 7u);
}

TEST(Registry, TextThatFillsTheBufferNeedsNoTerminator) {
  test::TestRegistry registry;
  registry.SetBinary(Key, "Full", ByteVector(256, 'x'));
  std::string text;
  EXPECT_EQ(RegistryTextRead(Key, "Full", text), 0u);
  EXPECT_EQ(text, std::string(256, 'x'));
}

class MutexLock : public testing::Test {
 protected:
  // Through a handle of its own, as another unit would.
  bool OtherThreadCanLock(const std::string& name) {
    bool locked = false;
    std::thread([&] {
      const NamedMutex other = NamedMutexOpen(name);
      locked = ZTMutexLock(other.get()).Lock(0);
    }).join();
    return locked;
  }

  const std::string name_ = "ztunit-test-" + std::to_string(test::ProcessId());
  const NamedMutex mutex_ = NamedMutexOpen(name_);
};

TEST_F(MutexLock, IsHeldOnceUntilTheEndOfItsScope) {
  {
    ZTMutexLock lock(mutex_.get());
    EXPECT_TRUE(lock.Lock(WaitForever));
    EXPECT_FALSE(lock.Lock(WaitForever));
    EXPECT_FALSE(OtherThreadCanLock(name_));
    EXPECT_TRUE(OtherThreadCanLock(name_ + "-other"));
  }
  EXPECT_TRUE(OtherThreadCanLock(name_));
}

TEST_F(MutexLock, ReleasesOnlyWhatItHolds) {
  ZTMutexLock outer(mutex_.get());
  ASSERT_TRUE(outer.Lock(0));
  {
    ZTMutexLock inner(mutex_.get());
    EXPECT_TRUE(inner.Lock(0));
    EXPECT_TRUE(inner.Unlock());
  }
  EXPECT_FALSE(OtherThreadCanLock(name_));
  EXPECT_FALSE(ZTMutexLock(nullptr).Lock(0));
}

TEST_F(MutexLock, AbandonedMutexFailsOnceAndIsFreeAfterwards) {
  std::thread([&] { MutexWait(mutex_.get(), 0); }).join();
  ZTMutexLock lock(mutex_.get());
  EXPECT_FALSE(lock.Lock(WaitForever));
  EXPECT_TRUE(OtherThreadCanLock(name_));
}

TEST(FrameSerial, RunsTo255AndSkipsZero) {
  for (uint16_t expected = 1; expected <= 255; ++expected) ASSERT_EQ(FrameSerialAdvance(), expected);
  EXPECT_EQ(FrameSerialAdvance(), 1);
}

TEST(Clock, FollowsTheFakeClockAcrossTheWrap) {
  test::FakeClock clock;
  clock.Ticks = 0xFFFFFFFF;
  EXPECT_EQ(TickCount(), 0xFFFFFFFF);
  Sleep(4'050);
  EXPECT_EQ(TickCount(), 4'049u);
  EXPECT_THAT(clock.Sleeps, ElementsAre(4'050));
  EXPECT_THAT(LocalTimeNow(), testing::FieldsAre(2024, 3, 15, 10, 20, 30, 5));
}

TEST(SystemRandom, DiffersEachTime) {
  ByteVector first(32), second(32);
  ASSERT_TRUE(SystemRandomFill(first) && SystemRandomFill(second));
  EXPECT_NE(first, second);
}

TEST(TaskMemory, IsNullWhenItCannotBeHad) {
  EXPECT_EQ(TaskMemoryMake<uint32_t>(SIZE_MAX / 4 + 2), nullptr);
  const test::AllocationFailure failure(1);
  const auto first = TaskMemoryMake<uint32_t>(2);
  const auto second = TaskMemoryMake<uint32_t>(2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first[1], 0u);
  EXPECT_EQ(second, nullptr);
}

TEST(HostFile, IsReadAsFarAsItGoes) {
  const test::TemporaryFolder folder;
  folder.Write("Sub\\file.bin", {0x0D, 0x0A, 0x1A});
  ByteVector data(4, 0xFF);
  EXPECT_EQ(HostFileRead(folder.Path() + "Sub\\file.bin", data), 3u);
  EXPECT_THAT(data, ElementsAre(0x0D, 0x0A, 0x1A, 0xFF));
  EXPECT_EQ(HostFileRead(folder.Path() + "absent.bin", data), std::nullopt);
}

}  // namespace
}  // namespace ztunit::platform
