#include "protocol/main/identification.h"

#include "protocol/compat/work_devices.h"
#include "protocol/end_codes.h"
#include "protocol/main/session/encryption.h"
#include "protocol/main/session/session.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result IdentityAdopt(MainUnit& unit, Identity whenUnknown) {
  Identity identity;
  const Result result = CpuIdentityRead(unit, identity);
  if (result == EndCodeResult(ENDCODE_BASE_MAIN, EndCode::CommandUnknown) ||
      result == EndCodeResult(ENDCODE_BASE_MAIN, EndCode::SubCommandUnknown)) {
    unit.Session.CpuIdentity = whenUnknown;
    return Success;
  }
  ZT_TRY(result);
  unit.Session.CpuIdentity = identity;
  if (!identity.HasSessionFraming()) return Success;
  ZT_TRY(unit.RequestLimitsSet());
  TrailerReceiveRoomMake(unit);
  return Success;
}

}  // namespace

Result CpuIdentityRead(MainUnit& unit, Identity& identity) {
  const IdentityScope plain(unit, Identity{});
  Request request(unit, command::CpuIdentityRead);
  ZT_TRY(request.Exchange());
  Reader reply = request.Reply();
  identity.Words = {reply.U16(), reply.U8(), reply.Skip(1).U16()};
  return reply.Check();
}

Result CpuIdentityAdopt(MainUnit& unit) { return IdentityAdopt(unit, unit.Session.CpuIdentity); }
Result TargetIdentityAdopt(MainUnit& unit) { return IdentityAdopt(unit, Identity{}); }

Result DeviceTableDataRead(MainUnit& unit, ByteSpan registers) {
  const SessionSuspendScope anonymous(unit);
  Request request(unit, command::DeviceTableDataRead);
  request.Zeros(8);
  ZT_TRY(request.Exchange());
  return request.Reply().CopyTo(registers);
}

Result Command0420(MainUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data) {
  const SessionSuspendScope anonymous(unit);
  Request request(unit, command::AnonymousDeviceRead);
  request.Put(first).U16(points);
  ZT_TRY(request.Exchange());
  return request.Reply().CopyTo(data);
}

Result MainUnit::WorkDeviceRead2(int32_t table, int32_t start, int32_t count, uint32_t* available, uint16_t* buffer) {
  const Result checked = WorkDeviceTableReadCall(*this, table, start, count, *available);
  if (buffer == nullptr) return checked == UNIT_E_SIZE ? Success : checked;
  ZT_TRY(checked);
  return Transfer(*this, count, Limits.WordCountMax, [&](Piece piece) {
    BatchDeviceDescriptor first;
    ZT_TRY(WorkDeviceLocate(*this, table, start + piece.Offset, first));
    return Command0420(*this, first, piece.Count, piece.Of(WordsAt(buffer, count), 2));
  });
}

}  // namespace ztunit
