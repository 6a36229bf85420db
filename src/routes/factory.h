// What each medium's part of the route tree needs: the operation sets, and the macro that exports a route.
#pragma once

#include <new>

#include "routes/sets/general_controller.h"
#include "routes/sets/motion.h"
#include "routes/sets/tfu1.h"
#include "routes/sets/tn.h"
#include "routes/sets/v0k.h"
#include "routes/sets/vnhk.h"
#include "routes/sets/vnkr.h"
#include "routes/sets/vnz.h"
#include "routes/sets/vru1.h"
#include "routes/sets/w.h"

// Defines the factory of the class ztunit::ZTCommunicationUNIT<Route>.
#define ZT_FACTORY(Route)                                                                                         \
  ZtUnit* CommunicationUNIT##Route(ZTCpuModuleProxy* cpu, ZTHeaderModuleProxy* header, ZTPortModuleProxy* port) { \
    return new (std::nothrow) ztunit::ZTCommunicationUNIT##Route(ztunit::Proxies{cpu, header, port});             \
  }
