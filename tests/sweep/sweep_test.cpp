// Every request of every call fails in turn, in every way a line can fail it. Each test is one family of routes and
// one kind of failure, so that the shards of the program run side by side.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "support/calls/calls.h"
#include "support/unit_test.h"
#include "sweep/sweep.h"

namespace ztunit::test::sweep {
namespace {

struct Family {
  const char* Route;
  bool Pair = false;
  bool Framed = true;  // its replies carry what tells a reply cut short or of another request
};

// The eight families of targets, and one route of each other link.
constexpr Family Families[] = {
    {"EtherPlcTnToVnY"},
    {"EtherPlcTnToVn"},
    {"EtherPlcTn"},
    {"SerialPlcTn"},
    {"EtherPlcTnToVnHK"},
    {"EtherPlcTnToVF"},
    {"EtherPlcTnToVnZ"},
    {"EtherPlcTnToVnKR", true},
    {"UsbPlcTn"},
    {"SerialTSU1Tn"},
    {"EtherHmiTn"},
    {"SerialYHmiTn"},
    {"XnetTn", false, false},
    {"EtherDirectPlcTn"},
    {"SerialPlcTnToVnKR", true},
};

constexpr uint16_t RefusalCode = 0x4031;
constexpr uint16_t PairSide = 976, OtherSystem = 980;
// Runs longer than this are failed at the first and last dozen requests and a dozen between.
constexpr uint32_t Dozen = 12;

// Settings that one request begins and another ends: data logging, the system log, an operating system image, a
// group of internal memory, the file write semaphore, a device operation.
constexpr std::pair<uint16_t, uint16_t> Settings[] = {
    {0x0819, 0x081A}, {0x1830, 0x1831}, {0x0D04, 0x0D06}, {0x1631, 0x1632}, {0x1123, 0x1124}, {0x0815, 0x0816},
};

// What the failure steps send: closes, deletes, unlocks, ends (of a key authentication too), withdrawals, undos and
// restores, each only where the clean run sends what it undoes; and the answer to the challenge with which a line comes
// back after a time-out.
constexpr uint16_t Opens[] = {0x1827, 0x1848, 0x1820, 0x182F}, Creates[] = {0x1820, 0x182F, 0x1823, 0x1824, 0x182E};
constexpr uint16_t Writes[] = {0x1829, 0x1849, 0x1826, 0x182C, 0x182D};
const std::map<uint16_t, std::set<uint16_t>> FailureSteps = {
    {0x0114, {}},
    {0x182A, {std::begin(Opens), std::end(Opens)}},
    {0x1837, {std::begin(Opens), std::end(Opens)}},
    {0x1822, {std::begin(Creates), std::end(Creates)}},
    {0x1838, {std::begin(Creates), std::end(Creates)}},
    {0x1205, {0x1202, 0x1206}},
    {0x182C, {std::begin(Writes), std::end(Writes)}},
    {0x182D, {std::begin(Writes), std::end(Writes)}},
    {0x1826, {std::begin(Writes), std::end(Writes)}},
    {0x1829, {std::begin(Writes), std::end(Writes)}},
    {0x0808, {0x0808}},
    {0x081A, {0x0819}},
    {0x1831, {0x1830}},
    {0x0D06, {0x0D04}},
    {0x1632, {0x1631}},
    {0x1124, {0x1123}},
    {0x0816, {0x0815}},
    {0x1701, {0x1701, 0x1702}},
    {0x1711, {0x1711, 0x1712}},
    {0x1835, {0x1835}},
    {0x1203, {0x1203, 0x1204}},
    {0x1204, {0x1203, 0x1204}},
    {0x1143, {0x0143, 0x1142}},
};

bool Undoes(uint16_t step, const std::set<uint16_t>& clean) {
  const auto undone = FailureSteps.find(step);
  return undone != FailureSteps.end() &&
         (undone->second.empty() ||
          std::ranges::any_of(undone->second, [&](uint16_t code) { return clean.contains(code); }));
}

struct FileState {
  ByteVector Data;
  uint16_t Date, Time;
  bool operator==(const FileState&) const = default;
};
using Files = std::map<std::pair<uint16_t, std::string>, FileState>;

// The other system's drives count from 16.
void FilesAdd(Files& files, const standin::Controller& plc, uint16_t first = 0) {
  for (uint16_t drive = 0; drive < 5; ++drive) {
    for (const standin::StoredFile* file : plc.Drives.List(drive)) {
      files[{first + drive, file->Name}] = {file->Data, file->Date, file->Time};
    }
  }
}

// What a cell may leave only as the clean run does.
struct State {
  Files Stored;
  bool Idle;
  uint16_t Changing;
  bool LoggedIn, KeyAuthenticated;
};

struct Probe {
  Result Answer;
  standin::Destination To;
  uint32_t TimeOut = 0;
  bool operator==(const Probe&) const = default;
};

struct Clean {
  Result Answer;
  uint64_t Digest;
  std::vector<Command> Sent;
  State After;
  Probe Before, Next;  // the next request before the call, and after it
  std::set<uint16_t> Codes;
  uint32_t FirstChange = 0, Committed = 0;  // the requests that first changed the files, and left them as they end
  uint32_t Preparation = 0;                 // the requests of the call's preparation
  Files Prepared;                           // as the preparation left them
};

std::string CodeText(uint16_t code) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x %02x", code >> 8, code & 0xFF);
  return text;
}

// Whether sent[at] is the failed request sent[k - 1], or a resend of it after the line's recovery.
bool IsFailed(const std::vector<Command>& sent, size_t at, uint32_t k) {
  if (at + 1 < k) return false;
  for (size_t between = k - 1; between <= at; ++between) {
    if (sent[between].Text() != sent[k - 1].Text() && sent[between].Code >> 8 != 0x01) return false;
  }
  return true;
}

class FailureSweep : public UnitTest, public testing::WithParamInterface<std::tuple<Family, Kind>> {
 protected:
  const Family& family() const { return std::get<0>(GetParam()); }
  Kind kind() const { return std::get<1>(GetParam()); }

  // A fresh controller and unit, brought up as the calls expect.
  void Prepare() {
    Station() = {};
    Station().Logging = true;
    Port().Tamper = nullptr;
    Furnish(Plc());
    Parameter.ModuleIoNumber = family().Pair ? PairSide : 0x3FF;
    if (family().Pair) {
      other_ = Plc();
      Station().Systems[OtherSystem] = &other_;
    }
    Create(family().Route);
    ASSERT_EQ(Connected(), Success) << family().Route;
    if (family().Pair) {
      ASSERT_EQ(RedundantAttributeSet(Unit, 0, 1), Success);
    }
    Forget();
    BufferDigestTake();
  }

  Files Stored() const {
    Files files;
    FilesAdd(files, Plc());
    if (family().Pair) FilesAdd(files, other_, 16);
    return files;
  }

  State Now() const {
    State state = {Stored(), Plc().Drives.Idle(), Plc().Programs.Changing, !Plc().Security.Session.empty(),
                   Plc().Security.KeyAuthenticated};
    if (family().Pair) {
      state.Idle = state.Idle && other_.Drives.Idle();
      state.Changing |= other_.Programs.Changing;
      state.LoggedIn |= !other_.Security.Session.empty();
      state.KeyAuthenticated |= other_.Security.KeyAuthenticated;
    }
    return state;
  }

  Probe Next() {
    Forget();
    uint16_t word = 0;
    int32_t points = 0;
    Probe probe{DeviceRead(Unit, Name("D0"), 1, &points, &word)};
    const std::vector<Command> sent = Commands();
    if (!sent.empty()) probe.To = sent.back().To, probe.TimeOut = sent.back().TimeOut;
    return probe;
  }

  std::optional<Clean> CleanRun(const Call& call) {
    Prepare();
    const Probe before = Next();
    Prepare();
    std::vector<Files> stages = {Stored()};
    // Stage n follows request n; a request without a reply shows its change at the next one.
    Station().Mutate = [&](const Command&, Answer&) {
      stages.resize(Station().Commands.size() + 1, stages.back());
      stages.back() = Stored();
    };
    Clean clean{call.Run(*this), BufferDigestTake(), Commands(), Now()};
    Station().Mutate = nullptr;
    clean.Preparation = PreparationTake();
    if (clean.Answer != Success || clean.Sent.empty()) return std::nullopt;
    clean.Prepared = stages[std::min<size_t>(clean.Preparation, stages.size() - 1)];
    for (uint32_t stage = 0; stage < stages.size(); ++stage) {
      if (stages[stage] != clean.After.Stored) clean.Committed = stage + 1;
      if (stage > 0 && stages[stage] != stages[0] && clean.FirstChange == 0) clean.FirstChange = stage;
    }
    clean.Before = before;
    clean.Next = Next();
    for (const Command& command : clean.Sent) clean.Codes.insert(command.Code);
    return clean;
  }

  void Arm(uint32_t k) {
    const auto cancel = [this] { RequestCancel(Unit, 1); };
    switch (kind()) {
      case Kind::Refused:
        At(k).EndCode(RefusalCode);
        break;
      case Kind::TimedOut:
        At(k).Silence();
        break;
      case Kind::Cancelled:
        At(k).Run(cancel);
        break;
      case Kind::CancelledUnanswered:
        At(k).Silence().Run(cancel);
        break;
      case Kind::CutShort:
      case Kind::Stale:
        At(k).Run([this] { tamper_ = true; });
        Port().Tamper = [this](ByteVector& frame) {
          ByteVector previous = std::exchange(previous_, frame);
          if (!std::exchange(tamper_, false)) return;
          kind() == Kind::CutShort ? frame.pop_back() : void(frame = std::move(previous));
        };
        break;
    }
  }

  // The invariants that the cell broke.
  std::vector<std::pair<Broken, std::string>> Check(const Call& call, const Clean& clean, uint32_t k, Result answer,
                                                    uint64_t digest, const std::vector<Command>& sent, Cell& cell) {
    std::vector<std::pair<Broken, std::string>> broken;
    const auto note = [&](Broken what, std::string detail = {}) { broken.emplace_back(what, std::move(detail)); };
    const State after = Now();
    const bool failed = answer != Success;

    if (!failed && digest != clean.Digest) note(Broken::Result);
    const bool cancelled = kind() == Kind::Cancelled || kind() == Kind::CancelledUnanswered;
    // Only some links notice a cancel while no reply comes; a reply that came with one pending is never the answer.
    if (kind() == Kind::Cancelled && failed && answer != UNIT_E_CANCELLED) note(Broken::Cancel);
    if (!after.Idle && clean.After.Idle) note(Broken::Open);
    if (after.Changing != 0 && clean.After.Changing == 0) note(Broken::Changing);
    cell.FilesAsClean = after.Stored == clean.After.Stored;
    cell.FilesAsPrepared = after.Stored == clean.Prepared;
    if (failed && after.Stored != before_.Stored) {
      const std::string difference = FileDifference(after.Stored);
      cell.FilesCreatedOrRemoved =
          difference.find("created") != std::string::npos || difference.find("removed") != std::string::npos;
      cell.Redated = difference.find("redated") != std::string::npos;
      note(Broken::Files, difference);
    }
    const bool leftByThePreparation = call.Prepares && after.LoggedIn == clean.After.LoggedIn &&
                                      after.KeyAuthenticated == clean.After.KeyAuthenticated;
    if (failed && !leftByThePreparation &&
        (after.LoggedIn > before_.LoggedIn || after.KeyAuthenticated > before_.KeyAuthenticated)) {
      note(Broken::Session);
    }

    std::set<uint16_t> unsent;
    for (const Command& command : sent) {
      if (!clean.Codes.contains(command.Code) && !Undoes(command.Code, clean.Codes)) unsent.insert(command.Code);
    }
    for (const uint16_t code : unsent) note(Broken::Unsent, CodeText(code));

    // A setting counts as begun on a reply that arrived for it, and only then is it ended.
    for (const auto& [begin, end] : Settings) {
      if (!clean.Codes.contains(begin) || !clean.Codes.contains(end)) continue;
      for (size_t at = 0; at < sent.size(); ++at) {
        if (sent[at].Code != begin) continue;
        const bool isFailed = IsFailed(sent, at, k);
        if (isFailed && (kind() == Kind::CutShort || kind() == Kind::Stale)) continue;
        const bool taken = !isFailed || kind() == Kind::Cancelled;
        const auto next = std::find_if(sent.begin() + at + 1, sent.end(), [&](auto& c) { return c.Code == begin; });
        const bool ended = std::any_of(sent.begin() + at + 1, next, [&](auto& c) { return c.Code == end; });
        if (taken != ended) note(Broken::Begun, CodeText(begin) + (taken ? " not ended" : " ended unbegun"));
      }
    }

    // A command that has no reply leaves the tampering armed for the next one.
    tamper_ = false;
    if (cancelled) RequestCancel(Unit, 0);
    const Probe& expected = failed ? clean.Before : clean.Next;
    if (expected.Answer == Success && Next() != expected) note(Broken::Next);
    return broken;
  }

  std::string FileDifference(const Files& after) const {
    std::string text;
    for (const auto& [path, file] : after) {
      const auto old = before_.Stored.find(path);
      if (old == before_.Stored.end()) {
        text += " created " + path.second;
      } else {
        if (old->second.Data != file.Data) text += " changed " + path.second;
        if (old->second.Date != file.Date || old->second.Time != file.Time) text += " redated " + path.second;
      }
    }
    for (const auto& [path, file] : before_.Stored) {
      if (!after.contains(path)) text += " removed " + path.second;
    }
    return text;
  }

  standin::Controller other_;
  State before_;
  bool tamper_ = false;
  ByteVector previous_;
};

// The requests of a clean run that fail in turn.
std::vector<uint32_t> Chosen(uint32_t requests) {
  std::vector<uint32_t> chosen;
  for (uint32_t k = 1; k <= requests; ++k) {
    const bool between = (k - Dozen) % std::max<uint32_t>(1, (requests - 2 * Dozen) / Dozen) == 0;
    if (requests <= 3 * Dozen || k <= Dozen || k > requests - Dozen || between) chosen.push_back(k);
  }
  return chosen;
}

TEST_P(FailureSweep, KeepsTheFailureStepsPromise) {
  if (!family().Framed && (kind() == Kind::CutShort || kind() == Kind::Stale)) GTEST_SKIP();
  uint32_t cells = 0, operations = 0;
  std::map<std::string_view, uint32_t> excepted;
  // ZTUNIT_SWEEP_OPERATION=FileCopy sweeps that operation alone.
  const char* only = std::getenv("ZTUNIT_SWEEP_OPERATION");
  for (const Call& call : AllCalls()) {
    if (only != nullptr && call.Operation != only) continue;
    const std::optional<Clean> clean = CleanRun(call);
    if (HasFatalFailure()) return;
    if (!clean) continue;
    ++operations;
    const uint32_t requests = static_cast<uint32_t>(clean->Sent.size());
    for (const uint32_t k : Chosen(requests)) {
      Prepare();
      if (HasFatalFailure()) return;
      before_ = Now();
      Arm(k);
      const Result answer = call.Run(*this);
      const uint64_t digest = BufferDigestTake();
      const std::vector<Command> sent = Commands();
      PreparationTake();
      ++cells;
      Cell cell{call.Operation, family().Route,     k <= clean->Preparation, k, kind(), clean->Sent,
                answer,         clean->FirstChange, clean->Committed};
      for (const auto& [what, detail] : Check(call, *clean, k, answer, digest, sent, cell)) {
        const auto exception = std::ranges::find_if(
            Exceptions(), [&](const Exception& candidate) { return candidate.What == what && candidate.Covers(cell); });
        if (exception != Exceptions().end()) {
          ++excepted[exception->Reason];
          continue;
        }
        ADD_FAILURE() << call.Operation << " on " << family().Route << ", request " << k << " of " << requests << " ("
                      << cell.Failed().Text().substr(0, 5) << ") " << NameOf(kind()) << ": " << NameOf(what) << detail
                      << ", answer 0x" << std::hex << answer;
      }
      for (const std::string& fault : TakeFaults()) ADD_FAILURE() << call.Operation << ": " << fault;
    }
  }
  std::printf("%s, %s: %u operations, %u cells\n", family().Route, NameOf(kind()).data(), operations, cells);
  for (const auto& [reason, count] : excepted) std::printf("  %6u %s\n", count, std::string(reason).c_str());
}

std::string TestName(const testing::TestParamInfo<std::tuple<Family, Kind>>& info) {
  constexpr const char* kinds[] = {"Refused", "TimedOut", "Cancelled", "CancelledUnanswered", "CutShort", "Stale"};
  return std::string(std::get<0>(info.param).Route) + "_" + kinds[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Every, FailureSweep,
                         testing::Combine(testing::ValuesIn(Families),
                                          testing::Values(Kind::Refused, Kind::TimedOut, Kind::Cancelled,
                                                          Kind::CancelledUnanswered, Kind::CutShort, Kind::Stale)),
                         TestName);

}  // namespace
}  // namespace ztunit::test::sweep
