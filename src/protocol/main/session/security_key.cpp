#include "protocol/main/session/security_key.h"

#include <algorithm>

#include "base/restore.h"
#include "crypto/crc.h"
#include "crypto/sha256.h"
#include "platform/clock.h"
#include "protocol/compat/work_devices.h"
#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

constexpr uint16_t Blank = ' ';

// Bits of the first word of the key's status.
constexpr uint16_t KeyStored = 0x0080;
constexpr uint16_t KeyRemoved = 0x0200;
constexpr uint16_t KeyChangeFailed = 0x8000;

struct KeyInformation {
  bool Registered = false;
  bool HashedAnswer = false;
};

// The date of a registration, as the controller keeps it.
struct KeyDate {
  uint8_t YearLow, Month, Day, Hour, Minute, Second, DayOfWeek, YearHigh;
};

Result SecurityKeyInformationRead(MainUnit& unit, KeyInformation& information) {
  constexpr uint32_t SupportWord = 8;
  constexpr uint16_t KeysOffered = 0x02;
  constexpr uint16_t KeyRegistered = 0x02;
  constexpr uint16_t HashedMode = 1;
  uint16_t support = 0;
  ZT_TRY(WorkDeviceDataRead(unit, work_table::SupportWords, SupportWord, RecordBytes(support)));
  if (!(support & KeysOffered)) return Success;

  std::array<uint16_t, 8> words;
  ZT_TRY(WorkDeviceDataRead(unit, work_table::SecurityKeyInformation, 0, RecordBytes(words)));
  information = {.Registered = (words[7] & KeyRegistered) != 0, .HashedAnswer = words[1] == HashedMode};
  return Success;
}

// Authenticates without ending the key session held. `granted` says that the controller took the proof: it answered
// without an end code, also where a cancel took the answer's place. Only a success begins the unit's key session.
Result KeyProve(MainUnit& unit, ByteView key, uint16_t& keySession, bool& granted) {
  granted = false;
  KeyInformation information;
  ZT_TRY(SecurityKeyInformationRead(unit, information));
  if (!information.Registered) return UNIT_E_NO_SECURITY_KEY;
  if (AllZero(key)) return UNIT_E_SECURITY_KEY_EMPTY;

  std::array<uint8_t, 16> challenge;
  Request ask(unit, command::SecurityKeyChallenge);
  ZT_TRY(ask.Exchange());
  ZT_TRY(ask.Reply().Read(keySession, challenge));

  const Digest hashed = Sha256().Update(key).Update(Sha256Digest(challenge)).Final();
  Request answer(unit, command::SecurityKeyAnswer);
  answer.U16(keySession).Bytes(information.HashedAnswer ? ByteView(hashed) : key);
  const Result proved = answer.Exchange();
  granted = proved == Success ||
            (proved == UNIT_E_CANCELLED && AnsweredWithoutEndCode(unit, answer, command::SecurityKeyAnswer));
  if (proved == Success) unit.SecurityKey.SessionBegin(keySession);
  return proved;
}

// Ends a key session that a failed call began, through a cancel held meanwhile. The result is the failure; should the
// end fail too, the unit keeps the session for the host to end.
Result KeySessionUndo(MainUnit& unit, uint16_t keySession, Result failure) {
  const CancelPause pause(unit);
  unit.SecurityKey.SessionBegin(keySession);
  unit.MainUnit::CancelAuthenticationSecurityKey();
  return failure;
}

// The controller stores and removes a key after it has answered the command.
Result KeyChangeAwait(MainUnit& unit, uint16_t doneFlag) {
  constexpr uint32_t PollInterval = 100;
  constexpr uint64_t ChangeTimeMax = 60'000;
  for (uint64_t waited = 0; waited < unit.ProtocolTimeout + ChangeTimeMax; waited += PollInterval) {
    platform::Sleep(PollInterval);
    std::array<uint16_t, 8> status;
    ZT_TRY(WorkDeviceDataRead(unit, work_table::SecurityKeyStatus, 0, RecordBytes(status)));
    if (status[0] & KeyChangeFailed) return ENDCODE_BASE_COMPAT + status[2];
    if (status[0] & doneFlag) return Success;
  }
  return UNIT_E_LINE_TIMEOUT;
}

Result KeyRemove(MainUnit& unit, Command command) {
  ZT_TRY(Request(unit, command).Exchange());
  unit.SecurityKey.SessionBegin(NoSession);
  return KeyChangeAwait(unit, KeyRemoved);
}

}  // namespace

Result SecurityKeyAuthentication(MainUnit& unit, const void* key, uint16_t* keySession) {
  if (key == nullptr || keySession == nullptr) return UNIT_E_NULL_ARGUMENT;
  // The controller may have ended that session already.
  unit.MainUnit::CancelAuthenticationSecurityKey();
  uint16_t session = 0;
  bool granted = false;
  const Result proved = KeyProve(unit, BytesAt(key, ZT_SECURITY_KEY_SIZE), session, granted);
  if (proved != Success) return granted ? KeySessionUndo(unit, session, proved) : proved;
  *keySession = session;
  return Success;
}

Result SecurityKeyRetrySend(MainUnit& unit, uint32_t replyOffset) {
  const PendingRequest refused = unit.Pending;
  // A refused proof stays refused: proving the stored key in its place would take the host's key as right.
  const bool isProof = refused.RequestCommand == command::SecurityKeyAnswer.Main &&
                       refused.RequestSubCode == command::SecurityKeyAnswer.Sub;
  if (unit.SecurityKey.Retrying || !refused.Kept || isProof) {
    return EndCodeResult(ENDCODE_BASE_MAIN, EndCode::SecurityKeyRequired);
  }
  const Restore retrying(unit.SecurityKey.Retrying, true);

  const ByteVector request(unit.PlainFrameBuffer.begin(), unit.PlainFrameBuffer.begin() + refused.Area.End());
  uint16_t keySession = 0;
  bool granted = false;
  ZT_TRY(KeyProve(unit, unit.SecurityKey.SecurityKeyData, keySession, granted));
  std::copy(request.begin(), request.end(), unit.FrameBuffer.begin());
  uint32_t frameLength = 0;
  unit.ReplyEnd = 0;
  ZT_TRY(unit.FrameFinish(refused.Area, frameLength));
  return unit.SendReceive(replyOffset, frameLength);
}

Result SecurityKeyFileCheck(MainUnit& unit, std::string_view name) {
  if (AllZero(unit.SecurityKey.SecurityKeyData) || (!name.empty() && !IsProtectedFile(name))) return Success;
  KeyInformation information;
  ZT_TRY(SecurityKeyInformationRead(unit, information));
  return information.Registered ? Success : UNIT_E_SECURITY_REPLY;
}

Result MainUnit::GetSecurityKeyName(ClockData* date, uint16_t* name) {
  if (date == nullptr || name == nullptr) return Success;
  KeyInformation information;
  ZT_TRY(SecurityKeyInformationRead(*this, information));
  if (!information.Registered) return UNIT_E_NO_SECURITY_KEY;

  Request request(*this, command::SecurityKeyNameRead);
  ZT_TRY(request.Exchange());
  KeyDate stored;
  std::array<uint16_t, ZT_SECURITY_KEY_NAME_MAX> padded;
  ZT_TRY(request.Reply().Read(stored, padded));
  *date = {static_cast<uint16_t>(stored.YearHigh << 8 | stored.YearLow),
           stored.Month,
           stored.Day,
           stored.DayOfWeek,
           stored.Hour,
           stored.Minute,
           stored.Second};
  const auto last = std::find_if(padded.rbegin(), padded.rend(), [](uint16_t unit) { return unit != Blank; });
  std::copy(padded.begin(), last.base(), name);
  return Success;
}

Result MainUnit::RegistSecurityKey(const ClockData* date, const uint16_t* name, const void* key) {
  if (date == nullptr || name == nullptr || key == nullptr) return UNIT_E_NULL_ARGUMENT;
  std::array<uint16_t, ZT_SECURITY_KEY_NAME_MAX> padded;
  padded.fill(Blank);
  for (size_t i = 0; name[i] != 0; ++i) {
    if (i == padded.size()) return UNIT_E_SIZE;
    padded[i] = name[i];
  }
  KeyInformation information;
  ZT_TRY(SecurityKeyInformationRead(*this, information));
  if (information.Registered) return UNIT_E_SECURITY_KEY_EXISTS;

  Request request(*this, command::SecurityKeyRegist);
  request.U8(date->Year).U8(date->Month).U8(date->Day).U8(date->Hour).U8(date->Minute).U8(date->Second);
  request.U8(date->DayOfWeek).U8(date->Year >> 8).Put(padded).Bytes(BytesAt(key, ZT_SECURITY_KEY_SIZE));
  ZT_TRY(request.Check());
  request.U32(CrcCheckValue(request.Written().subspan(field::Data)));
  ZT_TRY(request.Exchange());
  return KeyChangeAwait(*this, KeyStored);
}

// A release that the controller did not take leaves the authentication that was made for it, which is ended then.
Result MainUnit::ReleaseSecurityKey(const void* key) {
  uint16_t keySession = 0;
  ZT_TRY(SecurityKeyAuthentication(*this, key, &keySession));
  Request release(*this, command::SecurityKeyRelease);
  const Result released = release.Exchange();
  if (released == Success) {
    SecurityKey.SessionBegin(NoSession);
    return KeyChangeAwait(*this, KeyRemoved);
  }
  if (released == UNIT_E_CANCELLED && AnsweredWithoutEndCode(*this, release, command::SecurityKeyRelease)) {
    SecurityKey.SessionBegin(NoSession);
    return released;
  }
  return KeySessionUndo(*this, keySession, released);
}

Result MainUnit::CompulsionReleaseSecurityKey() { return KeyRemove(*this, command::SecurityKeyForcedRelease); }

Result MainUnit::CancelAuthenticationSecurityKey() {
  if (!SecurityKey.IsAuthenticated()) return Success;
  ZT_TRY(Request(*this, command::SecurityKeyCancel).Exchange());
  SecurityKey.SessionBegin(NoSession);
  return Success;
}

Result MainUnit::SetSecurityKeyData(const void* key, uint16_t keySession, uint16_t sequence) {
  SecurityKey = {.SecurityKeySessionId = keySession, .SecurityKeySequence = sequence};
  if (key != nullptr)
    std::copy_n(static_cast<const uint8_t*>(key), ZT_SECURITY_KEY_SIZE, SecurityKey.SecurityKeyData.begin());
  Status.Complete();
  return Success;
}

Result MainUnit::GetSecurityKeyData(uint16_t* keySession, uint16_t* sequence) {
  if (keySession == nullptr || sequence == nullptr) return Success;
  *keySession = SecurityKey.SecurityKeySessionId;
  *sequence = SecurityKey.SecurityKeySequence;
  Status.Complete();
  return Success;
}

}  // namespace ztunit
