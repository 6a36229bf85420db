#pragma once

#include <span>
#include <unordered_set>

#include "fuzz/input.h"
#include "support/rig.h"

namespace ztunit::fuzz {

// Tells its lies in the station's replies for as long as it exists, which is one call, and ends the process when that
// call goes round in circles.
class Adversary {
 public:
  Adversary(test::Rig& rig, std::span<const Step> lies, bool verbose);
  ~Adversary();
  Adversary(const Adversary&) = delete;
  Adversary& operator=(const Adversary&) = delete;

 private:
  struct Lie : Step {
    std::optional<uint16_t> Code;  // of the command that it was first told to
  };

  bool IsDue(const Step& lie) const { return lie.Flags & Step::Always ? lie.Reply <= replies_ : lie.Reply == replies_; }
  void AnswerChange(const standin::Command& command, standin::Answer& answer);
  void FrameChange(ByteVector& frame);
  void ProgressCheck(ByteView request);

  test::Rig& rig_;
  std::vector<Lie> lies_;
  const bool verbose_;
  uint32_t replies_ = 0;
  uint32_t repeats_ = 0;
  std::optional<size_t> command_;  // the hash of the one that is being answered
  std::unordered_set<size_t> requests_;
};

}  // namespace ztunit::fuzz
