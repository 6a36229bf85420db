#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

namespace ztunit::platform {

// Task memory is what the host frees: with CoTaskMemFree on Windows, with free elsewhere. Null when none is left.
void* TaskMemoryAllocate(size_t size);
void TaskMemoryFree(void* block);

struct TaskMemoryDeleter {
  void operator()(void* block) const { TaskMemoryFree(block); }
};

// Owns an array in task memory until `release` hands it to the host.
template <class Element>
using TaskMemory = std::unique_ptr<Element[], TaskMemoryDeleter>;

// `count` zeroed elements, or null.
template <class Element>
TaskMemory<Element> TaskMemoryMake(size_t count) {
  if (count > PTRDIFF_MAX / sizeof(Element)) return nullptr;
  void* block = TaskMemoryAllocate(count * sizeof(Element));
  if (block) std::memset(block, 0, count * sizeof(Element));
  return TaskMemory<Element>(static_cast<Element*>(block));
}

// Keeps a buffer in physical memory while a board's driver works on it.
class MemoryLock {
 public:
  MemoryLock(const void* data, size_t size);
  ~MemoryLock();
  MemoryLock(const MemoryLock&) = delete;
  MemoryLock& operator=(const MemoryLock&) = delete;

  bool Locked() const { return locked_; }

 private:
  const void* data_;
  size_t size_;
  bool locked_;
};

}  // namespace ztunit::platform
