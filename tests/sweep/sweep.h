// The failure sweep: each request of each call of the catalogue fails in turn, on each family of routes, and what
// must hold after every failure is checked.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "standins/controller/command.h"

namespace ztunit::test::sweep {

enum class Kind { Refused, TimedOut, Cancelled, CancelledUnanswered, CutShort, Stale };

// What a cell broke.
enum class Broken {
  Result,    // 0 with other data than the clean run's
  Cancel,    // a cancel answered with another failure
  Open,      // a file left open or locked
  Changing,  // a change during RUN left begun
  Begun,     // a setting begun and not ended, or ended where nothing shows it was begun
  Files,     // a file changed or created
  Session,   // a login or key authentication left
  Unsent,    // a request that the clean run does not send, and no failure step either
  Next,      // the next request fails, or goes elsewhere or with another time-out
};

struct Cell {
  std::string_view Operation;
  std::string_view Route;
  bool Prepared;     // the failed request is one of the preparation that some calls make with other operations
  uint32_t Request;  // the failed one, from 1
  Kind Failure;
  std::span<const standin::Command> Clean;  // what the clean run sent
  Result Answer;
  // The requests of the clean run that first and last changed the files, and whether the cell left them as it did.
  uint32_t FirstChange, Committed;
  bool FilesAsClean, FilesAsPrepared, FilesCreatedOrRemoved, Redated;

  const standin::Command& Failed() const { return Clean[Request - 1]; }
  // Whether the controller carried out the failed request: its reply came too late, or damaged.
  bool CarriedOut() const { return Failure == Kind::Cancelled || Failure == Kind::CutShort || Failure == Kind::Stale; }
  // Whether a request with this code comes before the failed one, or is the failed one and was carried out.
  bool Passed(uint16_t code) const;
  uint32_t Before(uint16_t code) const;  // how many requests with this code come before the failed one
  uint32_t Count(uint16_t code) const;   // and in the whole clean run
};

// A class of cells that the failure steps leave as they are on purpose.
struct Exception {
  std::string_view Reason;
  Broken What;
  bool (*Covers)(const Cell& cell);
};

std::span<const Exception> Exceptions();

std::string_view NameOf(Kind kind);
std::string_view NameOf(Broken broken);

}  // namespace ztunit::test::sweep
