// The main layer's drive commands, one request each.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/drives.h"

namespace ztunit {

// The bracket around erasing or writing a ROM drive.
enum class DriveAccess : uint16_t { Begin = 0, End = 1 };

Result DriveArrangeCommand(MainUnit& unit, uint32_t drive);
Result DriveFormatCommand(MainUnit& unit, uint32_t drive, uint8_t count, uint32_t kind);  // kind 0, 2 or 4
Result DriveFormatCommand2(MainUnit& unit, uint32_t drive, uint16_t count);
Result DriveInformationCommand(MainUnit& unit, uint32_t drive, uint32_t& freeSize);
Result DriveCapacityInformationGetCommand(MainUnit& unit, uint32_t drive, DriveCapacity& capacity);
Result DriveDataReadCommand(MainUnit& unit, uint32_t drive, uint32_t offset, ByteSpan data);
Result DriveDataWriteCommand(MainUnit& unit, uint32_t drive, uint32_t offset, ByteView data, uint16_t& taken);
Result DriveAccessCommand(MainUnit& unit, DriveAccess phase, uint32_t drive);

// Copies a whole drive.
Result DriveCommand1803(MainUnit& unit, uint32_t targetDrive, uint32_t sourceDrive);

// Commands of the protocol that no operation sends.
Result DriveCommand1802(MainUnit& unit, uint32_t firstDrive, uint32_t secondDrive);
Result DriveCommand1806(MainUnit& unit, uint16_t kind, uint16_t value, uint32_t field, uint8_t option,
                        uint32_t secondField);
Result DriveCommand1809(MainUnit& unit, uint32_t drive);

}  // namespace ztunit
