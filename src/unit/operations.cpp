#include "unit/operations.h"

ZtUnit::~ZtUnit() = default;

#define ZT_OPERATION(Name, count) \
  ZtResult ZtUnit::Name(ZT_PARAMETER_TYPES(decltype(::Name), count)) { return UNIT_E_NOT_SUPPORTED; }
#include "unit/operations.def"
