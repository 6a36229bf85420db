#include "protocol/families/data_logging.h"

#include <string>

#include "base/allocation.h"
#include "protocol/end_codes.h"
#include "protocol/families/directories.h"
#include "protocol/families/files.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/encryption.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr char CardDirectory[] = "\\LOGGING";

// The relays of setting 1; each further setting's lie ten behind.
constexpr uint32_t RunRelay = 1941;
constexpr uint32_t TriggerRelay = 1944;

// What all three commands answer.
struct Verdict {
  uint16_t Refused = 0;  // a bit to an entry
  std::array<uint16_t, DATA_LOGGING_ENTRIES> Values{};
};

// The host's two outputs.
struct Report {
  uint16_t* Status;
  uint32_t* Values;
};

template <class Step>
Result ForEachEntry(uint16_t mask, Step step) {
  for (uint32_t i = 0; i < DATA_LOGGING_ENTRIES; ++i) {
    if (mask >> i & 1) ZT_TRY(step(i));
  }
  return Success;
}

constexpr Result LoggingDriveCheck(uint32_t drive) {
  return drive == CardDrive || drive == RomDrive ? Success : UNIT_E_DRIVE;
}

std::string PathOf(uint32_t drive, std::string_view name) {
  return (drive == CardDrive ? std::string(CardDirectory) + '\\' : std::string()).append(name);
}

// The file steps' own rules come here too, so that no entry is changed before another one's name is refused.
Result NameCheck(uint32_t drive, const char* name) {
  constexpr size_t PathLengthMax = 255;
  if (TextOf(name).empty()) return UNIT_E_FILE_NAME;
  const std::string path = PathOf(drive, name);
  if (path.size() > PathLengthMax) return UNIT_E_FILE_NAME;
  FilePath file;
  return FileNameMakeTn(drive, path.c_str(), FILE_TYPE_AS_NAMED, file);
}

// The data too, as the write would build its file.
Result ParameterCheck(MainUnit& unit, uint32_t drive, const DataLoggingParameter& entry) {
  ZT_TRY(NameCheck(drive, entry.Name));
  if (entry.Data == nullptr || entry.Length <= 0) return UNIT_E_SIZE;
  return FileWriteCheckTn(unit, drive, PathOf(drive, entry.Name).c_str(), FILE_TYPE_AS_NAMED, entry.Length, entry.Data);
}

Result VerdictExchange(Request& request, Verdict& verdict) {
  ZT_TRY(request.Exchange());
  return request.Reply().Read(verdict);
}

void VerdictReport(const Verdict& verdict, Report report) {
  *report.Status = verdict.Refused;
  std::copy(verdict.Values.begin(), verdict.Values.end(), report.Values);
}

Result ReportExchange(Request& request, Report report) {
  Verdict verdict;
  ZT_TRY(VerdictExchange(request, verdict));
  VerdictReport(verdict, report);
  return Success;
}

// The controller has begun the setting once it has answered without an end code, even when a cancel came meanwhile or
// the answer is cut short; `begun` says so, and the cancel is still the result. The entries that it refuses are taken
// out of `mask`.
Result DataLoggingSettingBeginCommand(MainUnit& unit, uint32_t option, uint16_t argument, uint32_t drive,
                                      uint16_t& mask, Report report, bool& begun) {
  Request request(unit, command::DataLoggingSettingBegin);
  request.U16(option).U16(argument).U16(drive).U16(mask);
  const Result exchanged = request.Exchange();
  begun = exchanged == Success ||
          (exchanged == UNIT_E_CANCELLED && AnsweredWithoutEndCode(unit, request, command::DataLoggingSettingBegin));
  if (!begun) return exchanged;
  Verdict verdict;
  Result read = exchanged == Success ? Success : CancelledReplyOpen(unit);
  if (read == Success) read = request.Reply().Read(verdict);
  if (read == Success) {
    VerdictReport(verdict, report);
    mask &= ~verdict.Refused;
  }
  return FirstFailure(exchanged, read);
}

// A pending cancel is held back, so that the setting is ended whatever came before.
Result DataLoggingSettingEndCommand(MainUnit& unit, uint32_t option, uint16_t mask, Verdict& verdict) {
  const CancelPause pause(unit);
  Request request(unit, command::DataLoggingSettingEnd);
  request.U16(option).U16(mask);
  return VerdictExchange(request, verdict);
}

// Runs `change(entry)` up to the first failure, unless the beginning failed, and ends the setting whatever has
// happened.
template <class Change>
Result EntriesChange(MainUnit& unit, uint32_t option, uint16_t mask, Report report, Result begin, Change change) {
  const Result changed = begin != Success ? begin : CatchOutOfMemory([&] { return ForEachEntry(mask, change); });
  Verdict verdict;
  ZT_TRY(FirstFailure(changed, DataLoggingSettingEndCommand(unit, option, mask, verdict)));
  return ForEachEntry(mask & verdict.Refused, [&](uint32_t i) {
    *report.Status |= 1 << i;
    report.Values[i] = verdict.Values[i];
    return Success;
  });
}

Result RelaysSet(MainUnit& unit, uint32_t firstRelay, uint16_t mask, uint16_t value) {
  constexpr uint32_t SettingCount = 10;
  std::array<std::string, SettingCount> texts;
  std::array<ZtString, SettingCount> names{};
  int32_t count = 0;
  for (uint32_t setting = 1; setting <= SettingCount; ++setting) {
    if (!(mask >> setting & 1)) continue;
    texts[count].append("SM").append(std::to_string(firstRelay + 10 * (setting - 1)));
    names[count].Text = texts[count].c_str();
    ++count;
  }
  std::array<uint16_t, SettingCount> values;
  values.fill(value);
  return count > 0 ? unit.DeviceRandomWrite(names.data(), count, values.data()) : Success;
}

}  // namespace

Result DataLoggingParameterWriteTn(MainUnit& unit, uint32_t drive, uint32_t option, uint16_t argument, uint16_t mask,
                                   const DataLoggingParameter* entries, uint16_t* status, uint32_t* values) {
  unit.CancelWithdraw();
  ZT_TRY(LoggingDriveCheck(drive));
  if (option > 1) return UNIT_E_MODE;
  ZT_TRY(ForEachEntry(mask, [&](uint32_t i) { return ParameterCheck(unit, drive, entries[i]); }));

  if (drive == CardDrive) {
    const Result made = DirectoryMakeTn(unit, drive, CardDirectory);
    if (!EndCodeMatch(made, EndCode::NameTaken)) ZT_TRY(made);
  }
  bool begun = false;
  const Result begin = DataLoggingSettingBeginCommand(unit, option, argument, drive, mask, {status, values}, begun);
  if (!begun) return begin;

  unit.Status.ProgressTotal = 1;  // for the end of the setting
  ForEachEntry(mask, [&](uint32_t i) {
    unit.Status.ProgressTotal += DivideUp(entries[i].Length, unit.Limits.ByteCountMax);
    return Success;
  });
  const Result result = EntriesChange(unit, option, mask, {status, values}, begin, [&](uint32_t i) {
    ZT_TRY(unit.CancelCheck());
    const DataLoggingParameter& entry = entries[i];
    return FileWriteTn(unit, drive, PathOf(drive, entry.Name).c_str(), FILE_TYPE_AS_NAMED, entry.Length, entry.Data);
  });
  unit.CancelPassOn();
  return Completed(unit, result);
}

Result DataLoggingParameterDeleteTn(MainUnit& unit, uint32_t drive, uint32_t option, uint16_t argument, uint16_t mask,
                                    const char* const* names, uint16_t* status, uint32_t* values) {
  ZT_TRY(LoggingDriveCheck(drive));
  if (option > 1) return UNIT_E_MODE;
  ZT_TRY(ForEachEntry(mask, [&](uint32_t i) { return NameCheck(drive, names[i]); }));

  bool begun = false;
  const Result begin = DataLoggingSettingBeginCommand(unit, option, argument, drive, mask, {status, values}, begun);
  if (!begun) return begin;
  const Result result = EntriesChange(unit, option, mask, {status, values}, begin, [&](uint32_t i) {
    return FileDeleteTn(unit, drive, PathOf(drive, names[i]).c_str(), FILE_TYPE_AS_NAMED);
  });
  return Completed(unit, result);
}

Result DataLoggingRegistTn(MainUnit& unit, uint32_t mode, uint32_t drive, uint16_t argument, uint16_t* status,
                           uint32_t* values) {
  if (mode > 2) return UNIT_E_MODE;
  if (mode == 1) ZT_TRY(LoggingDriveCheck(drive));
  Request request(unit, command::DataLoggingSetting);
  request.U16(mode).U16(mode == 1 ? drive : 0).U16(argument);
  return ReportExchange(request, {status, values});
}

Result DataLoggingRunTn(MainUnit& unit, uint32_t on, uint16_t mask) {
  return on <= 1 ? RelaysSet(unit, RunRelay, mask, on) : UNIT_E_MODE;
}

Result DataLoggingTriggerOnTn(MainUnit& unit, uint16_t mask) { return RelaysSet(unit, TriggerRelay, mask, 1); }

}  // namespace ztunit
