// Asking a controller's own Ethernet port who it is.
#pragma once

#include <array>

#include "protocol/challenge.h"
#include "routes/links/ethernet/transport.h"

namespace ztunit {

// The mode and the challenge are zero unless the model is one that challenges.
struct ModelReply {
  uint16_t ModelCode = 0;
  uint8_t Mode = 0;
  std::array<uint8_t, ChallengeSize> Challenge{};
};

namespace ethernet {

// Requests to the port itself have no header: a prefix of their own and one of these codes.
enum class LinkRequest : uint8_t { State = 0x01, Take = 0x11, Release = 0x21, TakeOver = 0x22, Model = 0xFF };
constexpr uint8_t LinkRequestSeries = 0x5A;
constexpr uint32_t LinkRequestSize = PrefixSize + 1;

Result LinkRequestWrite(CompatUnit& unit, LinkRequest request);

using ModelTest = bool (*)(uint16_t modelCode);

Result CpuModelReadEther(CompatUnit& unit, const OpenParameter& parameter, ModelTest challenges, ModelReply& model);

// Opens the unit, and closes it again unless the controller answers and `accept(modelCode)` succeeds.
template <class Accept>
Result OpenAndIdentify(CompatUnit& unit, OpenParameter& parameter, Accept accept) {
  ZT_TRY(unit.ZTCommunicationUNITSerial::Open(&parameter));
  const Result result = [&] {
    const PasswordCheckPause pause(unit);
    ZT_TRY(unit.Connect());
    ModelReply model;
    Result identified = unit.EtherConfirmation(model);
    if (identified == Success) identified = accept(model.ModelCode);
    return FirstFailure(identified, unit.Disconnect());
  }();
  if (result != Success) unit.Close();
  return result;
}

// Whether an exchange's result means that the controller no longer knows the unit.
inline bool AsksForIdentification(Result result) {
  return EndCodeMatch(result, EndCode::HandshakeRequired) || EndCodeMatch(result, EndCode::ConfirmationRequired);
}
inline bool LostStream(const OpenParameter& parameter, Result result) {
  return result == UNIT_E_LINE_CONNECTION && parameter.ConnectionType == connection::Stream;
}

}  // namespace ethernet
}  // namespace ztunit
