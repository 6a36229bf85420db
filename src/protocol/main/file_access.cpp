#include "protocol/main/file_access.h"

#include "base/allocation.h"
#include "protocol/compat/device_access.h"
#include "protocol/end_codes.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

using OpenCommand = Result (*)(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle);
using SizeCommand = Result (*)(MainUnit& unit, const FilePath& file, uint32_t size);

// Leaves the mode of the last try in `mode`.
Result OpenWithRetry(MainUnit& unit, OpenCommand open, uint16_t& mode, const FilePath& file, FileHandle& handle) {
  const Result result = open(unit, mode, file, handle);
  if (!EndCodeMatch(result, EndCode::FileInUse)) return result;
  mode |= open_mode::Retry;
  return open(unit, mode, file, handle);
}

Result RetryArranged(MainUnit& unit, SizeCommand send, const FilePath& file, uint32_t size) {
  const Result result = send(unit, file, size);
  if (!EndCodeMatch(result, EndCode::DriveFragmented)) return result;
  ZT_TRY(DriveArrangeCommand(unit, file.Drive));
  return send(unit, file, size);
}

Result ResizeArranged(MainUnit& unit, const FilePath& file, uint32_t size) {
  return RetryArranged(unit, FileCommand182C, file, size);
}

Result GrowWith(MainUnit& unit, SizeCommand resize, const FilePath& file, uint32_t wanted,
                std::optional<FileInformation>& entry) {
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  entry = information;
  return wanted <= information.Size ? Success : resize(unit, file, wanted);
}

Result FileReadInto(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t& size, ByteVector& data) {
  // An empty vector has no address, which would make this a size query.
  ZT_TRY(Allocate(data, std::max<uint32_t>(size, 1)));
  const Restore room(unit.ReadRoom, size);
  return unit.FileRead(drive, name, type, &size, data.data());
}

}  // namespace

Result FileLocate(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, FilePath& path, LocatedFile& file) {
  ZT_TRY(FileOpenSequence(drive, name, type, path));
  file.Drive = drive;
  ZT_TRY(FileNameCheck(path.Text.c_str(), nullptr, file.Name));
  return FileSearchCommand(unit, path, file.Number);
}

Result FileInformationSearch(MainUnit& unit, const FilePath& file, FileInformation& information) {
  uint16_t number = 0;
  ZT_TRY(FileSearchCommand(unit, file, number));
  return FileInformationReadCommand(unit, file, number, information);
}

Result FileOpenWithRetry(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle) {
  return OpenWithRetry(unit, FileOpenCommand, mode, file, handle);
}

Result FileOpenSafe(MainUnit& unit, uint16_t mode, const FilePath& file, FileHandle& handle) {
  const Result result = OpenWithRetry(unit, FileOpenCommand, mode, file, handle);
  if (unit.Files.NewBlockPasswordRetryReadFlag != 1 || !EndCodeMatch(result, EndCode::BlockPasswordSet)) return result;
  ZT_TRY(OpenWithRetry(unit, FileOpenCommand2, mode, file, handle));
  unit.Files.SecondFormOpen = true;
  return Success;
}

Result MainUnit::FileCloseSafe(FileHandle handle, uint16_t mode) {
  const CancelPause pause(*this);
  return FileCloseCommand(*this, handle, mode);
}

Result MainUnit::FileDeleteSafe(const FilePath& file) {
  const CancelPause pause(*this);
  return FileDeleteCommand(*this, file);
}

Result FileCloseAfter(MainUnit& unit, FileHandle handle, Result step) {
  return FirstFailure(step, unit.FileCloseSafe(handle));
}

Result FileReadLoop(MainUnit& unit, FileHandle handle, uint32_t offset, ByteSpan data) {
  return Transfer(unit, data.size(), unit.Limits.ByteCountMax,
                  [&](Piece piece) { return FileReadCommand(unit, handle, offset + piece.Offset, piece.Of(data)); });
}

Result FileWriteLoop(MainUnit& unit, FileHandle handle, uint32_t offset, ByteView data) {
  return TransferAsTaken(unit, data.size(), unit.Limits.ByteCountMax, [&](Piece piece, uint16_t& taken) {
    return FileWriteCommand(unit, handle, offset + piece.Offset, piece.Of(data), taken);
  });
}

Result Command1833Loop(MainUnit& unit, FileHandle handle, uint32_t start, ByteView data, uint32_t bitCount) {
  const uint32_t limit = unit.Limits.ByteCountMax;
  uint32_t bitsSent = 0;
  return TransferAsTaken(unit, data.size(), limit, [&](Piece piece, uint16_t& taken) {
    const uint32_t bits = piece.Count < limit ? bitCount - bitsSent : limit * 8;
    bitsSent += bits;
    return Command1833(unit, handle, start + piece.Offset * 8, piece.Of(data), bits, taken);
  });
}

Result FileImageRead(MainUnit& unit, FileHandle handle, uint32_t size, ByteVector& image) {
  if (size > INT32_MAX) return UNIT_E_OUT_OF_MEMORY;
  image.clear();
  return Transfer(unit, size, unit.Limits.ByteCountMax, [&](Piece piece) {
    ZT_TRY(Lengthen(image, piece.Count, size));
    return FileReadCommand(unit, handle, piece.Offset, piece.Of(ByteSpan(image)));
  });
}

Result FileImageLoad(MainUnit& unit, uint16_t mode, const FilePath& file, ByteVector& image) {
  return WithOpenFile(unit, mode, file, [&](FileHandle handle) {
    FileInformation information;
    ZT_TRY(FileInformationSearch(unit, file, information));
    return FileImageRead(unit, handle, information.Size, image);
  });
}

Result FileReadWhole(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t expected,
                     ByteVector& data) {
  uint32_t size = expected;
  Result result = FileReadInto(unit, drive, name, type, size, data);
  if (result == UNIT_E_SIZE && InRange(size, int64_t{expected} + 1, StatedSizeMax)) {
    result = FileReadInto(unit, drive, name, type, size, data);
  }
  data.resize(result == Success ? size : 0);
  return result == UNIT_E_SIZE ? UNIT_E_REPLY_INVALID : result;
}

Result FileFieldRead(MainUnit& unit, FileHandle handle, uint32_t offset, uint16_t& value) {
  return FileReadCommand(unit, handle, offset, RecordBytes(value));
}

Result FileFieldRead(MainUnit& unit, FileHandle handle, uint32_t offset, uint32_t& value) {
  return FileReadCommand(unit, handle, offset, RecordBytes(value));
}

Result FileHeaderLengthsRead(MainUnit& unit, FileHandle handle, FileHeaderLengths& lengths) {
  lengths = {};
  // The lengths add up past 16 bits in a program with long sections.
  uint32_t offset = 0;
  for (uint16_t* length : {&lengths.Header, &lengths.First, &lengths.Second}) {
    ZT_TRY(FileFieldRead(unit, handle, offset, *length));
    offset += *length;
  }
  return FileFieldRead(unit, handle, offset, lengths.Steps);
}

Result FileCommandRetryArrange(MainUnit& unit, const FilePath& file, uint32_t size) {
  return RetryArranged(unit, FileCreateCommand, file, size);
}

Result FileSizeAdjust(MainUnit& unit, const FilePath& file, uint32_t wanted, std::optional<FileInformation>& entry) {
  return GrowWith(unit, ResizeArranged, file, wanted, entry);
}

Result RunFileWriteStep(MainUnit& unit, const FilePath& file, uint32_t wanted, uint32_t& size) {
  std::optional<FileInformation> entry;
  ZT_TRY(GrowWith(unit, FileCommand182D, file, wanted, entry));
  size = std::max(entry->Size, wanted);
  return Success;
}

Result FileGrownSizeRead(MainUnit& unit, const FilePath& file, uint16_t number, int32_t growth, uint32_t& size) {
  FileInformation information;
  ZT_TRY(FileInformationReadCommand(unit, file, number, information));
  const int64_t wanted = int64_t{information.Size} + growth;
  if (!InRange(wanted, 0, UINT32_MAX)) return UNIT_E_REPLY_INVALID;
  size = wanted;
  return Success;
}

Result FileInformationOffsetGet(MainUnit& unit, const FilePath& file, uint16_t number, int32_t growth, uint32_t& size) {
  bool taken = false;
  return FileInformationOffsetGet(unit, file, number, growth, size, taken);
}

Result FileInformationOffsetGet(MainUnit& unit, const FilePath& file, uint16_t number, int32_t growth, uint32_t& size,
                                bool& taken) {
  taken = false;
  uint32_t wanted = 0;
  ZT_TRY(FileGrownSizeRead(unit, file, number, growth, wanted));
  const Result result = FileCommand182D(unit, file, wanted, taken);
  if (taken) size = wanted;
  return result;
}

Result FileDateTimeSetNow(MainUnit& unit, const FilePath& file) {
  platform::LocalTime now = platform::LocalTimeNow();
  if (unit.Files.LeapYearAdjustFlag == 1 && now.Month == 2 && now.Day == 29) {
    now = {.Year = now.Year, .Month = 2, .Day = 28};
  }
  return FileDateTimeChangeCommand(unit, file, FileStampMake(now));
}

Result CpuRunningRead(MainUnit& unit, bool& running) {
  const ProgressPause pause(unit, ProgressPause::ThenOn);
  uint16_t status = 0;
  ZT_TRY(DeviceWordsRead(unit, "SD203", {&status, 1}));
  running = (status & 0xF) == 0;
  return Success;
}

}  // namespace ztunit
