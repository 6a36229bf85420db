// The main layer keeps sampling and status-latch traces in one type of file, and SFC traces in another.
#include "protocol/compat/traces.h"

#include "protocol/commands.h"
#include "protocol/compat/device_access.h"
#include "protocol/compat/registrations.h"
#include "protocol/compat/trace_image.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/file_update.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t SamplingKind = 0;
constexpr uint32_t LatchKind = 1;

constexpr Result KindCheck(uint32_t kind) { return kind <= LatchKind ? Success : UNIT_E_TRACE_MODE; }

// Unlike a program's, this padded name keeps the caller's case.
Result RegisteredFileLocate(MainUnit& unit, uint32_t type, uint32_t mode, uint32_t drive, const char* name,
                            LocatedFile& file) {
  if (!CarriesArguments(mode)) return Success;
  ZT_TRY(DriveCheck(drive));
  FileNameRecord record;
  ZT_TRY(FileNameParse(name, type, record));
  ZT_TRY(FileTypeCheck(type, record));
  file = {drive, PaddedFileNameMake(record)};
  return FileSearchCommand(unit, {drive, FileNameRecordFormat(record)}, file.Number);
}

// These commands find the file by its name and want 0 for its number.
Result TraceRegistCommand(MainUnit& unit, Command command, uint32_t mode, const LocatedFile& file) {
  return TraceRegistSend(unit, command, mode, {file.Drive, file.Name});
}

// The length of the header and the settings together.
Result SettingsEndRead(MainUnit& unit, FileHandle handle, uint32_t& end) {
  uint16_t headerLength = 0;
  uint16_t settingsLength = 0;
  ZT_TRY(FileFieldRead(unit, handle, 0, headerLength));
  ZT_TRY(FileFieldRead(unit, handle, headerLength, settingsLength));
  end = headerLength + settingsLength;
  return Success;
}

Result StatusValuesRead(MainUnit& unit, FileHandle handle, ByteSpan values) {
  uint32_t end = 0;
  ZT_TRY(SettingsEndRead(unit, handle, end));
  return FileReadCommand(unit, handle, end + TraceValuesOffset, values);
}

Result TraceDataReadBody(MainUnit& unit, uint32_t type, uint32_t drive, const char* name, uint32_t* size,
                         void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return WithOpenFile(unit, open_mode::Read, file, [&](FileHandle handle) {
    ZT_TRY(SettingsEndRead(unit, handle, *size));
    ZT_TRY(unit.RoomCheck(*size));
    return buffer != nullptr ? FileReadLoop(unit, handle, 0, BytesAt(buffer, *size)) : Success;
  });
}

// The drive and the name are checked before the image is looked at, as the compatible layer does.
Result TraceDataWriteBody(MainUnit& unit, uint32_t type, TraceFileSize sizeOf, uint32_t drive, const char* name,
                          int32_t size, const void* image) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  const ByteView data = BytesAt(image, std::max(size, 0));
  uint32_t fileSize = 0;
  ZT_TRY(sizeOf(unit, data, fileSize));
  if (data.size() > fileSize) return UNIT_E_SIZE;

  FileUpdate update(unit, file);
  ZT_TRY(update.StampKeep());
  ZT_TRY(update.OpenOrCreate(fileSize));
  ZT_TRY(update.Store(data));
  return update.CommitOrUndo();
}

// Runs a relay write as a single step of progress.
template <class Write>
Result RelayStep(MainUnit& unit, Write write) {
  {
    const ProgressPause quiet(unit, ProgressPause::ThenAsBefore);
    ZT_TRY(write());
  }
  unit.Status.Complete();
  return Success;
}

}  // namespace

Result MainUnit::TraceDataWrite(uint32_t drive, const char* name, int32_t size, const void* image) {
  return MainUnit::TraceDataWrite2(SamplingKind, drive, name, size, image);
}

Result MainUnit::TraceDataWrite2(uint32_t kind, uint32_t drive, const char* name, int32_t size, const void* image) {
  ZT_TRY(KindCheck(kind));
  return TraceDataWriteBody(*this, FILE_TYPE_VTD, kind == LatchKind ? LatchFileSize : SamplingFileSize, drive, name,
                            size, image);
}

Result MainUnit::TraceDataRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return TraceDataReadBody(*this, FILE_TYPE_VTD, drive, name, size, buffer);
}

Result MainUnit::TraceDataRead2(uint32_t kind, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  ZT_TRY(KindCheck(kind));
  return MainUnit::TraceDataRead(drive, name, size, buffer);
}

Result MainUnit::TraceRegist(uint32_t mode, uint32_t drive, const char* name) {
  return MainUnit::TraceRegist2(SamplingKind, mode, drive, name);
}

Result MainUnit::TraceRegist2(uint32_t kind, uint32_t mode, uint32_t drive, const char* name) {
  ZT_TRY(KindCheck(kind));
  LocatedFile file;
  ZT_TRY(RegisteredFileLocate(*this, FILE_TYPE_VTD, mode, drive, name, file));
  if (kind == LatchKind) return StatusLatchTraceRegistSend(mode, file);
  return TraceRegistCommand(*this, command::TraceRegist, mode, file);
}

Result MainUnit::StatusLatchTraceRegistSend(uint32_t mode, const LocatedFile& file) {
  return TraceRegistCommand(*this, command::StatusLatchTraceRegist2, mode, file);
}

Result MainUnit::TraceRun(uint32_t mode) {
  return RelayStep(*this, [&] { return TraceRelaysWrite(*this, SamplingRelays, mode); });
}

Result MainUnit::TraceTriggerON() {
  return RelayStep(*this, [&] { return BitDeviceSet(*this, SamplingRelays.Trigger, true); });
}

Result MainUnit::TraceStatusRead(TraceStatus* status) {
  LocatedFile registered;
  ZT_TRY(TraceTableRead(*this, work_table::SamplingTrace, *status, registered));
  FilePath file;
  ZT_TRY(PaddedFilePathMake(registered.Drive, registered.Name, file));
  uint16_t values[2] = {};
  ZT_TRY(WithOpenFile(*this, open_mode::Read, file,
                      [&](FileHandle handle) { return StatusValuesRead(*this, handle, RecordBytes(values)); }));
  status->Value1 = values[0];
  status->Value2 = values[1];
  Status.Complete();
  return Success;
}

Result MainUnit::TraceResultRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VTD, size, buffer);
}

Result MainUnit::TraceResultRead2(uint32_t kind, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  ZT_TRY(KindCheck(kind));
  return MainUnit::TraceResultRead(drive, name, size, buffer);
}

Result MainUnit::SfcTraceDataWrite(uint32_t drive, const char* name, int32_t size, const void* image) {
  return TraceDataWriteBody(*this, FILE_TYPE_VTR, SfcFileSize, drive, name, size, image);
}

Result MainUnit::SfcTraceDataRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return TraceDataReadBody(*this, FILE_TYPE_VTR, drive, name, size, buffer);
}

Result MainUnit::SfcTraceRegist(uint32_t mode, uint32_t drive, const char* name) {
  LocatedFile file;
  ZT_TRY(RegisteredFileLocate(*this, FILE_TYPE_VTR, mode, drive, name, file));
  return TraceRegistSend(*this, command::SfcTraceRegist, mode, file);
}

Result MainUnit::SfcTraceStatusRead(TraceStatus* status) {
  return TraceStateRead(*this, work_table::SfcTrace, TraceStateUnknown, *status);
}

}  // namespace ztunit
