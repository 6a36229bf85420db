#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

constexpr uint16_t ModeRead = 0;
constexpr uint16_t ModeSet = 1;

}  // namespace

Result MainUnit::SetNewBlockPasswordMode() {
  Request request(*this, command::NewBlockPasswordMode);
  request.U16(ModeSet);
  return request.Exchange();
}

Result MainUnit::GetNewBlockPasswordMode(uint16_t* mode) {
  if (mode == nullptr) return UNIT_E_NULL_ARGUMENT;
  Request request(*this, command::NewBlockPasswordMode);
  request.U16(ModeRead);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(*mode);
}

Result MainUnit::SetNewBlockPasswordRetryReadFlag(uint32_t flag) {
  Files.NewBlockPasswordRetryReadFlag = flag;
  return Success;
}

}  // namespace ztunit
