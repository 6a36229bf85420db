#include "platform/mutex.h"

namespace ztunit::platform {

ZTMutexLock::~ZTMutexLock() {
  if (locked_) Unlock();
}

bool ZTMutexLock::Lock(uint32_t timeoutMs) {
  if (locked_) return false;
  const MutexWaitResult result = MutexWait(handle_, timeoutMs);
  if (result == MutexWaitResult::Abandoned) MutexRelease(handle_);
  locked_ = result == MutexWaitResult::Acquired;
  return locked_;
}

bool ZTMutexLock::Unlock() {
  locked_ = false;
  return MutexRelease(handle_);
}

}  // namespace ztunit::platform
