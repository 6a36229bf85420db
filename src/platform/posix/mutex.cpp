#include "platform/mutex.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>
#include <map>
#include <mutex>

namespace ztunit::platform {
namespace {

// A named mutex of the development builds is shared within the process only. Like that of Windows it is recursive,
// notices that its holder has ended, and lives until its last handle is closed.
struct SharedMutex {
  SharedMutex() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&Mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
  }
  ~SharedMutex() { pthread_mutex_destroy(&Mutex); }

  pthread_mutex_t Mutex;
};

using Handle = std::shared_ptr<SharedMutex>;

pthread_mutex_t* MutexOf(void* handle) { return &(*static_cast<Handle*>(handle))->Mutex; }

int TimedLock(pthread_mutex_t* mutex, uint32_t timeoutMs) {
  constexpr long NanosecondsPerSecond = 1'000'000'000;
  timespec deadline{};
  timespec_get(&deadline, TIME_UTC);
  deadline.tv_nsec += timeoutMs % 1000 * (NanosecondsPerSecond / 1000);
  deadline.tv_sec += timeoutMs / 1000 + deadline.tv_nsec / NanosecondsPerSecond;
  deadline.tv_nsec %= NanosecondsPerSecond;
  return pthread_mutex_timedlock(mutex, &deadline);
}

}  // namespace

struct ZTNullDaclSecurityAttributes::Records {};

const ZTNullDaclSecurityAttributes ZTNullDaclSecurityAttributes::Instance;

ZTNullDaclSecurityAttributes::ZTNullDaclSecurityAttributes() = default;
ZTNullDaclSecurityAttributes::~ZTNullDaclSecurityAttributes() = default;

void MutexCloser::operator()(void* handle) const { delete static_cast<Handle*>(handle); }

NamedMutex NamedMutexOpen(const std::string& name) {
  static std::mutex namesGuard;
  static std::map<std::string, std::weak_ptr<SharedMutex>> names;
  const std::lock_guard guard(namesGuard);
  Handle mutex = names[name].lock();
  if (!mutex) names[name] = mutex = std::make_shared<SharedMutex>();
  return NamedMutex(new Handle(mutex));
}

MutexWaitResult MutexWait(void* handle, uint32_t timeoutMs) {
  if (!handle) return MutexWaitResult::Failed;
  pthread_mutex_t* mutex = MutexOf(handle);
  const int error = timeoutMs == WaitForever ? pthread_mutex_lock(mutex) : TimedLock(mutex, timeoutMs);
  if (error == EOWNERDEAD && pthread_mutex_consistent(mutex) == 0) return MutexWaitResult::Abandoned;
  return error == 0 ? MutexWaitResult::Acquired : MutexWaitResult::Failed;
}

bool MutexRelease(void* handle) { return handle && pthread_mutex_unlock(MutexOf(handle)) == 0; }

}  // namespace ztunit::platform
