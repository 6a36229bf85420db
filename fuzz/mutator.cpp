// Changes an input by whole steps, with the positions and values that most often matter.
#include <algorithm>
#include <bit>
#include <random>

#include "fuzz/input.h"
#include "protocol/end_codes.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t sizeMax);

namespace ztunit::fuzz {
namespace {

constexpr uint32_t Edges[] = {0,      1,      2,      0x7F,    0x80,       0xFF,       0x100,      0x7FFF,
                              0x8000, 0xFFFE, 0xFFFF, 0x10000, 0x3FFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

using enum EndCode;
constexpr EndCode EndCodes[] = {CommandUnknown,
                                SubCommandUnknown,
                                HandshakeRequired,
                                CompatFileAbsent,
                                FileLocked,
                                FileExists,
                                DriveFragmented,
                                RequestDataInvalid,
                                ParameterAbsent,
                                ProgramTooLong,
                                RemotePasswordLocked,
                                ConfirmationRequired,
                                FileAbsent,
                                DriveFull,
                                NameTaken,
                                FileInUse,
                                UnitChangeHeld,
                                Busy,
                                BusyLonger,
                                SecurityKeyRequired,
                                BlockPasswordSet,
                                RelayPasswordLocked,
                                RelayPasswordRefused,
                                NetworkPasswordLocked,
                                NetworkPasswordRefused,
                                StationOrderUnknown};

using Place = std::vector<Step>::iterator;

Place NextCall(std::vector<Step>& steps, Place from) {
  return std::ranges::find(from, steps.end(), Action::Call, &Step::What);
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  uint32_t Below(size_t limit) { return random_() % limit; }

  void Change(Input& input) {
    std::vector<Step>& steps = input.Steps;
    Shorten(steps);
    const auto anyPlace = steps.begin() + Below(steps.size() + 1);
    const uint32_t choice = Below(16);
    if (choice < 3) {
      uint8_t& field = RecordBytes(input.Start)[Below(sizeof(Setup))];
      field = Below(2) ? field ^ 1 << Below(8) : Below(256);
    } else if (choice == 3) {
      CallChange(steps, anyPlace);
    } else if (choice == 4) {
      steps.insert(anyPlace, Lie());
    } else if (choice > 9 || anyPlace == steps.end()) {
      steps.push_back(Lie());
    } else if (choice < 7) {
      steps.erase(anyPlace);
    } else if (choice == 7) {
      // A second lie about the same reply: a count, and the bytes that make it good.
      Step lie = Lie();
      lie.Reply = anyPlace->Reply;
      steps.insert(anyPlace + Below(2), lie);
    } else {
      Below(2) ? anyPlace->Value = Value() : anyPlace->Position = Small(13);
    }
  }

 private:
  // Long inputs are slow, and a change to them seldom meets the call that made them new.
  void Shorten(std::vector<Step>& steps) {
    constexpr ptrdiff_t CallsMax = 2;
    while (std::ranges::count(steps, Action::Call, &Step::What) > CallsMax) {
      const auto call = NextCall(steps, steps.begin() + Below(steps.size()));
      if (call != steps.end()) steps.erase(call, NextCall(steps, call + 1));
    }
  }

  // A lie that upsets one operation is worth telling to the others.
  void CallChange(std::vector<Step>& steps, Place place) {
    const Step call{.Position = static_cast<uint16_t>(random_())};
    const auto next = NextCall(steps, place);
    if (next != steps.end() && Below(3) != 0) {
      *next = call;
    } else {
      steps.insert(place, call);
    }
  }

  // Every magnitude below 2 to the `bits` is as likely as any other.
  uint32_t Small(uint32_t bits) { return Below(2u << Below(bits)); }

  uint32_t Value() {
    const uint32_t choice = Below(8);
    if (choice < 3) return Edges[Below(std::size(Edges))];
    return choice < 6 ? Small(16) : choice == 6 ? 0 - Small(8) : std::rotl<uint32_t>(random_(), Below(32));
  }

  Step Lie() {
    Step lie;
    lie.Flags = Below(5) == 0 ? static_cast<uint8_t>(Action::EndCode) : 1 + Below(Step::ActionBits);
    if (Below(5) == 0) lie.Flags |= Step::FromEnd;
    if (Below(3) == 0) lie.Flags |= Below(2) ? Step::Lasting : Step::Always;
    if (Below(6) == 0) lie.Flags |= Below(3) ? Step::InFrame : Step::InFrame | Step::Unsealed;
    lie.Reply = Small(5);
    lie.Position = Below(8) == 0 ? Small(13) : Small(6);
    if (lie.What() == Action::Resize && Below(2)) lie.Position = Below(ReplySizeMax);
    const bool known = lie.What() == Action::EndCode && Below(4) != 0;
    lie.Value = known ? static_cast<uint16_t>(EndCodes[Below(std::size(EndCodes))]) : Value();
    return lie;
  }

  std::minstd_rand random_;
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t sizeMax, unsigned seed) {
  Mutator mutator(seed);
  // The library's own changes know which constants the module compares with.
  if (mutator.Below(8) == 0) return LLVMFuzzerMutate(data, size, sizeMax);

  Input input = Input::Of({data, size});
  mutator.Change(input);
  const ByteVector bytes = input.Bytes();
  return std::copy_n(bytes.begin(), std::min(bytes.size(), sizeMax), data) - data;
}

}  // namespace ztunit::fuzz
