#include "protocol/compat/parameters.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

Result MainUnit::ParameterBlockReadExec(uint32_t drive, uint32_t block, uint32_t& size, void* buffer) {
  FilePath path;
  LocatedFile file;
  ZT_TRY(FileLocate(*this, drive, ParameterFile, FILE_TYPE_VPA, path, file));
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(*this, open_mode::Read, path, handle));

  uint32_t offset = 0;
  Result found = ParameterDataRead(*this, file, block, offset, size);
  if (found == Success) found = RoomCheck(size);
  if (found != Success || buffer == nullptr) {
    FileCloseAfter(*this, handle, found);
    return found;
  }
  return FileCloseAfter(*this, handle, FileReadLoop(*this, handle, offset, BytesAt(buffer, size)));
}

}  // namespace ztunit
