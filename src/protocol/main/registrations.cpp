#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {

Result MainUnit::ProgramLocate(const char* name, LocatedFile& file) {
  FilePath path;
  return FileLocate(*this, 0, name, FILE_TYPE_VPG, path, file);
}

Result MainUnit::RegistRelease() {
  Request request(*this, command::RegistRelease);
  request.Resize(field::Extension);
  return Completed(*this, request.Exchange());
}

}  // namespace ztunit
