#include <algorithm>

#include "protocol/main/session/login.h"
#include "protocol/main/session/session.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t UserCountMax = 10;
constexpr size_t UserNameMax = 20;

// UserRecord::Flag.
constexpr uint16_t HoldsPassword = 0;
constexpr uint16_t HoldsDigest = 1;

struct UserEntry {
  UserNameField Name;
  Digest Password;
  uint16_t Value;
};
static_assert(sizeof(UserEntry) == 74);

using ExpiryDate = std::array<uint8_t, 4>;

struct UserInfoEntry {
  UserEntry User;
  uint16_t SecondValue;
  ExpiryDate Expiry;
};
static_assert(sizeof(UserInfoEntry) == 80);

// The texts of the host's record need not be terminated.
std::string_view NameOf(const UserRecord& record) { return TextOf(record.Name, sizeof record.Name); }
std::string_view PasswordOf(const UserRecord& record) { return TextOf(record.Password, sizeof record.Password); }

Result AuthenticationSupportCheck(const MainUnit& unit) {
  return unit.Support.OffersUserAuthentication() ? Success : UNIT_E_CPU_FUNCTION;
}

Result UserEntryMake(const UserRecord& record, UserEntry& entry) {
  entry.Name = UserNameFieldMake(NameOf(record));
  entry.Value = record.Value;
  if (record.Flag == HoldsPassword) return PasswordDigestMake(PasswordOf(record), entry.Password);
  if (record.Flag != HoldsDigest) return UNIT_E_MODE;
  std::copy_n(record.Password, entry.Password.size(), entry.Password.begin());
  return Success;
}

void UserDeliver(const UserInfoEntry& entry, UserRecord& record, uint16_t& value, void* expiryDate) {
  record = {.Name = {}, .Password = {}, .Value = entry.User.Value, .Flag = HoldsDigest};
  std::copy(entry.User.Name.begin(), entry.User.Name.end(), record.Name);
  std::copy(entry.User.Password.begin(), entry.User.Password.end(), record.Password);
  value = entry.SecondValue;
  std::copy(entry.Expiry.begin(), entry.Expiry.end(), static_cast<uint8_t*>(expiryDate));
}

}  // namespace

Result MainUnit::UserInformationRegist(uint32_t mode, int32_t count, const UserRecord* users) {
  constexpr uint32_t RequestOverhead = 24;
  ZT_TRY(AuthenticationSupportCheck(*this));
  if (!InRange(mode, 1, 2)) return UNIT_E_MODE;
  if (!InRange(count, 1, UserCountMax)) return UNIT_E_SIZE;
  if (!Session.User.IsHeld()) return UNIT_E_USER_MISMATCH;
  if (count * sizeof(UserEntry) + RequestOverhead > Limits.ByteCountMax) return UNIT_E_SIZE;
  if (users == nullptr) return UNIT_E_NULL_ARGUMENT;

  Request request(*this, command::UserInformationRegist);
  request.U16(mode).U16(count);
  for (const UserRecord& user : std::span(users, count)) {
    UserEntry entry;
    ZT_TRY(UserEntryMake(user, entry));
    request.Put(entry);
  }
  ZT_TRY(request.Exchange());
  Status.Step();
  Status.Complete();
  return Success;
}

Result MainUnit::UserInformationCountRead(uint32_t* count) {
  if (count == nullptr) return UNIT_E_NULL_ARGUMENT;
  Request request(*this, command::UserInformationCountRead);
  ZT_TRY(request.Exchange());
  uint16_t users = 0;
  ZT_TRY(request.Reply().Skip(2).Read(users));
  *count = users;
  Status.Complete();
  return Success;
}

Result MainUnit::UserInfoWithExpDateRead(const char* name, UserRecord* user, uint16_t* value, void* expiryDate) {
  ZT_TRY(AuthenticationSupportCheck(*this));
  if (name == nullptr || user == nullptr || value == nullptr || expiryDate == nullptr) return UNIT_E_NULL_ARGUMENT;
  if (TextOf(name).size() > UserNameMax) return UNIT_E_SIZE;

  Request request(*this, command::UserInfoRead);
  request.Put(UserNameFieldMake(name));
  ZT_TRY(request.Exchange());
  UserInfoEntry entry;
  ZT_TRY(request.Reply().Read(entry));
  UserDeliver(entry, *user, *value, expiryDate);
  return Success;
}

Result MainUnit::AllUserInfoExpDateRead(const uint32_t* count, UserRecord* users, uint16_t* values, void* expiryDates) {
  ZT_TRY(AuthenticationSupportCheck(*this));
  if (count == nullptr) return UNIT_E_NULL_ARGUMENT;
  if (*count > UserCountMax) return UNIT_E_SIZE;
  if (users == nullptr || values == nullptr || expiryDates == nullptr) return UNIT_E_NULL_ARGUMENT;

  ExpiryDate* dates = static_cast<ExpiryDate*>(expiryDates);
  const uint32_t limit = std::max<uint32_t>(Limits.ByteCountMax / sizeof(UserInfoEntry), 1);
  return Transfer(*this, *count, limit, [&](Piece piece) {
    Request request(*this, command::AllUserInfoRead);
    request.U16(piece.Offset).U16(piece.Count);
    ZT_TRY(request.Exchange());
    Reader reply = request.Reply();
    for (uint32_t i = 0; i < piece.Count; ++i) {
      UserInfoEntry entry;
      ZT_TRY(reply.Read(entry));
      if (!AllZero(RecordBytes(entry))) UserDeliver(entry, *users++, *values++, dates++);
    }
    return Success;
  });
}

Result MainUnit::UserAuthenticationSettingsRead2(uint8_t* value1, uint8_t* value2, uint16_t* value3, uint16_t* value4,
                                                 uint16_t* value5, uint16_t* value6, uint16_t* value7,
                                                 uint16_t* value8) {
  ZT_TRY(AuthenticationSupportCheck(*this));
  if (!value1 || !value2 || !value3 || !value4 || !value5 || !value6 || !value7 || !value8) return UNIT_E_NULL_ARGUMENT;
  Request request(*this, command::UserAuthenticationSettingsRead);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(*value1, *value2, *value3, *value4, *value5, *value6, *value7, *value8);
}

Result MainUnit::UserAuthenticationSettingsRead(uint16_t* value1, uint16_t* value3, uint16_t* value4, uint16_t* value5,
                                                uint16_t* value6, uint16_t* value7, uint16_t* value8) {
  uint8_t first = 0;
  uint8_t second = 0;
  ZT_TRY(MainUnit::UserAuthenticationSettingsRead2(value1 ? &first : nullptr, &second, value3, value4, value5, value6,
                                                   value7, value8));
  *value1 = first;
  return Success;
}

Result MainUnit::UserAuthenticationEnable2(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4,
                                           uint32_t value5, uint32_t value6, uint32_t value7, uint32_t value8,
                                           const UserRecord* user) {
  constexpr uint16_t FirstUserValue = 256;
  ZT_TRY(AuthenticationSupportCheck(*this));
  if (user == nullptr) return UNIT_E_NULL_ARGUMENT;
  const bool valuesValid = value1 == 1 && InRange(value3, 1, 2) && (value4 == 0 || InRange(value4, 3, 4)) &&
                           value5 == 2 && InRange(value6, 1, 10) && InRange(value7, 1, 60) && InRange(value8, 1, 60);
  const bool userValid = InRange(NameOf(*user).size(), 1, UserNameMax) && InRange(PasswordOf(*user).size(), 2, 32) &&
                         user->Value == FirstUserValue && user->Flag == HoldsPassword;
  if (!valuesValid || !userValid) return UNIT_E_MODE;
  UserEntry entry;
  ZT_TRY(UserEntryMake(*user, entry));

  // The first user's digest travels encrypted whenever the controller can decrypt, switched on or not.
  const IdentityScope encrypted(*this, {{Identity::SessionMarker, 1, Session.CpuIdentity.Words[2]}});
  Request request(*this, command::UserAuthenticationEnable);
  request.U8(value1).U8(value2).U16(value3).U16(value4).U16(value5).U16(value6).U16(value7).U16(value8);
  request.U16(1).U16(1).Put(entry);
  return request.Exchange();
}

Result MainUnit::UserAuthenticationEnable(uint32_t value1, uint32_t value3, uint32_t value4, uint32_t value5,
                                          uint32_t value6, uint32_t value7, uint32_t value8, const UserRecord* user) {
  return MainUnit::UserAuthenticationEnable2(value1, 0, value3, value4, value5, value6, value7, value8, user);
}

}  // namespace ztunit
