#pragma once

#include "base/result.h"
#include "platform/library.h"

namespace ztunit {

// The random-number module of the encrypted session, loaded from the installation folder on first use.
class RandomModule {
 public:
  // A failure to read the installation path is answered with the registry's own code.
  Result WrapperRandomLoad();

  Result GetAESCodeKeyTableNo(uint32_t lowest, uint32_t highest, uint8_t& number);
  Result GetAESInitVector(uint32_t dwordCount, uint8_t* vector);

 private:
  Result Bind(const char* name, void*& entry);

  platform::Library library_;
  void* keyTableNoEntry_ = nullptr;
  void* initVectorEntry_ = nullptr;
};

}  // namespace ztunit
