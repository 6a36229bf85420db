#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace ztunit::platform {

void* TaskMemoryAllocate(size_t size) { return std::malloc(size > 0 ? size : 1); }

void TaskMemoryFree(void* block) { std::free(block); }

MemoryLock::MemoryLock(const void* data, size_t size)
    : data_(data), size_(size), locked_(data && mlock(data, size) == 0) {}

MemoryLock::~MemoryLock() {
  if (locked_) munlock(data_, size_);
}

}  // namespace ztunit::platform
