// How the catalogue's lines are written. The arguments are temporaries, which last as long as their call.
#pragma once

#include <cstdlib>
#include <cstring>
#include <utility>

#include "support/calls/calls.h"
#include "support/test_system.h"

// The arguments follow the unit, and may name `rig`.
#define CALL(Name, ...)                                                                   \
  Call {                                                                                  \
    (#Name), [](Rig& rig) -> Result { return Name(rig.Unit __VA_OPT__(, ) __VA_ARGS__); } \
  }

// A step that prepares a call. Only its want of memory counts as a failure.
#define PREPARE(step)                                              \
  if ((step) == UNIT_E_OUT_OF_MEMORY) return UNIT_E_OUT_OF_MEMORY; \
  PreparationEnd(rig)

#define CALL_AFTER(step, Name, ...)                         \
  Call {                                                    \
    (#Name),                                                \
        [](Rig& rig) -> Result {                            \
          PREPARE(step);                                    \
          return Name(rig.Unit __VA_OPT__(, ) __VA_ARGS__); \
        },                                                  \
        true, true                                          \
  }

// A size query and then the read; the arguments name `size` and `buffer`. A `Size` counts `width` bytes.
#define COUNTED(Size, width, Name, ...)                                                                              \
  Call {                                                                                                             \
    (#Name), [](Rig& rig) {                                                                                          \
      return QueryAndRead<Size>(width, [&](Size* size, const Room& buffer) { return Name(rig.Unit, __VA_ARGS__); }); \
    }                                                                                                                \
  }
#define SIZED(Name, ...) COUNTED(uint32_t, 1, Name, __VA_ARGS__)

#define UNSERVED(Name)                                                 \
  Call {                                                               \
    (#Name), [](Rig& rig) { return WithZeros(Name, rig.Unit); }, false \
  }

namespace ztunit::test::calls {

// So many zeroed bytes for any kind of pointer, or a null pointer.
class Room {
 public:
  Room() = default;
  explicit Room(size_t size) : block_(std::calloc(size, 1)), size_(size) {}
  Room(Room&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)), size_(other.size_), digested_(other.digested_) {}
  ~Room() {
    if (block_ && digested_) BufferDigestAdd({static_cast<const uint8_t*>(block_), size_});
    std::free(block_);
  }

  // The host's own records, which may hold addresses, are left out of the digest.
  Room Undigested() && {
    digested_ = false;
    return std::move(*this);
  }

  template <class Item>
  operator Item*() const {
    return static_cast<Item*>(block_);
  }

 protected:
  void* block_ = nullptr;
  size_t size_ = 0;
  bool digested_ = true;
};

// Room for one of whatever the parameter points to.
class Out : Room {
 public:
  template <class Item>
  operator Item*() {
    size_ = sizeof(Item);
    return static_cast<Item*>(block_ = std::calloc(sizeof(Item), 1));
  }
};

// A pointer that receives task memory, which is freed.
class Freed {
 public:
  ~Freed() { HostFree(block_); }

  template <class Item>
  operator Item**() {
    return reinterpret_cast<Item**>(&block_);
  }

 private:
  void* block_ = nullptr;
};

inline Room Copy(ByteView bytes) {
  Room room(bytes.size());
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(room));
  return std::move(room).Undigested();
}

// One or more numbers or records of one type.
template <class Item, class... More>
Room Held(const Item& first, const More&... more) {
  const Item items[] = {first, more...};
  return Copy(RecordBytes(items));
}

// So many bytes of no meaning.
inline Room Data(size_t size) {
  Room room(size);
  for (size_t at = 0; at < size; ++at) static_cast<uint8_t*>(room)[at] = static_cast<uint8_t>(at + 1);
  return room;
}

template <class... Text>
Room Devices(Text... names) {
  return Held(ZtString{names}...);
}

// This host has no use for more, whatever the controller offers.
constexpr uint32_t ReadSizeMax = 0x30000;

template <class Size, class Read>
Result QueryAndRead(size_t width, Read read) {
  const Room size(sizeof(Size));
  ZT_TRY(read(size, Room()));
  const uint32_t count = *static_cast<Size*>(size);
  return count <= ReadSizeMax / width ? read(size, Room(count * width)) : UNIT_E_OUT_OF_MEMORY;
}

template <class... Parameters>
Result WithZeros(ZtResult (*operation)(ZtUnit*, Parameters...), ZtUnit* unit) {
  return operation(unit, Parameters{}...);
}

// What a reply of a module's own length needs.
constexpr size_t FrameRoom = 4224;

// What Furnish puts on the controller, for the calls that write the like or prove that they know it.
extern const ByteVector ProgramFile, ParameterFile, TraceFile, SfcTraceFile, MarkedFile, SecurityKey;
constexpr uint32_t ProgramSteps = 600;

using Calls = std::vector<Call>;
Calls ConnectionCalls();
Calls ControlCalls();
Calls DeviceCalls();
Calls FileCalls();
Calls NetworkCalls();
Calls ProgramCalls();
Calls SecurityCalls();
Calls TraceCalls();
Calls VFCalls();
Calls PairCalls();

}  // namespace ztunit::test::calls
