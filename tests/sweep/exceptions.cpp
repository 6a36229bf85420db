// The cells that break an invariant on purpose: what the failure steps of an operation leave, each with its reason.
#include <algorithm>
#include <set>

#include "sweep/sweep.h"

namespace ztunit::test::sweep {
namespace {

constexpr uint16_t Close = 0x182A, Close2 = 0x1837, Open = 0x1827, Open2 = 0x1848, Stamp = 0x1826, Lock = 0x0808;
constexpr uint16_t Create = 0x1820, CompatCreate = 0x1202, RunCreate = 0x182F;
constexpr uint16_t Delete = 0x1822, Delete3 = 0x1838, CompatDelete = 0x1205;
constexpr uint16_t MemoryBegin = 0x1631, MemoryWrite = 0x1630, OSBegin = 0x0D04, OSPiece = 0x0D05;
constexpr uint16_t RunBegin = 0x1701, RunChange = 0x1702, BlockRunChange = 0x1712;
constexpr uint16_t LoginAnswer = 0x0132, Logout = 0x1131, KeyAnswer = 0x0143, KeyCancel = 0x1143;

// Failed() is the clean run's request at the failed position, so this asks what was meant to be
// sent there, not what the failing run sent afterwards.
bool Is(const Cell& cell, std::initializer_list<uint16_t> codes) {
  return std::ranges::find(codes, cell.Failed().Code) != codes.end();
}

bool Of(const Cell& cell, std::initializer_list<std::string_view> operations) {
  return std::ranges::find(operations, cell.Operation) != operations.end();
}

// The lock's first word is its mode, 0 for a release.
bool Released(const Cell& cell) { return standin::Fields(cell.Failed()).U16() == 0; }

// Whether the call began a change during RUN in the compatible layer's frame.
bool CompatBegun(const Cell& cell) {
  // Requests before the failed one were answered normally, so a begin among them counts as it
  // stands. The failed request itself counts only if the controller carried it out.
  return std::ranges::any_of(
             cell.Clean.first(cell.Request - 1),
             [](const standin::Command& command) { return command.Code == RunBegin && command.Compat; }) ||
         (cell.Failed().Code == RunBegin && cell.Failed().Compat && cell.CarriedOut());
}

// The sweep takes the first entry whose What equals the broken invariant and whose Covers accepts
// the cell, and counts the cell under that Reason. Order therefore decides which reason is
// reported where several fit. A cell that breaks two invariants needs an entry for each.
const Exception Table[] = {
    {"the close itself fails: the controller keeps the handle, and nothing else may close it", Broken::Open,
     [](const Cell& cell) {
       // Had the close been carried out, the handle would be gone, so a file still open after a
       // cancelled, cut short or stale reply is not excused here.
       return Is(cell, {Close, Close2}) && !cell.CarriedOut();
     }},
    {"the unlock itself fails", Broken::Open,
     [](const Cell& cell) { return Is(cell, {Lock}) && Released(cell) && !cell.CarriedOut(); }},
    {"an open whose reply did not arrive whole: only a reply gives the handle to close", Broken::Open,
     [](const Cell& cell) {
       // Kind::Cancelled is left out although the open was carried out: its reply arrived whole,
       // so the handle is known and the file must be closed.
       return Is(cell, {Open, Open2}) && (cell.Failure == Kind::CutShort || cell.Failure == Kind::Stale);
     }},

    {"the withdrawal itself fails: nothing else may end the change", Broken::Changing,
     [](const Cell& cell) { return Is(cell, {RunBegin}) && cell.Before(RunBegin) % 2 == 1 && !cell.CarriedOut(); }},
    {"the compatible layer's change during RUN has no withdrawing end: its failure steps release the file only",
     Broken::Changing, CompatBegun},
    {"a begin whose reply did not arrive whole: only a reply shows that the change was begun", Broken::Changing,
     [](const Cell& cell) {
       // Kind::Cancelled is left out here too, because a whole reply shows that the change was
       // begun and it must then be withdrawn.
       return Is(cell, {RunBegin}) && (cell.Failure == Kind::CutShort || cell.Failure == Kind::Stale);
     }},

    {"the files that the call's preparation wrote stay when the call itself fails", Broken::Files,
     [](const Cell& cell) { return cell.Prepared || cell.FilesAsPrepared; }},
    {"a failure after the commit point: the files are as the clean run leaves them", Broken::Files,
     [](const Cell& cell) { return cell.FilesAsClean && cell.Request > cell.Committed; }},
    {"a single command that the controller carried out before its reply was lost or cancelled", Broken::Files,
     [](const Cell& cell) { return cell.FilesAsClean && cell.Request == cell.Committed && cell.CarriedOut(); }},
    {"the stamp or the last close fails after the data were written: the data stand", Broken::Files,
     [](const Cell& cell) {
       // True for the final close of the clean run, counting both close codes together. With three
       // closes in all and two before the failed one, 2 + 1 == 3.
       const bool lastClose = Is(cell, {Close, Close2}) &&
                              cell.Before(Close) + cell.Before(Close2) + 1 == cell.Count(Close) + cell.Count(Close2);
       // Strictly after FirstChange, so some earlier request has already altered the files.
       return (Is(cell, {Stamp}) || lastClose) && cell.Request > cell.FirstChange;
     }},
    {"an in-place overwrite: its failure steps keep what was written, and put the date back", Broken::Files,
     [](const Cell& cell) { return !cell.FilesCreatedOrRemoved && !cell.Redated && cell.Request >= cell.FirstChange; }},
    {"a failure after the stamp: the change stands with its new date", Broken::Files,
     [](const Cell& cell) { return !cell.FilesCreatedOrRemoved && cell.Passed(Stamp); }},
    {"a data-logging entry's file write or delete that failed leaves the entries handled before it", Broken::Files,
     [](const Cell& cell) {
       // With FirstChange at 4, a failure at request 5 or later is covered. At request 4 itself no
       // earlier entry has changed anything, so this entry does not excuse a difference.
       return Of(cell, {"DataLoggingParameterWrite", "DataLoggingParameterDelete"}) && cell.Request > cell.FirstChange;
     }},
    {"a write to a pair that the first system took stays there: nothing is undone on a system that succeeded",
     Broken::Files,
     [](const Cell& cell) {
       // The request that makes the first change counts only if it was carried out. With
       // FirstChange at 5, request 6 is covered for every kind of failure, but request 5 only when
       // cancelled, cut short or stale.
       return cell.Route.ends_with("KR") &&
              (cell.Request > cell.FirstChange || (cell.Request == cell.FirstChange && cell.CarriedOut()));
     }},
    {"a create whose reply did not arrive whole: the host cannot tell that the file is its own", Broken::Files,
     [](const Cell& cell) {
       // After a refusal or silence nothing was created, and after a plain cancel the whole reply
       // shows that the file is the host's own, so neither case may leave a new file under this
       // entry.
       return Is(cell, {Create, CompatCreate, RunCreate}) &&
              (cell.Failure == Kind::CutShort || cell.Failure == Kind::Stale);
     }},
    {"the delete itself fails", Broken::Files,
     [](const Cell& cell) {
       // Covers only a delete that the controller did not carry out, where the file is still
       // there.
       return Is(cell, {Delete, Delete3, CompatDelete}) && !cell.CarriedOut();
     }},
    {"the monitor's image file, which the registration makes, is only closed after a failure", Broken::Files,
     [](const Cell& cell) { return cell.Operation == "DeviceMonitorRegist"; }},
    {"a change during RUN that the controller applied stands", Broken::Files,
     [](const Cell& cell) { return cell.Passed(RunChange) || cell.Passed(BlockRunChange); }},

    {"the preparation failed, and the call went on without it", Broken::Result,
     [](const Cell& cell) { return cell.Prepared; }},
    {"the preparation was cancelled, and the call answers what it lacks", Broken::Cancel,
     [](const Cell& cell) { return cell.Prepared; }},
    {"a raw exchange hands the host whatever reply the line delivered, unchecked", Broken::Result,
     [](const Cell& cell) {
       // The two kinds left out are the ones armed with silence: no reply exists to hand over, so
       // success with other data would be a real failure.
       return cell.Operation == "DataSendReceive" && cell.Failure != Kind::TimedOut &&
              cell.Failure != Kind::CancelledUnanswered;
     }},
    {"a relayed exchange hands the host the reply as it came", Broken::Result,
     [](const Cell& cell) {
       // Only a refusal is excused, since it is an intact reply that carries an end code. A cut
       // short or stale reply passed on as success still counts as broken.
       return Of(cell,
                 {"MotionDataSendReceive", "GeneralControllerDataSendReceive", "GeneralControllerDataSendReceive2",
                  "SLMPDataSendReceive", "SLMPRelayDataSendReceive", "SpecialUnitDataSendReceive"}) &&
              cell.Failure == Kind::Refused;
     }},

    {"the logout or the end of a key authentication itself fails", Broken::Session,
     [](const Cell& cell) {
       // If the request was carried out, the session has ended on the controller, so one that
       // remains is not excused.
       return Is(cell, {Logout, KeyCancel}) && !cell.CarriedOut();
     }},
    {"a proof of the key whose reply did not arrive whole: only a reply shows that the authentication was granted",
     Broken::Session,
     [](const Cell& cell) {
       // The controller has granted the authentication in both cases, while the host holds no
       // valid reply that tells it to cancel.
       return Is(cell, {KeyAnswer}) && (cell.Failure == Kind::CutShort || cell.Failure == Kind::Stale);
     }},
    {"a failed login keeps the session held and ends none: a logout would end the session held, not the one granted",
     Broken::Session, [](const Cell& cell) { return Is(cell, {LoginAnswer}) && cell.CarriedOut(); }},

    {"the time-out goes back to the open record's whatever the result, where the Ethernet Hmi link check left its own",
     Broken::Next,
     [](const Cell& cell) {
       // The sweep's probe compares the time-out of the next request as well as its answer and
       // destination, so a restored time-out that differs from the one before the call shows up as
       // Broken::Next.
       return cell.Operation == "SecurityInformationInitialize" && cell.Route.starts_with("EtherHmi");
     }},
    {"the call closes the unit first, and a failed Open leaves it closed", Broken::Next,
     [](const Cell& cell) {
       // After a failed call the probe is expected to match the one taken before it, when the unit
       // was open. These operations are excused at every request and for every kind of failure.
       return Of(cell, {"Open", "CpuListSearchOnEther", "DirectConnectionConfirmationVnHKE"});
     }},

    {"a module-memory write does not roll back: its failing request ends it, with the group open", Broken::Begun,
     [](const Cell& cell) {
       // A begin that was not carried out opened no group, so an end sent after it is still
       // reported. Once a write fails the group is open already, whatever the kind of failure.
       return cell.Operation == "InternalMemoryRandomWrite" &&
              (Is(cell, {MemoryWrite}) || (Is(cell, {MemoryBegin}) && cell.CarriedOut()));
     }},
    {"an operating system image with a gap is never finished, so that the controller does not take it for whole",
     Broken::Begun,
     [](const Cell& cell) {
       // Same shape as the entry above: any failed piece is covered, but a failed begin only if
       // the controller carried it out.
       return cell.Operation == "OSWrite" && (Is(cell, {OSPiece}) || (Is(cell, {OSBegin}) && cell.CarriedOut()));
     }},
};

}  // namespace

// Looks at the clean run up to and including the failed request, since the failing run sends the
// same requests until then.
bool Cell::Passed(uint16_t code) const {
  for (uint32_t at = 0; at < Request; ++at) {
    // at counts from 0 and Request from 1. For Request 5, indexes 0 to 3 match unconditionally,
    // and index 4, the failed request, only if it was carried out.
    if (Clean[at].Code == code && (at + 1 < Request || CarriedOut())) return true;
  }
  return false;
}

uint32_t Cell::Count(uint16_t code) const {
  return static_cast<uint32_t>(std::ranges::count(Clean, code, &standin::Command::Code));
}

uint32_t Cell::Before(uint16_t code) const {
  // The range stops just short of the failed request, and Request must be at least 1. RunBegin
  // both begins and withdraws a change, so the table relies on this count's parity: with a begin
  // at request 4 and its withdrawal at 7, the count is 0 at 4 and 1 at 7.
  return static_cast<uint32_t>(
      std::count_if(Clean.begin(), Clean.begin() + Request - 1, [&](auto& command) { return command.Code == code; }));
}

// Table has static storage, so each call returns a view of the same array. The sweep depends on
// that when it compares an iterator from one call with end() from another.
std::span<const Exception> Exceptions() { return Table; }

std::string_view NameOf(Kind kind) {
  // Indexed by the enumerator's value, so the order must follow Kind and a new kind needs its name
  // here, or the lookup runs past the array. The sweep prints data() with %s, which works because
  // these are whole string literals.
  constexpr std::string_view names[] = {"refused",   "timed out", "cancelled", "cancelled unanswered",
                                        "cut short", "stale"};
  return names[static_cast<int>(kind)];
}

std::string_view NameOf(Broken broken) {
  // The order must follow Broken, for the same reason. The sweep appends the detail of the failure
  // directly to this text.
  constexpr std::string_view names[] = {"0 with other data than the clean run's",
                                        "a cancel answered otherwise",
                                        "left open or locked",
                                        "a change during RUN left begun",
                                        "a setting",
                                        "files changed",
                                        "a session left",
                                        "a request that no failure step sends",
                                        "the next request"};
  return names[static_cast<int>(broken)];
}

}  // namespace ztunit::test::sweep
