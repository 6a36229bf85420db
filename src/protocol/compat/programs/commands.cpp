#include "protocol/compat/programs/commands.h"

#include "protocol/request.h"

namespace ztunit {
namespace {

// Changes during RUN always address drive 0. A cancel may take the place of an answer that shows the phase taken.
Result ChangePhaseSend(CompatUnit& unit, Command code, ChangePhase phase, uint16_t number, const PaddedName& name,
                       bool& taken) {
  Request request(unit, code);
  request.Keyword(0).Put(phase).U16(0).U16(number).Put(name);
  unit.ProgramCredentialAdd(request, ProgramAccess::Write);
  const Result result = request.Exchange();
  taken = result == Success || (result == UNIT_E_CANCELLED && AnsweredWithoutEndCode(unit, request, code));
  return result;
}

Result ChangePhaseSend(CompatUnit& unit, Command code, ChangePhase phase, uint16_t number, const PaddedName& name) {
  bool taken = false;
  return ChangePhaseSend(unit, code, phase, number, name, taken);
}

}  // namespace

Result ProgramDataRead(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position, ByteSpan data) {
  Request request(unit, command::ProgramDataRead);
  request.Drive(file.Drive).U16(file.Number).Put(file.Name).Put(position).U16(data.size() / StepSize);
  unit.ProgramCredentialAdd(request, ProgramAccess::Read);
  ZT_TRY(request.Exchange());
  return request.LayerReply().CopyTo(data);
}

Result CompatUnit::ProgramFileWrite(const LocatedFile& file, const ProgramStepRecord& position, ByteView data) {
  Request request(*this, command::ProgramFileWrite);
  request.Drive(file.Drive).U16(file.Number).Put(file.Name).Put(position).U16(data.size() / StepSize).Bytes(data);
  ProgramCredentialAdd(request, ProgramAccess::Write);
  return request.Exchange();
}

Result SfcDataRead(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position, SfcPart& part) {
  Request request(unit, command::SfcDataRead);
  request.Drive(file.Drive).U16(file.Number).Put(file.Name).U16(position.Kind);
  request.U16(position.Block).U16(position.Step).U16(position.Block).U16(position.Step);
  ZT_TRY(request.Exchange());
  return request.LayerReply().Read(part.Start, part.Steps);
}

Result ProgramRunWriteSend1(CompatUnit& unit, const LocatedFile& file) {
  return ChangePhaseSend(unit, command::ProgramRunWrite1, ChangePhase::Begin, file.Number, file.Name);
}

Result ProgramRunWriteSend1(CompatUnit& unit, const LocatedFile& file, bool& begun) {
  return ChangePhaseSend(unit, command::ProgramRunWrite1, ChangePhase::Begin, file.Number, file.Name, begun);
}

Result Command1701Ex(CompatUnit& unit, const LocatedFile& file) {
  return ChangePhaseSend(unit, command::ProgramRunWrite1, ChangePhase::Withdraw, file.Number, file.Name);
}

Result CompatUnit::ProgramRunWriteSend2(const StepChange& change) {
  Request request(*this, command::ProgramRunWrite2);
  change.Put(request.Keyword(0));
  return request.Exchange();
}

Result ProgramRandomRunWriteSend1(CompatUnit& unit, const LocatedFile& file) {
  return ChangePhaseSend(unit, command::ProgramRandomRunWrite1, ChangePhase::Begin, file.Number, file.Name);
}

Result ProgramRandomRunWriteSend2(CompatUnit& unit, const RandomChanges& changes) {
  Request request(unit, command::ProgramRandomRunWrite2);
  request.Keyword(0).U16(changes.Count);
  return request.Exchange();
}

// The main layer inherits this one as it is, without a login.
Result ProgramBlockRunWriteSend1(CompatUnit& unit, const LocatedFile& file) {
  Request request(unit, command::ProgramBlockRunWrite1);
  request.Keyword(0).Put(ChangePhase::Begin).U16(0).U16(file.Number).Put(file.Name);
  return request.Exchange();
}

Result CompatUnit::ProgramBlockRunWriteSend2() {
  Request request(*this, command::ProgramBlockRunWrite2);
  request.Keyword(0);
  return request.Exchange();
}

Result Command1711(CompatUnit& unit, const LocatedFile& file, ChangePhase phase) {
  return ChangePhaseSend(unit, command::BlockFileRunWrite1, phase, file.Number, file.Name);
}

Result Command1711(CompatUnit& unit, const LocatedFile& file, bool& begun) {
  return ChangePhaseSend(unit, command::BlockFileRunWrite1, ChangePhase::Begin, file.Number, file.Name, begun);
}

Result SfcBlockRunWriteCommand(CompatUnit& unit, ChangePhase phase, uint16_t handle, const PaddedName& name) {
  return ChangePhaseSend(unit, command::SfcBlockRunWrite1, phase, handle, name);
}

Result SfcBlockRunWriteCommand(CompatUnit& unit, uint16_t handle, const PaddedName& name, bool& begun) {
  return ChangePhaseSend(unit, command::SfcBlockRunWrite1, ChangePhase::Begin, handle, name, begun);
}

}  // namespace ztunit
