#include "protocol/main/programs/commands.h"

#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/credentials.h"
#include "protocol/main/session/security_key.h"
#include "protocol/program_change.h"

namespace ztunit {

void MainUnit::ProgramCredentialAdd(Request& request, ProgramAccess access) {
  LoginInformationMake(*this, request, access == ProgramAccess::Read ? Credential::User : Credential::Password);
}

Result MainUnit::ProgramFileWrite(const LocatedFile& file, const ProgramStepRecord& position, ByteView data) {
  ZT_TRY(SecurityKeyFileCheck(*this, {}));
  return CompatUnit::ProgramFileWrite(file, position, data);
}

// The commands that make a change effective are never repeated: a lost reply must not apply the change twice.

Result MainUnit::ProgramRunWriteSend2(const StepChange& change) {
  Request request(*this, command::ProgramRunWrite2);
  change.Put(request.Keyword(0));
  return request.ExchangeOnce();
}

Result MainUnit::ProgramBlockRunWriteSend2() {
  Request request(*this, command::BlockFileRunWrite2);
  request.Keyword(0);
  return request.ExchangeOnce();
}

Result Command1713(MainUnit& unit, uint8_t force, const FilePath& temporary) {
  Request request(unit, command::ProgramWrite1);
  request.U8(force).U8(0).U16(temporary.Drive).Bytes(CountedText(temporary.Text));
  return request.Exchange();
}

Result Command1714(MainUnit& unit, uint8_t value) {
  Request request(unit, command::ProgramWrite2);
  request.U8(value).U8(0);
  return request.Exchange();
}

}  // namespace ztunit
