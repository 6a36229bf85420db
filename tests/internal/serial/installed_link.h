// A unit of the compatible layer on which a test installs one of the links that no factory reaches.
#pragma once

#include "protocol/compat/compat_unit.h"
#include "support/unit_test.h"

namespace ztunit::test {

// What is left null stays the compatible layer's.
struct LinkForms {
  Result (*Open)(CompatUnit&, OpenParameter&) = nullptr;
  Result (*Finish)(CompatUnit&, const RequestArea&, uint32_t&) = nullptr;
  Result (*Exchange)(CompatUnit&, uint32_t, uint32_t) = nullptr;
  bool Relayed = false;  // connect frames throughout
};

class LinkedUnit : public CompatUnit {
 public:
  LinkedUnit(const Proxies& proxies, const LinkForms& forms) : CompatUnit(proxies), forms_(forms) {
    HmiReceiveSizeMax = 4096;
  }

  Result Open(OpenParameter* parameter) override {
    return forms_.Open ? forms_.Open(*this, *parameter) : CompatUnit::Open(parameter);
  }
  Result CommandOffsetGet(CommandOffsets& offsets) override {
    return forms_.Relayed ? HeaderProxy.HeaderSizeGetConnectVn(&offsets) : CompatUnit::CommandOffsetGet(offsets);
  }
  uint32_t ReplyDataOffset() const override { return forms_.Relayed ? field::Data : field::CompatData; }
  Result FrameFinish(const RequestArea& area, uint32_t& length) override {
    return forms_.Finish ? forms_.Finish(*this, area, length) : CompatUnit::FrameFinish(area, length);
  }
  Result SendReceive(uint32_t offset, uint32_t length) override {
    return forms_.Exchange ? forms_.Exchange(*this, offset, length) : CompatUnit::SendReceive(offset, length);
  }
  Result SendReceiveOnce(uint32_t offset, uint32_t length) override {
    return forms_.Relayed ? ConnectSendReceiveOnce(offset, length) : CompatUnit::SendReceiveOnce(offset, length);
  }

 private:
  const LinkForms forms_;
};

class InstalledLinkTest : public UnitTest {
 protected:
  void Install(const LinkForms& forms = {}, Medium medium = Medium::Serial) {
    DeleteUNIT(Unit);
    Unit = new LinkedUnit({&CpuProxy, &HeaderProxy, &PortProxy}, forms);
    Header().Serves = Station().Serves = {.Over = medium, .Compat = true};
  }
  CompatUnit& Compat() const { return *static_cast<CompatUnit*>(Unit); }

  Result Opened() { return Open(Unit, &Parameter); }
  void BringUp(const LinkForms& forms = {}, Medium medium = Medium::Serial) {
    Install(forms, medium);
    ASSERT_EQ(Opened(), Success);
    Forget();
  }

  Result Read() {
    int32_t points = 0;
    return DeviceRead(Unit, Name("D0"), 1, &points, &Word);
  }

  uint16_t Word = 0;
};

using Sleeps = std::vector<uint32_t>;

}  // namespace ztunit::test
