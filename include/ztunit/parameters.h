/* The files that go with a program: parameters, device comments and initial device values.
 * A read stores the byte count in `size`; with a null buffer it does nothing else. */
#ifndef ZTUNIT_PARAMETERS_H
#define ZTUNIT_PARAMETERS_H

#include "ztunit/types.h"

/* Read and write "PARAM.VPA"; `flag` must be 0. A write also activates the parameters. Both hand the file's device
 * settings to the CPU module, so that its device ranges follow the controller's. */
ZT_API ZtResult ParameterRead(ZtUnit* unit, uint32_t drive, uint32_t flag, uint32_t* size, void* buffer);
ZT_API ZtResult ParameterWrite(ZtUnit* unit, uint32_t drive, uint32_t flag, int32_t size, const void* data);

/* The same for a parameter file of any name. Only "PARAM" reaches the CPU module. */
ZT_API ZtResult ParameterRead2(ZtUnit* unit, uint32_t drive, const char* name, uint32_t flag, uint32_t* size,
                               void* buffer);
ZT_API ZtResult ParameterWrite2(ZtUnit* unit, uint32_t drive, const char* name, uint32_t flag, int32_t size,
                                const void* data);

/* Reads the block of "PARAM.VPA" that has the given identifier. */
ZT_API ZtResult ParameterBlockRead(ZtUnit* unit, uint32_t drive, uint32_t block, uint32_t* size, void* buffer);

/* FileRead and FileWrite of a comment file ("VCD"). */
ZT_API ZtResult DeviceCommentRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult DeviceCommentWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data);

/* FileRead and FileWrite of a file of initial values ("VDI"). */
ZT_API ZtResult DeviceInitialRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult DeviceInitialWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data);

/* No route serves these. */
ZT_API ZtResult ParameterInformationRead(ZtUnit* unit, uintptr_t);
ZT_API ZtResult ParameterAddressRead(ZtUnit* unit, uintptr_t);

#endif
