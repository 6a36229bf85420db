// The drive of a VRU1 station as it is written: a FAT12 volume of 128 KB with the two parameter files.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/file_stamp.h"

namespace ztunit {

// UNIT_E_SIZE unless files of these sizes fit the volume together.
Result ParameterDiskRoomCheck(uint64_t paramSize, uint64_t iparamSize);

// An empty IPARAM gets no directory entry.
Result ParameterDiskImageMake(ByteView param, ByteView iparam, FileStamp stamp, ByteVector& image);

}  // namespace ztunit
