// The model read and the access code in connect frames, for the connect link and the plain link's second generation.
#pragma once

#include "protocol/model_read.h"

namespace ztunit {

// Finishes and exchanges a request in one link's way.
using RequestExchange = Result (*)(CompatUnit& unit, Request& request);

// For the connected station, which the caller addresses.
Result RelayedAccessHandshake(CompatUnit& unit, RequestExchange exchange);

// Checks the station number and keeps the record, without the fields that only other links use, and its time-out.
Result RelayedParameterTake(CompatUnit& unit, const OpenParameter& parameter);

}  // namespace ztunit
