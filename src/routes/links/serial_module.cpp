#include "routes/links/serial_module.h"

#include "platform/clock.h"
#include "protocol/exchange.h"
#include "protocol/line_speed.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/open.h"

namespace ztunit {
namespace {

constexpr uint32_t ModuleSettleMs = 200;

Result ModuleLinkCheck(CompatUnit& unit, uint32_t /*timeoutMs*/, LinkCheckReply& reply) {
  return LinkCheck(static_cast<MainUnit&>(unit), reply);
}

}  // namespace

Result SerialModuleOpen(MainUnit& unit, OpenParameter* parameter) {
  IniTimeoutLoad(unit);
  ZT_TRY(OpenParameterTake(unit, *parameter));
  unit.GSMTimeoutSet(parameter);
  ZT_TRY(ModuleLineOpen(unit, unit.PortOpenParameter, ModuleLinkCheck));
  platform::Sleep(ModuleSettleMs);
  return Success;
}

Result SerialModuleTries(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return unit.SendReceiveOnce(replyOffset, frameLength); };
  return Resend(unit, frameLength, attempt, [&](Result failure, bool last) {
    if (last || (!LineFaultRetries(unit, failure) && !BusyRetries(failure))) return false;
    unit.PortProxy.RetryCountWrite(0);
    return true;
  });
}

Result SerialModuleSendReceive(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const Result result = SerialModuleTries(unit, replyOffset, frameLength);
  return UnlessCancelled(unit, SecurityKeyRecover(unit, result, replyOffset));
}

}  // namespace ztunit
