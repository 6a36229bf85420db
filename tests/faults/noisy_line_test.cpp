// Reads over a line that loses, splits, repeats and damages replies. ZTUNIT_EXCHANGES sets how many on each link.
#include <cstdlib>
#include <random>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

struct NoisyLink {
  const char* Route;
  uint32_t ConnectionType = 1;
  bool Encrypts = false;
};

// The boards are missing: their frames have neither a serial number nor a sum, so the driver must keep order.
constexpr NoisyLink Links[] = {{"EtherPlcTn"},       {"EtherPlcTn", 5},   {"EtherPlcTn", 1, true},
                               {"EtherDirectPlcTn"}, {"EtherVEU1VnToTn"}, {"EtherPlcTnToVnY"},
                               {"EtherHmiTn", 5},    {"SerialPlcTn"},     {"SerialPlcTn", 1, true},
                               {"SerialTSU1Tn"},     {"SerialYHmiTn"},    {"UsbPlcTn"}};

class NoisyLine : public UnitTest {
 protected:
  // Chooses what befalls the next reply.
  void Disturb(ByteVector& frame) {
    const ByteVector previous = std::exchange(previous_, frame);
    Port().ReceiveLimit = UINT32_MAX;
    switch (Below(12)) {
      case 0:
        Port().Deliver(UNIT_E_LINE_TIMEOUT);
        break;
      case 1:
        Port().ReceiveLimit = 1 + Below(frame.size());
        break;
      case 2:
        Port().Deliver(ToHex(previous));
        break;
      case 3:
        frame = previous;
        break;
      case 4:
        frame.resize(Below(frame.size()));
        break;
      case 5:
        if (const ByteSpan bytes = Guarded(frame); !bytes.empty()) bytes[Below(bytes.size())] ^= 1 << Below(8);
        break;
      default:
        break;
    }
  }

  uint32_t Below(size_t limit) { return random_() % limit; }

 private:
  // The bytes whose damage the link can notice. A plain Ethernet frame has no sum of its own. An encrypted one has a
  // CRC, but passes unchecked when it seems to have no entries, so the fields that lead to those must stay whole.
  ByteSpan Guarded(ByteSpan frame) const {
    constexpr size_t DataOffset = 33, EncryptedSize = 32;
    if (Station().Serves.HasFooter()) return frame;
    return Plc().Identity.Encrypts ? frame.subspan(DataOffset, EncryptedSize) : ByteSpan();
  }

  std::minstd_rand random_;
  ByteVector previous_;
};

TEST_F(NoisyLine, ASuccessfulReadDeliversTheControllersData) {
  const char* const setting = std::getenv("ZTUNIT_EXCHANGES");
  const uint32_t exchanges = setting ? std::stoul(setting) : 500;

  for (const auto& [route, connectionType, encrypts] : Links) {
    SCOPED_TRACE(testing::Message() << route << ", type " << connectionType << (encrypts ? ", encrypted" : ""));
    Reset();
    Parameter.ConnectionType = connectionType;
    Plc().Identity.Encrypts = encrypts;
    Start(route);
    Cpu().Calls.Enabled = Header().Calls.Enabled = Port().Calls.Enabled = Station().Logging = false;
    Port().Tamper = [this](ByteVector& frame) { Disturb(frame); };

    uint32_t wrong = 0, failed = 0;
    for (uint32_t exchange = 0; exchange < exchanges; ++exchange) {
      Words held(8), read(8);
      // Many bytes are 0x10, which a serial line doubles.
      for (uint16_t& word : held) word = Below(2) ? Below(0x10000) : 0x1000 + Below(0x100);
      Plc().Devices.Set("D0", held);
      int32_t points = 0;
      if (DeviceRead(Unit, Name("D0"), 8, &points, read.data()) != Success) {
        ++failed;
      } else if (read != held) {
        ++wrong;
      }
      Forget();
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_LT(failed, exchanges / 2) << "the link does not recover";
    if (setting) std::printf("%-18s %u failed, %u wrong\n", route, failed, wrong);
  }
}

}  // namespace
}  // namespace ztunit::test
