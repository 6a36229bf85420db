// Changing a program while both systems run it. Each command goes to both before the next one, so that the change takes
// effect in the two as closely together as can be.
#include "protocol/compat/work_devices.h"
#include "protocol/families/pair/file_steps.h"
#include "protocol/families/pair/programs.h"
#include "protocol/main/link/handshake.h"
#include "protocol/main/programs/boot_copy.h"
#include "protocol/main/programs/memory_check.h"
#include "protocol/main/programs/run_write_sequence.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

using PairProgram = PerSystem<ProgramFile>;

Result PairNamesMake(uint32_t drive, const char* name, PairProgram& program) {
  ZT_TRY(RunningDriveCheck(drive));
  ZT_TRY(ProgramNamesMake(drive, name, program[0]));
  program[1] = program[0];
  return Success;
}

Result RedundantFileSearch(PairWrite& pair, PairProgram& program) {
  return pair.InTurn([&](size_t system) {
    return FileSearchCommand(pair.Unit, program[system].Path, program[system].Located.Number);
  });
}

Result OwnFileInformationRead(MainUnit& unit, ProgramFile& own) {
  return FileInformationReadCommand(unit, own.Path, own.Located.Number, own.Former);
}

Result RedundantFileInformationRead(PairWrite& pair, PairProgram& program) {
  return pair.InTurn([&](size_t system) { return OwnFileInformationRead(pair.Unit, program[system]); });
}

// The first system's model stands for both; each has its own serial number.
Result RedundantCpuSeriesCheck(PairWrite& pair, PerSystem<MemoryCheckSupport>& support) {
  ModelReport model;
  ZT_TRY(pair.On(0, [&](size_t) { return CpuModelReadEx(pair.Unit, 1, model); }));
  if (!IsCheckedSeries(model.CpuType)) return Success;
  PerSystem<uint32_t> serials{};
  ZT_TRY(pair.InTurn([&](size_t system) { return SystemInformation0102Read(pair.Unit, serials[system]); }));
  return pair.InTurn(
      [&](size_t system) { return FunctionSupportCheck(model.CpuType, serials[system], support[system]); });
}

// The steps around a change, on both systems. `signals` is null for none.
class PairSequence : public RunWriteSequence {
 protected:
  PairSequence(PairWrite& pair, const RunWriteOptions& options, const Signals* signals)
      : RunWriteSequence(pair.Unit), pair_(pair), options_(options), signals_(signals) {}
  ~PairSequence() = default;

  virtual Result Apply() = 0;

  // Finds the program, and for a change that may lengthen it, whether either CPU needs the memory check.
  Result Survey(bool lengthens) {
    ZT_TRY(RedundantFileSearch(pair_, program_));
    ZT_TRY(RedundantFileInformationRead(pair_, program_));
    return lengthens ? Tolerated(RedundantCpuSeriesCheck(pair_, support_)) : Success;
  }
  bool ChecksMemory() const { return support_[0].Supported || support_[1].Supported; }

  // A failure in preparing the memory check only switches it off, unless the line is down.
  Result Tolerated(Result result) {
    ZT_TRY(LineFailureOnly(result));
    if (result != Success) support_ = {};
    pair_.Forgive();
    return Success;
  }

  // A step of the change. When only the second system was short of room, the first one has the change already, and the
  // second try must not make it there again.
  template <class Step>
  Result OnUnchanged(Step step) {
    return pair_.InTurn([&](size_t system) { return changed_[system] ? Success : step(system); });
  }

  // Its last step, with which it takes effect.
  template <class Send>
  Result Commit(Send send) {
    return OnUnchanged([&](size_t system) {
      ZT_TRY(send());
      changed_[system] = true;
      return Success;
    });
  }

  Result MemoryCheck() override {
    return OnUnchanged([&](size_t system) {
      if (!support_[system].Supported) return Success;
      return ProgramMarkerSearch(unit_, program_[system].Located, support_[system].ClusterSize, range_);
    });
  }

  PairWrite& pair_;
  const RunWriteOptions options_;
  const Signals* const signals_;
  PairProgram program_;
  MemoryCheckRange range_;

 private:
  Result Open() override { return RedundantFileOpen(pair_, open_mode::Write, program_[0].Path, handles_); }
  Result Close() override { return RedundantFileClose(pair_, handles_); }

  // Unlike a single system, a pair has every failed change withdrawn: the other half may have begun it.
  Result Change(bool& begun) override {
    const Result result = Apply();
    if (!triedOnce_ && options_.Enlarges(result)) pair_.Forgive();
    begun = result != Success;
    triedOnce_ = true;
    return result;
  }

  // Both files grow. Undoing that spares a system that has the change, whose program needs the room, and one whose
  // file did not grow.
  Result Resize(int32_t growth, bool& taken) override {
    const bool undoing = growth < 0;
    const auto inTurn = [&](auto step) {
      if (!undoing) return pair_.InTurn(step);
      return OnUnchanged([&](size_t system) { return grown_[system] ? step(system) : Success; });
    };
    taken = false;
    PairProgram present = program_;
    ZT_TRY(inTurn([&](size_t system) { return OwnFileInformationRead(unit_, present[system]); }));
    return inTurn([&](size_t system) -> Result {
      const int64_t size = int64_t{present[system].Former.Size} + growth;
      if (!InRange(size, 0, UINT32_MAX)) return UNIT_E_REPLY_INVALID;
      grownSizes_[system] = static_cast<uint32_t>(size);
      bool own = false;
      const Result result = FileCommand182D(unit_, present[system].Path, grownSizes_[system], own);
      if (!undoing) grown_[system] = own;
      taken = taken || own;
      return result;
    });
  }

  Result StampSet() override { return RedundantFileDateTimeSetNow(pair_, program_[0].Path); }

  // A system that has the change keeps it, so its file is stamped as changed now.
  void StampRestore() override {
    const FileStamp now = FileStampNow();
    const auto restore = [&](size_t system) {
      return FileDateTimeChangeCommand(unit_, program_[system].Path,
                                       changed_[system] ? now : program_[system].Former.Stamp);
    };
    if (pair_.Unrecorded(0, restore) == Success) pair_.Unrecorded(1, restore);
  }

  Result BootCopy() override {
    return pair_.InTurn(
        [&](size_t system) { return ProgramFileCopyStep(unit_, program_[system], grownSizes_[system]); });
  }

  PerSystem<MemoryCheckSupport> support_;
  PairHandles handles_{};
  PerSystem<uint32_t> grownSizes_{};
  PerSystem<bool> grown_{};
  PerSystem<bool> changed_{};
  bool triedOnce_ = false;
};

class PairStepWrite final : public PairSequence {
 public:
  PairStepWrite(PairWrite& pair, const StepChange& change, const RunWriteOptions& options, const Signals* signals)
      : PairSequence(pair, options, signals), change_(change) {}

  Result Write(uint32_t drive, const char* name) {
    ZT_TRY(PairNamesMake(drive, name, program_));
    ZT_TRY(change_.Check());
    ZT_TRY(options_.Check());
    if (signals_ != nullptr) ZT_TRY(SignalBlockMake(change_, *signals_, signalBlock_));

    ZT_TRY(Survey(change_.NewSteps >= change_.OldSteps));
    if (ChecksMemory()) {
      const auto convert = [&](size_t system) {
        return RunWriteBlockStep(unit_, program_[system].Located, change_, range_);
      };
      ZT_TRY(Tolerated(pair_.On(0, convert)));
    }
    ZT_TRY(MemoryCheck());
    return Completed(unit_, Run(options_));
  }

 private:
  Result Apply() override {
    ZT_TRY(OnUnchanged([&](size_t system) { return ProgramRunWriteSend1(unit_, program_[system].Located); }));
    ZT_TRY(OnUnchanged([&](size_t) { return RunWriteDataSendLoop(unit_, change_); }));
    if (signals_ != nullptr) ZT_TRY(OnUnchanged([&](size_t) { return SignalBlockSend(unit_, signalBlock_); }));
    return Commit([&] { return unit_.ProgramRunWriteSend2(change_); });
  }
  Result Withdraw() override {
    return pair_.OnBothUnrecorded([&](size_t system) { return Command1701Ex(unit_, program_[system].Located); });
  }

  const StepChange& change_;
  SignalBlock signalBlock_{};
};

class PairBlockWrite final : public PairSequence {
 public:
  PairBlockWrite(PairWrite& pair, const RunWriteOptions& options, const Signals* signals)
      : PairSequence(pair, options, signals) {}

  Result Write(uint32_t drive, const char* name, int32_t count, const RunWriteBlock* blocks) {
    ZT_TRY(RedundantProgramWriteCheck(drive, name, count, blocks));
    ZT_TRY(Survey(BlockLengthSum(changes_.Blocks) >= 0));
    if (ChecksMemory()) {
      ZT_TRY(pair_.On(0, [&](size_t system) {
        return RunWriteBlockLoop(unit_, program_[system].Located, changes_.Blocks, range_);
      }));
    }
    ZT_TRY(MemoryCheck());
    return Completed(unit_, Run(options_));
  }

 private:
  // The blocks must suit the more modest of the two systems.
  Result RedundantProgramWriteCheck(uint32_t drive, const char* name, int32_t count, const RunWriteBlock* blocks) {
    PerSystem<BlockLimits> limits;
    ZT_TRY(pair_.InTurn([&](size_t system) {
      return WorkDeviceDataRead(unit_, work_table::BlockRunWrite, 0, RecordBytes(limits[system]));
    }));
    if (limits[1].Marker != BlockRunWriteMarker) return UNIT_E_CPU_FUNCTION;
    for (const BlockLimits& own : limits) ZT_TRY(own.Check(count));
    ZT_TRY(PairNamesMake(drive, name, program_));

    PerSystem<FileHeaderLengths> lengths;
    ZT_TRY(WithOpenFiles(pair_, open_mode::Read, program_[0].Path, [&](const PairHandles& handles) {
      return pair_.InTurn(
          [&](size_t system) { return FileHeaderLengthsRead(unit_, handles[system], lengths[system]); });
    }));
    ZT_TRY(BlockChangesCheck(std::span(blocks, count), std::min(lengths[0].Steps, lengths[1].Steps),
                             std::min(limits[0].StepsMax, limits[1].StepsMax), changes_));
    return options_.Check();
  }

  Result Apply() override {
    ZT_TRY(
        OnUnchanged([&](size_t system) { return Command1711(unit_, program_[system].Located, ChangePhase::Begin); }));
    ZT_TRY(OnUnchanged([&](size_t) {
      return signals_ != nullptr ? unit_.RedundantVMBFileWrite(changes_, *signals_) : unit_.VMBFileWrite(changes_);
    }));
    return Commit([&] { return unit_.ProgramBlockRunWriteSend2(); });
  }
  Result Withdraw() override {
    return pair_.OnBothUnrecorded(
        [&](size_t system) { return Command1711(unit_, program_[system].Located, ChangePhase::Withdraw); });
  }

  BlockChanges changes_;
};

Result ProgramRandomRunWriteRedundantBody(PairWrite& pair, uint32_t drive, const char* name,
                                          const RandomChanges& changes) {
  MainUnit& unit = pair.Unit;
  PairProgram program;
  ZT_TRY(RandomWriteCheck(drive, name, changes, program[0]));
  program[1] = program[0];
  ZT_TRY(RedundantFileSearch(pair, program));
  const auto change = [&](const PairHandles&) {
    ZT_TRY(pair.InTurn([&](size_t system) { return ProgramRandomRunWriteSend1(unit, program[system].Located); }));
    ZT_TRY(pair.InTurn([&](size_t) { return RandomRunWriteDataSendLoop(unit, changes); }));
    ZT_TRY(pair.InTurn([&](size_t) { return ProgramRandomRunWriteSend2(unit, changes); }));
    return RedundantFileDateTimeSetNow(pair, program[0].Path);
  };
  return Completed(unit, WithOpenFiles(pair, open_mode::Write, program[0].Path, change));
}

// A change during RUN goes to both systems whenever they run as a pair, whatever the host's attribute says.
template <class SingleForm, class PairBody>
Result RunWriteDispatch(MainUnit& unit, SingleForm single, PairBody onPair) {
  PairMode mode{};
  ZT_TRY(RedundantModeRead(unit, mode));
  return mode == PairMode::Paired ? OnPair(unit, onPair) : OnChosenSystem(unit, Resolve::SidesAndSystems, single);
}

}  // namespace

Result ProgramRunWrite3VnKR(MainUnit& unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                            uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                            uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                            int32_t enlargement) {
  const auto single = [&] {
    return unit.MainUnit::ProgramRunWrite3(drive, name, oldData, address, oldSteps, newData, newSteps, base, reserved1,
                                           reserved2, mode, noCopy, enlargement);
  };
  const StepChange change{StepPosition(address), oldData, oldSteps, newData, newSteps, base};
  return RunWriteDispatch(unit, single, [&](PairWrite& pair) {
    return PairStepWrite(pair, change, {mode, noCopy, enlargement}, nullptr).Write(drive, name);
  });
}

Result ProgramRunWriteSignalVnKR(MainUnit& unit, uint32_t drive, const char* name, const void* oldData,
                                 uint32_t address, uint32_t oldSteps, const void* newData, uint32_t newSteps,
                                 uint32_t base, uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                                 int32_t enlargement, uint32_t signalMode, uint32_t signalWords, const void* signalData,
                                 uint32_t signalFlag) {
  const Signals signals{signalWords, signalData, signalFlag};
  bool wanted = false;
  ZT_TRY(signals.Wanted(signalMode, wanted));
  if (!wanted)
    return ProgramRunWrite3VnKR(unit, drive, name, oldData, address, oldSteps, newData, newSteps, base, reserved1,
                                reserved2, mode, noCopy, enlargement);
  if (!unit.Support.TakesStepSignals()) return UNIT_E_CPU_FUNCTION;

  const auto single = [&] {
    return unit.MainUnit::ProgramRunWriteSignal(drive, name, oldData, address, oldSteps, newData, newSteps, base,
                                                reserved1, reserved2, mode, noCopy, enlargement, signalMode,
                                                signalWords, signalData, signalFlag);
  };
  const StepChange change{StepPosition(address), oldData, oldSteps, newData, newSteps, base};
  return RunWriteDispatch(unit, single, [&](PairWrite& pair) {
    ZT_TRY(RedundantSupportCheck(pair, &Capabilities::TakesStepSignals));
    return PairStepWrite(pair, change, {mode, noCopy, enlargement}, &signals).Write(drive, name);
  });
}

Result ProgramBlockRunWrite2VnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t count,
                                 const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement) {
  const auto single = [&] {
    return unit.MainUnit::ProgramBlockRunWrite2(drive, name, count, blocks, mode, noCopy, enlargement);
  };
  return RunWriteDispatch(unit, single, [&](PairWrite& pair) {
    return PairBlockWrite(pair, {mode, noCopy, enlargement}, nullptr).Write(drive, name, count, blocks);
  });
}

Result ProgramBlockRunWriteSignalVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t count,
                                      const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement,
                                      uint32_t signalMode, uint32_t signalWords, const void* signalData,
                                      uint32_t signalFlag) {
  const Signals signals{signalWords, signalData, signalFlag};
  bool wanted = false;
  ZT_TRY(signals.Wanted(signalMode, wanted));
  if (!wanted) return ProgramBlockRunWrite2VnKR(unit, drive, name, count, blocks, mode, noCopy, enlargement);
  if (!unit.Support.TakesBlockSignals()) return UNIT_E_CPU_FUNCTION;

  const auto single = [&] {
    return unit.MainUnit::ProgramBlockRunWriteSignal(drive, name, count, blocks, mode, noCopy, enlargement, signalMode,
                                                     signalWords, signalData, signalFlag);
  };
  return RunWriteDispatch(unit, single, [&](PairWrite& pair) {
    ZT_TRY(RedundantSupportCheck(pair, &Capabilities::TakesBlockSignals));
    return PairBlockWrite(pair, {mode, noCopy, enlargement}, &signals).Write(drive, name, count, blocks);
  });
}

Result ProgramRandomRunWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const void* entries) {
  const auto single = [&] { return unit.MainUnit::ProgramRandomRunWrite(drive, name, count, entries); };
  return RunWriteDispatch(unit, single, [&](PairWrite& pair) {
    return ProgramRandomRunWriteRedundantBody(pair, drive, name, {count, entries});
  });
}

}  // namespace ztunit
