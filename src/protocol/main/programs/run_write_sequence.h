// What surrounds a change during RUN and keeps the program file consistent with it: the open file, a second try in an
// enlarged one, the stamp, and the copy to the boot drive.
#pragma once

#include <optional>

#include "protocol/main/programs/run_write_steps.h"

namespace ztunit {

// The order of the steps and of their undoing. Each form says how a step is done.
class RunWriteSequence {
 public:
  Result Run(const RunWriteOptions& options);

 protected:
  explicit RunWriteSequence(MainUnit& unit) : unit_(unit) {}
  ~RunWriteSequence() = default;

  // Looks at the program memory once more, after the enlargement has moved it.
  virtual Result MemoryCheck() = 0;

  virtual Result Open() = 0;
  virtual Result Close() = 0;

  // What a change needs to know of the open file, learnt before each try.
  virtual Result ChangePrepare() { return Success; }

  // Makes the change; `begun` says whether the controller has begun it, also when it then failed. Withdraw takes back
  // a change that has begun.
  virtual Result Change(bool& begun) = 0;
  virtual Result Withdraw() = 0;

  // Enlarges the closed file, or with a negative `growth` undoes that. `taken` says whether the controller has taken
  // the new size, also when a cancel took the place of its answer.
  virtual Result Resize(int32_t growth, bool& taken) = 0;

  // Undoes a Resize(growth) that was taken. A file that kept its size needs nothing.
  virtual void ResizeUndo(int32_t growth) {
    bool taken = false;
    if (growth != 0) Resize(-growth, taken);
  }

  virtual Result StampSet() = 0;
  virtual void StampRestore() = 0;
  virtual Result BootCopy() = 0;

  MainUnit& unit_;

 private:
  Result ReopenEnlarged(const RunWriteOptions& options);
  void Abandon(Result failure, bool begun);
  void Undo();

  std::optional<int32_t> growth_;  // once the file is enlarged
};

// The steps on the file of a single system, which ProgramSearch has found.
class ProgramRunWriteSequence : public RunWriteSequence {
 protected:
  ProgramRunWriteSequence(MainUnit& unit, const ProgramFile& program) : RunWriteSequence(unit), program_(program) {}
  ~ProgramRunWriteSequence() = default;

  Result Open() override;
  Result Close() override;
  Result Resize(int32_t growth, bool& taken) override;
  Result StampSet() override;
  void StampRestore() override;
  Result BootCopy() override;

  const ProgramFile& program_;
  uint32_t grownSize_ = 0;

 private:
  FileHandle handle_ = 0;
};

}  // namespace ztunit
