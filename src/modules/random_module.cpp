#include "modules/random_module.h"

#include "modules/registry_keys.h"
#include "platform/registry.h"

namespace ztunit {

Result RandomModule::WrapperRandomLoad() {
  std::string installPath;
  ZT_TRY(platform::RegistryTextRead(CurrentVersionKey, "InstallPath", installPath));
  keyTableNoEntry_ = nullptr;
  initVectorEntry_ = nullptr;
  library_.reset(platform::LibraryLoad(installPath + R"(Communication\WrapperRandom.dll)"));
  return library_ ? Success : UNIT_E_LOAD_FAILED;
}

Result RandomModule::GetAESCodeKeyTableNo(uint32_t lowest, uint32_t highest, uint8_t& number) {
  ZT_TRY(Bind("GetAESCodeKeyTableNo", keyTableNoEntry_));
  number = static_cast<uint8_t>(reinterpret_cast<uint32_t (*)(uint32_t, uint32_t)>(keyTableNoEntry_)(lowest, highest));
  return Success;
}

Result RandomModule::GetAESInitVector(uint32_t dwordCount, uint8_t* vector) {
  ZT_TRY(Bind("GetAESInitVector", initVectorEntry_));
  return reinterpret_cast<Result (*)(uint32_t, uint8_t*)>(initVectorEntry_)(dwordCount, vector);
}

Result RandomModule::Bind(const char* name, void*& entry) {
  if (!library_) ZT_TRY(WrapperRandomLoad());
  if (entry == nullptr) entry = platform::LibraryEntry(library_.get(), name);
  return entry != nullptr ? Success : UNIT_E_ENTRY_MISSING;
}

}  // namespace ztunit
