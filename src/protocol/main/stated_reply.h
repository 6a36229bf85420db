#pragma once

#include "protocol/request.h"
#include "protocol/units.h"

namespace ztunit {

// The data of a reply that has no count of its own: as much as the frame's length word leaves behind the headers.
Result StatedReplyData(MainUnit& unit, const Request& request, ByteView& data);

}  // namespace ztunit
