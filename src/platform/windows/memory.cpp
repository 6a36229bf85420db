#include "platform/memory.h"

#include <objbase.h>
#include <windows.h>

namespace ztunit::platform {

void* TaskMemoryAllocate(size_t size) { return CoTaskMemAlloc(size); }

void TaskMemoryFree(void* block) { CoTaskMemFree(block); }

MemoryLock::MemoryLock(const void* data, size_t size)
    : data_(data), size_(size), locked_(VirtualLock(const_cast<void*>(data), size)) {}

MemoryLock::~MemoryLock() {
  if (locked_) VirtualUnlock(const_cast<void*>(data_), size_);
}

}  // namespace ztunit::platform
