#include "platform/mutex.h"

#include <windows.h>

namespace ztunit::platform {

struct ZTNullDaclSecurityAttributes::Records {
  SECURITY_ATTRIBUTES Attributes;  // first: its address is the one handed out
  SECURITY_DESCRIPTOR Descriptor;
};

const ZTNullDaclSecurityAttributes ZTNullDaclSecurityAttributes::Instance;

ZTNullDaclSecurityAttributes::ZTNullDaclSecurityAttributes() : records_(new (std::nothrow) Records{}) {
  if (!records_) return;
  InitializeSecurityDescriptor(&records_->Descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&records_->Descriptor, TRUE, nullptr, FALSE);
  records_->Attributes = {sizeof(SECURITY_ATTRIBUTES), &records_->Descriptor, TRUE};
}

ZTNullDaclSecurityAttributes::~ZTNullDaclSecurityAttributes() = default;

void MutexCloser::operator()(void* handle) const { CloseHandle(handle); }

NamedMutex NamedMutexOpen(const std::string& name) {
  auto* attributes = static_cast<SECURITY_ATTRIBUTES*>(ZTNullDaclSecurityAttributes::Instance.SecurityAttributesGet());
  return NamedMutex(CreateMutexA(attributes, FALSE, name.c_str()));
}

MutexWaitResult MutexWait(void* handle, uint32_t timeoutMs) {
  switch (WaitForSingleObject(handle, timeoutMs)) {
    case WAIT_OBJECT_0:
      return MutexWaitResult::Acquired;
    case WAIT_ABANDONED:
      return MutexWaitResult::Abandoned;
    default:
      return MutexWaitResult::Failed;
  }
}

bool MutexRelease(void* handle) { return ReleaseMutex(handle); }

}  // namespace ztunit::platform
