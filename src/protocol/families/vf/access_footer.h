// A VF controller wants a footer behind every command that says who sends it, and protects its replies with a CRC.
#pragma once

#include "base/restore.h"
#include "base/result.h"
#include "protocol/frame.h"
#include "protocol/units.h"

namespace ztunit {

// All of a finisher but the link's own footer and doubling. `area` grows by a pad byte and the access footer.
Result FrameEncloseVF(MainUnit& unit, RequestArea& area);

// Checks the reply in FrameBuffer and moves ReplyEnd in front of its footer.
Result APFooterCheck(MainUnit& unit);

// The last step of Open: keeps the footer's room free in every frame.
Result OpenVF(MainUnit& unit);

// Empties the footer's flags, and so leaves replies unchecked, while a station that is no VF controller is addressed.
class AccessFooterPause : public Restore<uint8_t> {
 public:
  AccessFooterPause(MainUnit& unit, uint16_t modelCode);
};

Result LoginUserNameSetVF(MainUnit& unit, const char* name, uint32_t enable);
Result FileWriteSemaphoreSetVF(MainUnit& unit, const uint8_t* semaphore, uint32_t enable);
Result FileWriteSemaphoreStartVF(MainUnit& unit, uint32_t mode, uint8_t* semaphore);
Result FileWriteSemaphoreEndVF(MainUnit& unit);
Result CPUAccessPasswordSetVF(MainUnit& unit, const uint8_t* password, uint32_t enable);
Result CPUAccessPasswordRegistVF(MainUnit& unit, const uint8_t* password, uint32_t mode);
Result CPUAccessPasswordReadVF(MainUnit& unit, uint32_t* status, uint8_t* password);

}  // namespace ztunit
