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
  ~RunWriteSequence() = default;

  // Looks at the program memory once more, after the enlargement has moved it.
  virtual Result MemoryCheck() = 0;

  virtual Result Open() = 0;
  virtual Result Close() = 0;

  // What a change needs to know of the open file, learnt before each try.
  virtual Result ChangePrepare() { return Success; }

  // Makes the change, and takes back one that the controller has refused.
  virtual Result Change() = 0;
  virtual Result Withdraw() = 0;

  // Enlarges the closed file, or with a negative `growth` undoes that.
  virtual Result Resize(int32_t growth) = 0;

  // Undoes a Resize(growth) that succeeded. A file that kept its size needs nothing.
  virtual void ResizeUndo(int32_t growth) {
    if (growth != 0) Resize(-growth);
  }

  virtual Result StampSet() = 0;
  virtual void StampRestore() = 0;
  virtual Result BootCopy() = 0;

 private:
  Result ReopenEnlarged(const RunWriteOptions& options);
  void Undo();

  std::optional<int32_t> growth_;  // once the file is enlarged
};

// The steps on the file of a single system, which ProgramSearch has found.
class ProgramRunWriteSequence : public RunWriteSequence {
 protected:
  ProgramRunWriteSequence(MainUnit& unit, const ProgramFile& program) : unit_(unit), program_(program) {}
  ~ProgramRunWriteSequence() = default;

  Result Open() override;
  Result Close() override;
  Result Resize(int32_t growth) override;
  Result StampSet() override;
  void StampRestore() override;
  Result BootCopy() override;

  MainUnit& unit_;
  const ProgramFile& program_;
  uint32_t grownSize_ = 0;

 private:
  FileHandle handle_ = 0;
};

}  // namespace ztunit
