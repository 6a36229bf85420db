// The Vxs board, which also shows its own state and its buffer memory.
#pragma once

#include "routes/links/board.h"

namespace ztunit {

class ZTCommunicationUNITVxs : public BoardUnit {
 public:
  using BoardUnit::BoardUnit;

  ZT_SERVE(Open);
  ZT_SERVE(LEDRead);
  ZT_SERVE(VersionRead);
  ZT_SERVE(SwitchInformationRead);
  ZT_SERVE(BufferRead);
  ZT_SERVE(BufferWrite);

  Result FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishEtherTest(uint8_t first, uint8_t second, const RequestArea& area, uint32_t& frameLength) override;

 private:
  Result OwnStationCheck() const;
  Result StateRead(uint16_t command, ByteSpan state);
  Result BufferAccess(uint16_t command, uint32_t address, int32_t count, const uint16_t* words);
};

}  // namespace ztunit
