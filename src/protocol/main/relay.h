// Passing a host's data block to a motion or general controller. In all of these a length of 0 skips its half of the
// exchange, and `replyLength` is the room, and then the size of the reply's data.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result MotionDataSendReceiveCommand(MainUnit& unit, int32_t length, const void* data, int32_t* replyLength,
                                    void* reply);

// The request type takes the place of the command. The second form also puts the application type into the header.
Result GeneralControllerDataSendReceiveBody(MainUnit& unit, int32_t length, const void* data, int32_t* replyLength,
                                            void* reply);
Result GeneralControllerDataSendReceive2Body(MainUnit& unit, int32_t length, const void* data, int32_t* replyLength,
                                             void* reply);

Result ApplicationTypeSet(MainUnit& unit, uint32_t type, uint32_t subType);

// Runs one of the bodies, and once more after releasing the remote password if the station has locked it.
Result RelayWithPasswordRecovery(MainUnit& unit, decltype(GeneralControllerDataSendReceiveBody)& body,
                                 uint8_t& sequence, int32_t length, const void* data, int32_t* replyLength,
                                 void* reply);

}  // namespace ztunit
