#ifndef ZTUNIT_PROXIES_H
#define ZTUNIT_PROXIES_H

typedef struct ZTCpuModuleProxy ZTCpuModuleProxy;
typedef struct ZTHeaderModuleProxy ZTHeaderModuleProxy;
typedef struct ZTPortModuleProxy ZTPortModuleProxy;

#endif
