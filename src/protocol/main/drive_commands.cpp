#include "protocol/main/drive_commands.h"

#include "protocol/keyword_modes.h"
#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {

Result DriveArrangeCommand(MainUnit& unit, uint32_t drive) {
  Request request(unit, command::DriveArrange2);
  request.Drive(drive).Zeros(7);
  return request.Exchange();
}

Result DriveFormatCommand(MainUnit& unit, uint32_t drive, uint8_t count, uint32_t kind) {
  Request request(unit, command::DriveFormat2);
  request.U16(drive).U8(count).U8(kind != 0 ? 0x80 : 0).U16(kind * 16).U16(kind * 256).U16(0);
  return request.Exchange();
}

Result DriveFormatCommand2(MainUnit& unit, uint32_t drive, uint16_t count) {
  Request request(unit, command::DriveFormat2);
  request.U16(drive).U16(count).Zeros(6);
  return request.Exchange();
}

Result DriveInformationCommand(MainUnit& unit, uint32_t drive, uint32_t& freeSize) {
  Request request(unit, command::DriveFreeSizeRead);
  ZT_TRY(request.Drive(drive).Exchange());
  return request.Reply().Read(freeSize);
}

Result DriveCapacityInformationGetCommand(MainUnit& unit, uint32_t drive, DriveCapacity& capacity) {
  Request request(unit, command::DriveCapacityRead);
  request.Fill(sizeof(Keyword), ' ').U16(drive);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(capacity);
}

Result DriveDataReadCommand(MainUnit& unit, uint32_t drive, uint32_t offset, ByteSpan data) {
  Request request(unit, command::DriveDataRead);
  request.U16(drive).U32(offset).U16(data.size());
  ZT_TRY(request.Exchange());
  return CountedCopy(request.Reply(), data.size(), data);
}

Result DriveDataWriteCommand(MainUnit& unit, uint32_t drive, uint32_t offset, ByteView data, uint16_t& taken) {
  Request request(unit, command::DriveDataWrite);
  request.U16(drive).U32(offset).U16(data.size()).Bytes(data);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(taken);
}

Result DriveAccessCommand(MainUnit& unit, DriveAccess phase, uint32_t drive) {
  Request request(unit, command::DriveAccess);
  request.Put(phase).U16(drive);
  return request.Exchange();
}

Result DriveCommand1803(MainUnit& unit, uint32_t targetDrive, uint32_t sourceDrive) {
  return Request(unit, command::DriveCopy).Drive(targetDrive).Drive(sourceDrive).Exchange();
}

Result DriveCommand1802(MainUnit& unit, uint32_t firstDrive, uint32_t secondDrive) {
  return Request(unit, command::Drive1802).Drive(firstDrive).Drive(secondDrive).Exchange();
}

Result DriveCommand1806(MainUnit& unit, uint16_t kind, uint16_t value, uint32_t field, uint8_t option,
                        uint32_t secondField) {
  Request request(unit, command::Drive1806);
  request.U16(kind).U16(value).U32(field);
  if (kind == 1 || kind == 3) request.U8(option).U8(0).U32(secondField);
  return request.Exchange();
}

Result DriveCommand1809(MainUnit& unit, uint32_t drive) {
  Request request(unit, command::Drive1809);
  request.Drive(drive).Zeros(8);
  return request.Exchange();
}

}  // namespace ztunit
