#include "fuzz/adversary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "standins/port/frames.h"

namespace ztunit::fuzz {
namespace {

// No call of the catalogue needs a tenth of this, but a controller may serve a huge file or take one byte at a time. So
// a call that asks for something new each time only has its line cut, and one that keeps asking the same is a hang.
constexpr uint32_t RequestBudget = 1500;

// Lets the operations that poll come to their time-outs.
constexpr uint32_t ReplyMilliseconds = 100;

size_t HashOf(ByteView bytes) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void BytesChange(const Step& lie, ByteVector& bytes) {
  if (lie.What() == Action::Resize) {
    const size_t cut = bytes.size() - std::min<size_t>(lie.Position, bytes.size());
    return bytes.resize(lie.Flags & Step::FromEnd ? cut : lie.Position % ReplySizeMax, lie.Value);
  }
  if (bytes.empty()) return;

  const size_t distance = lie.Position % bytes.size();
  const ByteSpan rest = ByteSpan(bytes).subspan(lie.Flags & Step::FromEnd ? bytes.size() - 1 - distance : distance);
  const auto put = [&](uint32_t value, size_t width) {
    std::copy_n(RecordBytes(value).begin(), std::min(width, rest.size()), rest.begin());
  };
  switch (lie.What()) {
    case Action::Put8:
      return put(lie.Value, 1);
    case Action::Put32:
      return put(lie.Value, 4);
    case Action::Add16:
      return put(standin::Fields(rest).U16() + lie.Value, 2);
    case Action::Fill:
      return std::fill(rest.begin(), rest.end(), lie.Value);
    default:
      return put(lie.Value, 2);
  }
}

// The change goes between the marks of a DLE frame, which gets its doubling and its sum anew.
void SealedChange(const Step& lie, const standin::Link& link, ByteVector& frame) {
  ByteVector body = frame;
  if (!link.HasFooter() || standin::DleUnwrap(body, link.Doubles()) != nullptr) return BytesChange(lie, frame);
  body.erase(body.begin(), body.begin() + 2);
  BytesChange(lie, body);
  frame = standin::DleWrap(body, link.Doubles());
}

}  // namespace

Adversary::Adversary(test::Rig& rig, std::span<const Step> lies, bool verbose) : rig_(rig), verbose_(verbose) {
  for (const Step& lie : lies) lies_.push_back({lie});
  rig.Station().Mutate = [this](const auto& command, auto& answer) { AnswerChange(command, answer); };
  rig.Port().Tamper = [this](ByteVector& frame) { FrameChange(frame); };
}

Adversary::~Adversary() {
  rig_.Station().Mutate = nullptr;
  rig_.Port().Tamper = nullptr;
}

void Adversary::AnswerChange(const standin::Command& command, standin::Answer& answer) {
  for (Lie& lie : lies_) {
    if (lie.Flags & Step::InFrame) continue;
    if (!IsDue(lie) && !(lie.Flags & Step::Lasting && lie.Code == command.Code)) continue;
    lie.Code = command.Code;
    if (lie.What() == Action::EndCode) {
      answer.EndCode = static_cast<uint16_t>(lie.Value);
    } else {
      answer.EndCode = 0;
      BytesChange(lie, answer.Data);
    }
  }
  command_ = HashOf(command.Data) + command.Code;
  if (verbose_) {
    std::printf("  %.100s\n    -> %04x, %zu bytes: %.100s\n", command.Text().c_str(), answer.EndCode,
                answer.Data.size(), standin::ToHex(answer.Data).c_str());
  }
}

void Adversary::FrameChange(ByteVector& frame) {
  for (const Lie& lie : lies_) {
    if (!(lie.Flags & Step::InFrame) || !IsDue(lie)) continue;
    if (lie.Flags & Step::Unsealed) {
      BytesChange(lie, frame);
    } else {
      SealedChange(lie, rig_.Station().Serves, frame);
    }
    if (verbose_) std::printf("    => %zu bytes: %.200s\n", frame.size(), standin::ToHex(frame).c_str());
  }
  ++replies_;
  rig_.Clock.Advance(ReplyMilliseconds);
  ProgressCheck(rig_.Port().LastSent());
}

void Adversary::ProgressCheck(ByteView request) {
  const size_t hash = std::exchange(command_, {}).value_or(HashOf(request));
  if (!requests_.insert(hash).second && ++repeats_ > RequestBudget) {
    std::fprintf(stderr, "A hang: the call repeats %.200s\n", standin::ToHex(request).c_str());
    std::abort();
  }
  if (requests_.size() == RequestBudget) {
    for (const char* entry : {"DataSend", "BroadCastDataSend"})
      rig_.Port().Calls.FailAlways(entry, UNIT_E_LINE_CONNECTION);
  }
}

}  // namespace ztunit::fuzz
