#include "routes/links/serial_hmi.h"

#include "base/restore.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/open.h"
#include "protocol/open_parameter.h"

namespace ztunit {
namespace {

bool TargetTakesSmallRequests(uint32_t type) {
  return IsOneOf(type, {64, 65, 85, 91, 93}) || InRange(type, 105, 112) || InRange(type, 4177, 4180) ||
         InRange(type, 4193, 4196);
}

}  // namespace

Result SerialHmiOpen(MainUnit& unit, OpenParameter* parameter, bool smallTarget) {
  SmallRequestsSettle(unit, smallTarget || IsOtherStation(*parameter));
  ZT_TRY(StationNumberCheck(*parameter));
  unit.PortOpenParameter = *parameter;
  return HmiOpen(unit, *parameter);
}

Result ZTCommunicationUNITSerialYHmiVn::Open(OpenParameter* parameter) {
  return SerialHmiOpen(*this, parameter, TargetTakesSmallRequests(parameter->TargetType));
}

Result ZTCommunicationUNITSerialYHmiVn::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return SecurityKeyRecover(*this, Base::SendReceive(replyOffset, frameLength), replyOffset);
}

Result ZTCommunicationUNITSerialYHmiVn::RawLengthCheck(int32_t length) const {
  return length <= HmiRawLengthMax || RelaysEverything() ? Success : UNIT_E_NOT_SUPPORTED;
}

Result ZTCommunicationUNITSerialYHmiVn::DataSendReceive(int32_t length, const void* data, int32_t* replyLength,
                                                        void* reply) {
  ZT_TRY(RawLengthCheck(length));
  return Base::DataSendReceive(length, data, replyLength, reply);
}

Result ZTCommunicationUNITSerialYHmiVn::SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength,
                                                                void* reply) {
  ZT_TRY(RawLengthCheck(length));
  return Base::SpecialUnitDataExchange(length, data, replyLength, reply);
}

Result ZTCommunicationUNITSerialYHmiVn::GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength,
                                                          void* reply) {
  ZT_TRY(RawLengthCheck(length));
  return Base::GeneralReplyCheck(length, data, replyLength, reply);
}

Result ZTCommunicationUNITSerialYHmiVRU1::Open(OpenParameter* parameter) {
  const Restore unlowered(Limits.ProgramInfoCountMax);
  return Base::Open(parameter);
}

}  // namespace ztunit
