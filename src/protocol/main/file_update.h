#pragma once

#include <optional>

#include "protocol/main/file_access.h"

namespace ztunit {

// One write to a file, and what it takes to undo it. A step that fails has cleaned up before it answers:
//
//   FileUpdate update(unit, file);
//   ZT_TRY(update.StampKeep());
//   ZT_TRY(update.OpenOrCreate(size));
//   ZT_TRY(update.Store(data));
//   return update.Commit();
class FileUpdate {
 public:
  using Creator = Result (*)(MainUnit& unit, const FilePath& file, uint32_t size);

  FileUpdate(MainUnit& unit, const FilePath& file) : unit_(unit), file_(file) {}

  // Reads the file's entry, if the search finds one, so that its stamp can be put back. Keep takes an entry at hand.
  // Without either, the entry that Grow reads serves, but only once the new stamp has gone out: before it, the file
  // still has its own.
  Result StampKeep();
  void Keep(const FileInformation& former) { former_ = former; }
  const std::optional<FileInformation>& Former() const { return former_; }

  // Opens an existing file for writing.
  Result Open();
  FileHandle Handle() const { return handle_; }

  // Opens the file and grows it to `size` bytes, or creates it with that size and opens it.
  Result OpenOrCreate(uint32_t size, Creator create = FileCommandRetryArrange);

  // The two halves of OpenOrCreate, after Open has succeeded or found no file.
  Result Grow(uint32_t size);
  Result Create(uint32_t size, Creator create);
  bool Oversized() const { return size_ > wanted_; }

  // Writes from offset 0 and cuts the file, if it is longer, to the size given when it was opened.
  Result Store(ByteView data);

  // Stamps and closes the file. A failed stamp abandons the update; a failed close is just answered.
  Result Commit();

  // The same for FileWrite and its forms, which delete a new file when the close fails too.
  Result CommitOrDelete();

  // The same for a program or a trace file, which after a failed close also gets its former stamp back.
  Result CommitOrUndo();

  // Passes a step's result on, after a failure through Abandon.
  Result Check(Result step) { return step == Success ? step : Abandon(step); }

  // Puts the stamp back, closes the file, deletes it if it is new, and answers `failure`.
  Result Abandon(Result failure);
  void StampRestore();

 private:
  Result DeleteOnFailure(Result result);
  Result Stamp();

  MainUnit& unit_;
  const FilePath file_;
  std::optional<FileInformation> former_;
  std::optional<FileInformation> grown_;
  FileHandle handle_ = 0;
  uint32_t wanted_ = 0;
  uint32_t size_ = 0;
  bool created_ = false;
  bool stamped_ = false;
};

// Creators. The first takes another command for drive 0 while the CPU runs. The second, of FileWrite's family forms,
// does so for programs and comments only.
Result FileCreateDuringRun(MainUnit& unit, const FilePath& file, uint32_t size);
Result FileCreateAware(MainUnit& unit, const FilePath& file, uint32_t size);

}  // namespace ztunit
