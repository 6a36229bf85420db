#pragma once

#include <cstdint>

namespace ztunit {

// How much each of the limits that depend on the frame's free space has given up to a trailer or footer.
struct FrameReserve {
  uint32_t Bytes = 0;
  uint32_t Words = 0;
  uint32_t RandomPoints = 0;
  uint32_t Dwords = 0;
  uint32_t FileInfos = 0;
  uint32_t ProgramInfos = 0;
};

// The most that one request carries. Operations divide and step by these, so none is ever below 1.
class RequestLimits {
 public:
  uint32_t ByteCountMax = 960;
  uint32_t ByteCountMax2 = 960;  // of a clear request
  uint32_t WordCountMax = 480;
  uint32_t RandomPointMax = 96;
  uint32_t DwordCountMax = 240;       // program steps
  uint32_t FileListCountMax = 36;     // 24-byte entries
  uint32_t FileInfoCountMax = 16;     // 56-byte entries
  uint32_t ProgramInfoCountMax = 87;  // 22-byte entries

  // The main layer's limits for a target behind another station.
  void OtherStationSet();

  // Keeps this much room free in every frame: takes what is missing from the limits and gives back what is no longer
  // wanted, such as a session's room when the session is dropped. A unit has one kind of room: the session trailer's
  // or, on the VF routes, which take none, the access footer's.
  void Reserve(const FrameReserve& wanted);

  // These limits with all their room given back.
  RequestLimits Unreserved() const;

  // The controller's record allows no more than `bound`, which is what it leaves of these limits with no room taken.
  // It tells what a request may carry, so the room that could not be given back without passing it stays taken.
  void ControllerBound(const RequestLimits& bound);

 private:
  FrameReserve reserved_;
  FrameReserve kept_;  // the least room that stays taken
};

}  // namespace ztunit
