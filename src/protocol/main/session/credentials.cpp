#include "protocol/main/session/credentials.h"

#include <algorithm>

#include "protocol/main/main_unit.h"
#include "protocol/main/session/extension.h"

namespace ztunit {
namespace {

constexpr uint8_t LoginTextSize = 32;

// The hosts, by the type code that they give to StatusInitialize, that log in with the built-in credential.
bool UsesBuiltInCredential(uint32_t statusValue) {
  constexpr uint32_t Hosts[] = {0x402, 0x404, 0x405, 0x406, 0x40D, 0x40E, 0x40F, 0x411, 0x412,
                                0x413, 0x415, 0x416, 0x418, 0x419, 0x41A, 0x41B, 0x41C, 0x41D,
                                0x41E, 0x50E, 0x602, 0x702, 0xC03, 0xC04, 0xC09, 0xF01};
  return std::find(std::begin(Hosts), std::end(Hosts), statusValue) != std::end(Hosts);
}

Result CredentialBlockAppend(MainUnit& unit, Request& request, Credential wanted) {
  ZT_TRY(request.Check());
  // No route has such a mode, so this only finds out whether the route has login texts.
  if (unit.KeywordSetting32(UINT32_MAX, nullptr, nullptr) == UNIT_E_NOT_SUPPORTED) return Success;

  std::array<APFooterEntry, 2> entries;
  uint8_t count = 0;
  const auto add = [&](ExtensionTag tag, const void* text) {
    entries[count++] = {static_cast<uint8_t>(tag), LoginTextSize, text};
  };
  const SessionState& session = unit.Session;
  if (wanted != Credential::Password) {
    if (UsesBuiltInCredential(unit.Status.StatusValue)) {
      ByteView builtIn;
      ZT_TRY(unit.Keys.Get(Key::BuiltInCredential, builtIn));
      add(ExtensionTag::UserName, builtIn.data());
    } else if (session.LoginUserName[0] != '\0') {
      add(ExtensionTag::UserName, session.LoginUserName.data());
    }
  }
  if (wanted != Credential::User && session.LoginPassword[0] != '\0')
    add(ExtensionTag::Password, session.LoginPassword.data());
  if (count == 0) return Success;

  if (request.Room() < Extension::PairsAt + count * (Extension::PairSize + LoginTextSize)) return UNIT_E_SIZE;
  const RequestArea area = request.Area();
  const APFooterList list{
      unit.FrameBuffer.data(), area.FrameCommandOffset, area.FrameDataLength, count, entries.data(), 0};
  ZT_TRY(unit.HeaderProxy.APFooterMake(&list));
  uint32_t size = 0;
  ZT_TRY(unit.HeaderProxy.APFooterSizeGet(size));
  request.Adopt(size);
  return Success;
}

}  // namespace

void LoginInformationMake(MainUnit& unit, Request& request, Credential wanted) {
  request.Fail(CredentialBlockAppend(unit, request, wanted));
}

}  // namespace ztunit
