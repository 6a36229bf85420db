// Login and the security key.
#include <algorithm>

#include "crypto/crc.h"
#include "crypto/sha256.h"
#include "standins/controller/controller.h"

namespace ztunit::standin {
namespace {

constexpr std::string_view Challenge = "sixteen bytes ??", SessionSeed = "sixteen more !!!";
constexpr size_t NameSize = 40, PasswordSize = 32, KeySize = 32, KeyLabelSize = 8 + 512;
constexpr uint16_t SessionNumber = 0x0021, KeyRegistered = 0x0080, KeyReleased = 0x0200;

const ControllerSecurity::User* LoginUser(const ControllerSecurity& security) {
  const auto user = security.Users.find(security.LoginName.c_str());
  return user != security.Users.end() ? &user->second : nullptr;
}

Answer LoginBegin(Controller& controller, const Command& command) {
  controller.Security.LoginName = Fields(command).Text(NameSize);
  const ControllerSecurity::User* user = LoginUser(controller.Security);
  return user ? Answer().Bytes(BytesOf(Challenge)).U16(user->Number) : Refusal(AccessDenied);
}

Answer LoginEnd(Controller& controller, const Command& command) {
  ControllerSecurity& security = controller.Security;
  const ControllerSecurity::User* user = LoginUser(security);
  if (!user) return Refusal(AccessDenied);
  const Digest password = Sha256Digest(Answer().Text(user->Password, PasswordSize, 0).Data);
  const Digest proof = Sha256().Update(BytesOf(Challenge)).Update(password).Final();
  if (command.Data != Answer().Bytes(BytesOf(Challenge)).Bytes(proof).Data) return Refusal(AccessDenied);

  const Digest value =
      Sha256().Update(BytesOf(SessionSeed)).Update(BytesOf(security.LoginName)).Update(password).Final();
  security.Session = Answer().U16(SessionNumber).Bytes(ByteView(value).first(16)).Data;
  return Answer().Bytes(BytesOf(SessionSeed)).Text("", 16, 0).U16(SessionNumber);
}

Answer Logout(Controller& controller, const Command&) {
  controller.Security.Session.clear();
  return {};
}

Answer KeyLabelRead(Controller& controller, const Command&) { return Answer().Bytes(controller.Security.KeyLabel); }

Answer KeyChallenge(Controller& controller, const Command&) {
  return Answer().U16(++controller.Security.KeySession).Bytes(BytesOf(Challenge));
}

Answer KeyProof(Controller& controller, const Command& command) {
  ControllerSecurity& security = controller.Security;
  const Digest hashed = Sha256().Update(security.Key).Update(Sha256Digest(BytesOf(Challenge))).Final();
  const ByteView proof = controller.Tables[WorkTables::SecurityKey].at(1) == 1 ? ByteView(hashed) : security.Key;
  security.KeyAuthenticated = command.Data == Answer().U16(security.KeySession).Bytes(proof).Data;
  return security.KeyAuthenticated ? Answer() : Refusal(AccessDenied);
}

Answer KeyRegister(Controller& controller, const Command& command) {
  Fields fields(command);
  const ByteVector label = fields.Bytes(KeyLabelSize), key = fields.Bytes(KeySize);
  if (fields.U32() != CrcCheckValue(Answer().Bytes(label).Bytes(key).Data)) return Refusal(AccessDenied);
  SecurityKeyInstall(controller, key);
  controller.Security.KeyLabel = label;
  controller.Tables[WorkTables::KeyResult].at(0) = KeyRegistered;
  return {};
}

Answer KeyCancel(Controller& controller, const Command&) {
  controller.Security.KeyAuthenticated = false;
  return {};
}

Answer KeyForcedRelease(Controller& controller, const Command& command) {
  SecurityKeyInstall(controller);
  controller.Tables[WorkTables::KeyResult].at(0) = KeyReleased;
  return KeyCancel(controller, command);
}

Answer KeyRelease(Controller& controller, const Command& command) {
  return controller.Security.KeyAuthenticated ? KeyForcedRelease(controller, command) : Refusal(AccessDenied);
}

}  // namespace

void SecurityKeyInstall(Controller& controller, ByteVector key) {
  controller.Tables[WorkTables::Support].at(8) |= 0x02;
  controller.Tables[WorkTables::SecurityKey] = {0, 1, 0, 0, 0, 0, 0, static_cast<uint16_t>(key.empty() ? 0 : 0x02)};
  controller.Security.Key = std::move(key);
}

void ServeSecurity(Controller& controller) {
  controller.Serve(0x0131, LoginBegin);
  controller.Serve(0x0132, LoginEnd);
  controller.Serve(0x1131, Logout);
  controller.Serve(0x0141, KeyLabelRead);
  controller.Serve(0x0142, KeyChallenge);
  controller.Serve(0x0143, KeyProof);
  controller.Serve(0x1141, KeyRegister);
  controller.Serve(0x1142, KeyRelease);
  controller.Serve(0x1143, KeyCancel);
  controller.Serve(0x1144, KeyForcedRelease);
}

}  // namespace ztunit::standin
