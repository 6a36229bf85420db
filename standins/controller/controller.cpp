#include "standins/controller/controller.h"

#include <algorithm>

#include "standins/common/extension.h"

namespace ztunit::standin {
namespace {

bool Identifies(const Command& command) {
  constexpr uint16_t Codes[] = {0x0101, 0x0103, 0x0113, 0x0114, 0x0B11};
  return std::ranges::count(Codes, command.Code) > 0;
}

// A compatible command that wants no reply says so in its main code.
uint16_t CodeOf(const Command& command) { return command.Compat ? command.Code & ~(NoReplyFlag << 8) : command.Code; }

}  // namespace

Controller::Controller() {
  ServeIdentification(*this);
  ServeDevices(*this);
  ServeCompatFiles(*this);
  ServeFiles(*this);
  ServePrograms(*this);
  ServeSecurity(*this);
  ServeControl(*this);
}

bool Controller::Serves(const Command& command) const { return handlers_.contains(CodeOf(command)); }

Answer Controller::Execute(const Command& command) {
  if (Identity.Locked && !Identifies(command)) return Refusal(HandshakeRequired);
  const auto session = command.Extension.find(SessionTag);
  if (session != command.Extension.end() && !Security.Session.empty() && session->second != Security.Session) {
    return Refusal(AccessDenied);
  }
  std::optional<Answer> improvised = Improvise ? Improvise(*this, command) : std::nullopt;
  if (!improvised && !Serves(command)) return Refusal(UnknownCommand);

  Answer answer = improvised ? std::move(*improvised) : handlers_[CodeOf(command)](*this, command);
  if (command.Compat) answer.Data.insert(answer.Data.begin(), 2, 0xFF);
  return answer;
}

}  // namespace ztunit::standin
