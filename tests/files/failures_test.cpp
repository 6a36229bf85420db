// Makes each request of a file sequence fail in turn, and looks at what is left on the controller.
#include <functional>

#include "files_test.h"

namespace ztunit::test {
namespace {

enum class Fault { EndCode, Silence, Cancel };
constexpr uint16_t Refused = 0x4100;
constexpr const char* VFRoute = "EtherPlcTnToVF";

struct Sequence {
  const char* Name;
  const char* Route;
  std::function<Result(ZtUnit*)> Run;
  const char* Codes;
};

const ByteVector Data = SomeBytes(2000);

auto Writing(const char* name, decltype(::FileWrite)* write = FileWrite) {
  return [=](ZtUnit* unit) { return write(unit, 0, name, FILE_TYPE_VPG, Data.size(), Data.data()); };
}

auto Reading(decltype(::FileRead)* read) {
  return [=](ZtUnit* unit) {
    ByteVector buffer(3000);
    uint32_t size = buffer.size();
    return read(unit, 0, "LONG", FILE_TYPE_VPG, &size, buffer.data());
  };
}

Result PartWrite(ZtUnit* unit) { return FilePartsWrite(unit, 0, "LONG", 1, 10, Data.size(), Data.data()); }
Result HeaderWrite(ZtUnit* unit) { return CommonHeaderWrite(unit, 0, "LONG", 1, 64, Data.data()); }
Result Resize(ZtUnit* unit) { return FileInformationChange3(unit, 0, "LONG", 1, 5); }
Result CopyToNew(ZtUnit* unit) { return FileCopy(unit, 0, "SHORT", 0, "NEW", 1); }
Result CopyOver(ZtUnit* unit) { return FileCopy(unit, 0, "SHORT", 0, "LONG", 1); }

class FileFailures : public FilesTest {
 protected:
  void Prepare() {
    RequestCancel(Unit, 0);
    Drives() = {};
    Drives().Put(0, "SHORT.VPG", SomeBytes(500));
    Drives().Put(0, "LONG.VPG", SomeBytes(3000));
    Forget();
  }

  // Runs `check(fault, code of the failed request, whether it is the last, result)` for every request and fault.
  void FailEach(const Sequence& sequence, const std::function<void(Fault, std::string, bool, Result)>& check) {
    Reset();
    Start(sequence.Route);
    Prepare();
    ASSERT_EQ(sequence.Run(Unit), Success) << sequence.Name;
    const std::string codes = SentCodes();
    ASSERT_EQ(codes, sequence.Codes) << sequence.Name;

    for (size_t at = 0, n = 1; at < codes.size(); at += 7, ++n) {
      for (const Fault fault : {Fault::EndCode, Fault::Silence, Fault::Cancel}) {
        Prepare();
        if (fault == Fault::EndCode) At(n).EndCode(Refused);
        if (fault == Fault::Silence) At(n).Silence();
        if (fault == Fault::Cancel) CancelAt(n);
        const Result result = sequence.Run(Unit);
        const std::string sent = SentCodes();
        following_ = sent.size() > at ? sent.substr(at) : "";
        SCOPED_TRACE(::testing::Message() << sequence.Name << " on " << sequence.Route << ", fault " << int(fault)
                                          << " at request " << n << ": " << sent);
        check(fault, codes.substr(at, 5), at + 5 == codes.size(), result);
      }
    }
  }

  // The codes of the last failed run from the failed request on.
  std::string following_;

  static Result ResultOf(Fault fault, Result refusal) {
    return fault == Fault::EndCode ? refusal : fault == Fault::Silence ? UNIT_E_LINE_TIMEOUT : UNIT_E_CANCELLED;
  }
};

TEST_F(FileFailures, TheMainLayerClosesDeletesAndRestamps) {
  const char* create = "18 11, 18 27, 04 01, 18 2f, 18 27, 18 29, 18 29, 18 26, 18 2a";
  const char* grow = "18 11, 18 10, 18 27, 18 11, 18 10, 18 2c, 18 29, 18 29, 18 26, 18 2a";
  const char* shrink = "18 11, 18 10, 18 27, 18 11, 18 10, 18 29, 18 29, 18 2c, 18 26, 18 2a";
  const Sequence sequences[] = {
      {"write new", MainRoute, Writing("NEW"), create},
      {"write longer", MainRoute, Writing("SHORT"), grow},
      {"write shorter", MainRoute, Writing("LONG"), shrink},
      {"write new", TnRoute, Writing("NEW"), create},
      {"write longer", VnHKRoute, Writing("SHORT"), grow},
      {"write shorter", "SerialPlcTn", Writing("LONG"), shrink},
      {"write new", VFRoute, Writing("NEW"), "18 27, 04 01, 18 2f, 18 27, 18 29, 18 29, 18 26, 18 2a"},
      {"write longer", VFRoute, Writing("SHORT"), "18 27, 18 11, 18 10, 18 2c, 18 29, 18 29, 18 26, 18 2a"},
      {"write shorter", VFRoute, Writing("LONG"), "18 27, 18 11, 18 10, 18 29, 18 29, 18 2c, 18 26, 18 2a"},
      {"write longer in RUN", MainRoute, Writing("SHORT", RunFileWrite),
       "18 11, 18 10, 18 11, 18 10, 18 2d, 18 27, 18 11, 18 10, 18 29, 18 29, 18 26, 18 2a"},
      {"write shorter in RUN", MainRoute, Writing("LONG", RunFileWrite),
       "18 11, 18 10, 18 11, 18 10, 18 27, 18 11, 18 10, 18 29, 18 29, 18 2a, 18 2d, 18 27, 18 26, 18 2a"},
      {"part", TnRoute, PartWrite, "18 11, 18 10, 18 27, 18 28, 18 2a, 18 27, 18 29, 18 29, 18 26, 18 2a"},
      {"part", MainRoute, PartWrite, "18 27, 18 11, 18 10, 18 29, 18 29, 18 26, 18 2a"},
      {"header", MainRoute, HeaderWrite, "18 11, 18 10, 18 27, 18 29, 18 26, 18 2a"},
      {"resize", MainRoute, Resize, "18 27, 18 2c, 18 2a"},
      {"read", MainRoute, Reading(FileRead), "18 11, 18 10, 18 27, 18 28, 18 28, 18 2a"},
      {"read 2", MainRoute, Reading(FileRead2), "18 27, 18 11, 18 10, 18 28, 18 28, 18 2a"},
      {"read", TnRoute, Reading(FileRead),
       "18 11, 18 10, 18 11, 18 10, 18 27, 18 28, 18 2a, 18 27, 18 28, 18 28, 18 2a"},
      {"read 2", TnRoute, Reading(FileRead2), "18 27, 18 11, 18 10, 18 28, 18 28, 18 2a"},
  };
  for (const Sequence& sequence : sequences) {
    const bool searchesFirst =
        (std::string_view(sequence.Name).starts_with("write") || std::string_view(sequence.Name) == "header") &&
        std::string_view(sequence.Codes).starts_with("18 11");
    int run = 0;
    FailEach(sequence, [&](Fault fault, std::string code, bool last, Result result) {
      // The first search only serves to keep the stamp, and the write goes on without it.
      if (run++ < 2 && searchesFirst) {
        EXPECT_EQ(result, Success);
        return;
      }
      EXPECT_EQ(result, ResultOf(fault, MainEnd(Refused)));
      EXPECT_EQ(Drives().Find(0, "NEW.VPG"), nullptr);

      const bool closeLost = code == "18 2a" && fault != Fault::Cancel;
      EXPECT_EQ(Drives().Idle(), !closeLost);
      // Nothing but its own stamp changes a VF file's date, so only a failed stamp calls for the former one.
      if (sequence.Route == std::string_view(VFRoute)) {
        EXPECT_EQ(following_.find("18 26") != std::string::npos, code == "18 26");
      }
      if (last) return;
      EXPECT_EQ(Drives().Find(0, "SHORT.VPG")->Date, standin::StoredFile::OldDate);
      EXPECT_EQ(Drives().Find(0, "LONG.VPG")->Date, standin::StoredFile::OldDate);
    });
  }
}

TEST_F(FileFailures, TheCompatibleLayerLeavesNoLockAndNoHalfWrittenFile) {
  const Sequence sequences[] = {
      {"write new", CompatRoute, Writing("NEW"), "02 03, 12 02, 08 08, 12 03, 12 03, 12 03, 12 04, 08 08"},
      {"write over", CompatRoute, Writing("LONG"), "02 03, 08 08, 12 04, 12 03, 12 03, 12 03, 12 04, 08 08"},
      {"copy to new", CompatRoute, CopyToNew, "02 03, 02 03, 12 02, 08 08, 08 08, 12 06, 12 06, 08 08, 08 08"},
      {"copy over", CompatRoute, CopyOver, "02 03, 02 03, 08 08, 12 04, 08 08, 12 06, 12 06, 08 08, 08 08"},
      {"part", CompatRoute, PartWrite, "02 03, 08 08, 12 03, 12 03, 12 03, 12 04, 08 08"},
      {"resize", CompatRoute, Resize, "02 03, 08 08, 12 04, 08 08"},
      {"read", CompatRoute, Reading(FileRead), "02 03, 08 08, 02 06, 02 06, 02 06, 02 06, 08 08"},
  };
  for (const Sequence& sequence : sequences) {
    bool transferred = false;
    FailEach(sequence, [&](Fault fault, std::string code, bool last, Result result) {
      transferred |= code == "12 06";
      const bool release = last || (transferred && code == "08 08");
      EXPECT_EQ(result, ResultOf(fault, CompatEnd(Refused)));
      EXPECT_EQ(Drives().Locks.size(), release && fault != Fault::Cancel ? 1u : 0u);
      EXPECT_TRUE(release || !Drives().Find(0, "NEW.VPG"));
    });
  }
}

TEST_F(FileFailures, ACancelStaysInForceBehindTheCleanUp) {
  Start(MainRoute);
  Prepare();
  CancelAt(6);
  EXPECT_EQ(Writing("NEW")(Unit), UNIT_E_CANCELLED);
  EXPECT_EQ(Port().Calls.Take({"Cancel"}), Like("Cancel 1", "Cancel 0", "Cancel 1", "Cancel 0", "Cancel 1"));
  EXPECT_EQ(DriveArrange(Unit, 0), UNIT_E_CANCELLED);
}

TEST_F(FileFailures, AFailedOpenDuringRunPutsBackOnlyASizeThatWasRead) {
  Start(MainRoute);
  Prepare();
  On("18 27 ...").EndCode(Refused);
  EXPECT_EQ(Writing("SHORT", RunFileWrite)(Unit), MainEnd(Refused));
  EXPECT_EQ(Drives().Contents(0, "SHORT.VPG"), SomeBytes(500));

  At(1).EndCode(Refused);
  EXPECT_EQ(Writing("LONG", RunFileWrite)(Unit), MainEnd(Refused));
  EXPECT_EQ(Drives().Contents(0, "LONG.VPG"), SomeBytes(3000));
}

}  // namespace
}  // namespace ztunit::test
