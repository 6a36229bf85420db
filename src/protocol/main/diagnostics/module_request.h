#pragma once

#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {

// What the header tells a network module about the request.
enum class ModuleHeader : uint8_t { Diagnosis = 1, CableTest = 2, IpTest = 4 };

// A request that an XnetK or CCIEF module answers itself.
class ModuleRequest : public Request {
 public:
  ModuleRequest(MainUnit& unit, Command command, ModuleHeader header = ModuleHeader::Diagnosis)
      : Request(unit, command), unit_(unit), header_(header) {}

  Result Exchange();

  // Exchanges the request for an answer of the module's own length. The view lasts until the next request.
  Result Fetch(ByteView& answer);
  Result Fetch(uint32_t* length, void* data);

 private:
  MainUnit& unit_;
  const ModuleHeader header_;
};

}  // namespace ztunit
