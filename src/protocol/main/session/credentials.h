#pragma once

#include "protocol/request.h"
#include "protocol/units.h"

namespace ztunit {

enum class Credential { User = 1, Password = 2, Both = User | Password };

// Ends a request with the unit's login texts, as far as the route has them and they are set. A failure is answered by
// the request's Exchange.
void LoginInformationMake(MainUnit& unit, Request& request, Credential wanted);

}  // namespace ztunit
