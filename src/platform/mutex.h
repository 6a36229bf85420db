#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ztunit::platform {

constexpr uint32_t WaitForever = 0xFFFFFFFF;

// Security attributes without an access list, so that every user's processes can share what is created with them.
class ZTNullDaclSecurityAttributes {
 public:
  // The module's one object, which lives from load to unload.
  static const ZTNullDaclSecurityAttributes Instance;

  // The system's attributes record; null where the system has none.
  void* SecurityAttributesGet() const { return records_.get(); }

 private:
  struct Records;
  ZTNullDaclSecurityAttributes();
  ~ZTNullDaclSecurityAttributes();

  std::unique_ptr<Records> records_;
};

struct MutexCloser {
  void operator()(void* handle) const;
};
using NamedMutex = std::unique_ptr<void, MutexCloser>;

// Creates or opens the mutex of that name, open to all users and not yet owned; null on failure.
NamedMutex NamedMutexOpen(const std::string& name);

enum class MutexWaitResult { Acquired, Abandoned, Failed };

// An abandoned mutex, whose holder ended without releasing it, is owned after the wait like an acquired one.
MutexWaitResult MutexWait(void* handle, uint32_t timeoutMs);
bool MutexRelease(void* handle);

// Holds a mutex, whose handle it does not own, from `Lock` to the end of its scope. For one thread only.
class ZTMutexLock {
 public:
  explicit ZTMutexLock(void* handle) : handle_(handle) {}
  ~ZTMutexLock();
  ZTMutexLock(const ZTMutexLock&) = delete;
  ZTMutexLock& operator=(const ZTMutexLock&) = delete;

  // Whether this call acquired the mutex. An abandoned one is released again and counts as a failure, because what
  // it guards was left half done.
  bool Lock(uint32_t timeoutMs);
  bool Unlock();

 private:
  bool locked_ = false;
  void* handle_;
};

}  // namespace ztunit::platform
