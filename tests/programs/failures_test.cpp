// Makes each request of a program write fail in turn, and looks at what is sent behind it.
#include "programs_test.h"

namespace ztunit::test {
namespace {

enum class Fault { EndCode, Silence, Cancel };
constexpr uint16_t Refused = 0x4100;
constexpr const char* VFRoute = "EtherPlcTnToVF";

// A stretch of a sequence, and what follows the failure of one of its requests.
struct Stretch {
  const char* Codes;
  const char* AfterRefusal;
  const char* AfterLineFault = AfterRefusal;
  bool Withdraws = false;  // a change that has begun, which a failure then leaves begun
};

// In place of what follows: the sequence goes on and succeeds.
constexpr const char* GoesOn = "goes on";

struct Sequence {
  const char* Name;
  const char* Route;
  size_t Room;
  std::function<Result()> Run;
  std::vector<Stretch> Stretches;
};

class ProgramFailures : public ProgramsTest {
 protected:
  void Prepare(const Sequence& sequence) {
    RequestCancel(Unit, 0);
    ProgramPut(sequence.Room);
    BootFrom('1');
    Forget();
  }

  // The requests since the last look, without the resends of one that was not answered.
  std::vector<uint16_t> Requests() const {
    std::vector<uint16_t> codes;
    uint16_t serial = 0;
    for (const Command& command : Commands()) {
      if (std::exchange(serial, command.Serial) != command.Serial) codes.push_back(command.Code);
    }
    return codes;
  }

  static std::vector<uint16_t> CodesOf(const char* text) {
    std::vector<uint16_t> codes;
    for (char* end = nullptr; *text != 0; text = end) codes.push_back(std::strtoul(text, &end, 16));
    return codes;
  }

  void FailEach(const Sequence& sequence) {
    std::vector<uint16_t> before;
    for (const Stretch& stretch : sequence.Stretches) {
      for (const uint16_t code : CodesOf(stretch.Codes)) {
        before.push_back(code);
        for (const Fault fault : {Fault::EndCode, Fault::Silence, Fault::Cancel})
          Fail(sequence, stretch, before, fault);
      }
    }
    Prepare(sequence);
    EXPECT_EQ(sequence.Run(), Success) << sequence.Name;
    EXPECT_EQ(Requests(), before) << sequence.Name;
  }

 private:
  // Fails the last of the requests `expected`.
  void Fail(const Sequence& sequence, const Stretch& stretch, std::vector<uint16_t> expected, Fault fault) {
    const size_t n = expected.size();
    const uint16_t code = expected.back();
    SCOPED_TRACE(::testing::Message() << sequence.Name << ", fault " << int(fault) << " at request " << n);
    Prepare(sequence);
    if (fault == Fault::EndCode) At(n).EndCode(Refused);
    if (fault == Fault::Silence) At(n).Silence();
    if (fault == Fault::Cancel) CancelAt(n);
    const Result result = sequence.Run();
    // A change that has begun is withdrawn. The compatible layer has no way to do that.
    if (sequence.Route != CompatRoute && !(stretch.Withdraws && fault != Fault::Cancel)) {
      EXPECT_EQ(Plc().Programs.Changing, 0);
    }

    if (fault == Fault::Cancel) {
      // Closes and deletes go through a cancel.
      EXPECT_EQ(result, UNIT_E_CANCELLED);
      EXPECT_TRUE(Drives().Idle());
      EXPECT_EQ(Drives().Find(0, "MAIN.$$$"), nullptr);
      return;
    }
    const char* after = fault == Fault::EndCode ? stretch.AfterRefusal : stretch.AfterLineFault;
    if (after == GoesOn) {
      EXPECT_EQ(result, Success);
      return;
    }
    const Result refusal = sequence.Route == CompatRoute ? CompatEnd(Refused) : MainEnd(Refused);
    EXPECT_EQ(result, fault == Fault::EndCode ? refusal : UNIT_E_LINE_TIMEOUT);
    for (const uint16_t cleanUp : CodesOf(after)) expected.push_back(cleanUp);
    EXPECT_EQ(Requests(), expected);

    // As long as the program is the old one, a refusal leaves it its stamp.
    if (fault == Fault::EndCode && LoadU32(Main().Data, standin::FirstStepOffset - 4) == 600 && code != 0x182A &&
        code != 0x0808) {
      EXPECT_EQ(Main().Date, StoredFile::OldDate);
    }
  }
};

TEST_F(ProgramFailures, EverySequenceCleansUpInItsOwnOrder) {
  const ByteVector program = ProgramImage(New);
  const auto whole = [&] { return WholeWrite(program, 0); };
  const auto stopped = [&](const char* name) {
    return [&, name] { return ProgramWrite(Unit, 0, name, program.size(), program.data(), 0, -1, 0); };
  };
  const auto room = [&] {
    uint32_t steps = 0;
    return ProgramRunSizeRead(Unit, 0, "MAIN", &steps);
  };
  // A whole program on a stopped controller, over the old one and as a new one.
  const std::vector<Stretch> over = {
      {"1811", GoesOn}, {"1810 1827", ""}, {"1811 1810 1829 182c 1826", "1826 182a"}, {"182a", "1826"}};
  const std::vector<Stretch> created = {
      {"1811", GoesOn}, {"1827 1820", ""}, {"1827", "1822"}, {"1829 1826", "182a 1822"}, {"182a", "1822"}};
  const Sequence sequences[] = {
      {"a change with a second try and a boot copy",
       MainRoute,
       0,
       [&] { return Change(3, 0); },
       {{"1811 1810", ""},
        {"0101", GoesOn, ""},
        {"1827", ""},
        {"1701", "1826 182a", "182a"},
        {"0b03 0b03 1702", "1701 1826 182a", "1701 182a"},
        {"1826", GoesOn},
        {"1701", "182a", "182a", true},
        {"182a 1810 182d", ""},
        {"1827", "1810 182d 1826"},
        {"1701", "1810 182d 1826 182a", "182a"},
        {"0b03 0b03 1702", "1701 1810 182d 1826 182a", "1701 182a"},
        {"1826", "182a"},
        {"182a 0401 1827", ""},
        {"1828 1828", "182a"},
        {"182a 0401 1827", ""},
        {"182c", "182a"},
        {"182a 1824", ""}}},
      {"blocks",
       MainRoute,
       40,
       [&] { return ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 3, 1, 5); },
       {{"0401 1811 1810", ""},
        {"0101", GoesOn, ""},
        {"1827", ""},
        {"1828 1828 1828 1828", "182a"},
        {"182a 1827", ""},
        {"1711", "1826 182a", "182a"},
        {"1827", "1711 1826 182a", "1711 182a"},
        {"1829", "182a 1711 1826 182a", "182a 1711 182a"},
        {"182a 1712", "1711 1826 182a", "1711 182a"},
        {"1826", "182a"},
        {"182a", ""}}},
      {"blocks through a T route",
       TnRoute,
       40,
       [&] { return ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0); },
       {{"0401 1811 1810", ""},
        {"0101", GoesOn, ""},
        {"1827", ""},
        {"1828 1828 1828 1828", "182a"},
        {"182a 1827", ""},
        {"1711", "1826 182a", "182a"},
        {"0b03 1712", "1711 1826 182a", "1711 182a"},
        {"1826", "182a"},
        {"182a", ""}}},
      {"scattered changes",
       MainRoute,
       40,
       [&] { return ProgramRandomRunWrite(Unit, 0, "MAIN", 1, Steps.data()); },
       {{"1811 1810 1827", ""}, {"1703 0b03 1704 1826", "1826 182a"}, {"182a", ""}}},
      {"a range",
       MainRoute,
       40,
       [&] { return ProgramWrite(Unit, 0, "MAIN", 8, New.data(), 5, 2, 0); },
       {{"1811 1827", ""},
        {"1828 1828 1828 1828", "182a"},
        {"182a", ""},
        {"1811", GoesOn},
        {"1810 1827", ""},
        {"1209 1826", "1826 182a"},
        {"182a", "1826"}}},
      {"through a temporary file",
       MainRoute,
       40,
       whole,
       {{"0401 1713", ""},
        {"1805 182f", "1714"},
        {"1827", "1822 1714"},
        {"1829 1826", "182a 1822 1714"},
        {"182a 1811 1810 182e", "1822 1714"},
        {"1822", "1714"},
        {"1714", ""}}},
      {"through a table",
       TnRoute,
       40,
       whole,
       {{"0401 1805 1811 1810 1827", ""}, {"1715 1716 1717 1826", "1826 182a"}, {"182a", ""}}},
      {"through a V0K target's temporary file",
       "EtherPlcTnToV0K",
       40,
       whole,
       {{"0401 1811 1810 1805 182f", ""},
        {"1827", "1822"},
        {"1829 1826", "182a 1822"},
        {"182a 1811 1810 182e", "1822"},
        {"1822", ""}}},
      {"an SFC change",
       MainRoute,
       40,
       [&] {
         return SfcProgramRunWrite(Unit, 0, "MAIN", 0, Old.data(), {1, 7, 0, 5}, 0, New.data(), 2, 0, 0);
       },
       {{"1811 1810 1827", ""},
        {"020c 1701", "1826 182a"},
        {"0b03 1702", "1701 1826 182a"},
        {"1826", "1826 182a"},
        {"182a", ""}}},
      {"an SFC block",
       TnRoute,
       40,
       [&] {
         uint32_t detail = 0;
         return SfcBlockRunWrite(Unit, 0, "MAIN", 7, 0, {}, 0, New.data(), 2, 3, 5, &detail);
       },
       {{"1811 1810 1827", ""},
        {"1720", "1826 182a", "182a"},
        {"0b16", "1720 1826 182a", "1720 182a"},
        {"1721", "1826 182a", "182a"},
        {"1826", "182a"},
        {"182a", ""}}},
      {"a whole program", MainRoute, 40, stopped("MAIN"), over},
      {"a new whole program", MainRoute, 40, stopped("OTHER"), created},
      {"a whole program through a T route", TnRoute, 40, stopped("MAIN"), over},
      {"a new whole program through a T route", TnRoute, 40, stopped("OTHER"), created},
      {"a VF change",
       VFRoute,
       40,
       [&] {
         return ProgramRunWriteVF(Unit, 0, "MAIN", Old.data(), 10, 1, New.data(), 2, 0, 0, 0, 1, 1, 0, nullptr, 0,
                                  program.data(), program.size());
       },
       {{"1811 1810 1827", ""},
        {"1811 1810", "182a"},
        {"1701", "1826 182a", "182a"},
        {"0b03 0b03 0b03 1702", "1701 1826 182a", "1701 182a"},
        {"1826", "182a"},
        {"182a", ""}}},
      {"VF blocks",
       VFRoute,
       40,
       [&] {
         return ProgramBlockRunWriteVF(Unit, 0, "MAIN", 1, Blocks, 1, 1, 0, nullptr, 0, program.data(), program.size());
       },
       {{"0401 1811 1810 1827", ""},
        {"1828 1828 1828 1828", "182a"},
        {"182a 1827", ""},
        {"1811 1810", "182a"},
        {"1711", "1826 182a", "182a"},
        {"1827", "1711 1826 182a", "1711 182a"},
        {"1829", "182a 1711 1826 182a", "182a 1711 182a"},
        {"182a 1712", "1711 1826 182a", "1711 182a"},
        {"1826", "182a"},
        {"182a", ""}}},
      {"a whole VF program",
       VFRoute,
       40,
       stopped("MAIN"),
       {{"1827", ""}, {"1811 1810", "182a"}, {"1829 182c", "182a"}, {"1826", "1826 182a"}, {"182a", "1826"}}},
      {"a new whole VF program",
       VFRoute,
       40,
       stopped("OTHER"),
       {{"1827 1820", ""}, {"1827", "1822"}, {"1829 1826", "182a 1822"}, {"182a", "1822"}}},
      {"the room", MainRoute, 40, room, {{"1827", ""}, {"1811 1810 1828 1828 1828 1828", "182a"}, {"182a", ""}}},
      {"the room through a T route",
       TnRoute,
       40,
       room,
       {{"1827", ""},
        {"1811 1810 1828 1828 1828 1828 1811 1810 1827", "182a"},
        {"1828", "182a 182a"},
        {"182a", "182a"},
        {"182a", ""}}},
      {"a compatible change",
       CompatRoute,
       40,
       [&] { return ProgramRunWrite(Unit, 0, "MAIN", Old.data(), 10, 1, New.data(), 2, 0, 0); },
       {{"0203", ""}, {"0808", "", "0808"}, {"0206 0206 0206 0206 1701 0b03 0b03 1702 1204", "0808"}, {"0808", ""}}},
  };
  for (const Sequence& sequence : sequences) {
    Reset();
    Supports(sequence.Route == TnRoute ? 0x4000 : 0, sequence.Route == MainRoute ? 0x400 : 0, 4);
    StartWithProgram(sequence.Route);
    On("17 21 ...").Reply("00 00");
    FailEach(sequence);
  }
}

// The direct link sends its frames another way; a lock or a creation whose answer a cancel took is undone there too.
TEST_F(ProgramFailures, TheDirectLinkUndoesWhatACancelledAnswerDid) {
  StartWithProgram("EtherDirectPlcTn");
  const ByteVector image = ProgramImage(New);
  CancelAt(3);  // the lock
  EXPECT_EQ(ProgramBlockRunWrite(Unit, 0, "MAIN", 2, Blocks), UNIT_E_CANCELLED);
  EXPECT_TRUE(Drives().Idle());
  RequestCancel(Unit, 0);
  CancelAt(2);  // the creation
  EXPECT_EQ(SfcProgramWrite(Unit, 2, "NEW", image.size(), image.data(), {}, -1, 100), UNIT_E_CANCELLED);
  EXPECT_EQ(Drives().Find(2, "NEW.VPG"), nullptr);
}

// A lock whose frame a lost stream kept from going out is not released, whatever the identification that follows sent.
TEST_F(ProgramFailures, OnlyALockThatWentOutIsReleased) {
  for (const auto& [route, send] : {std::pair{"EtherPlcTn", "DataSend"}, {"EtherDirectPlcTn", "BroadCastDataSend"}}) {
    SCOPED_TRACE(route);
    Reset();
    Parameter.ConnectionType = 5;
    StartWithProgram(route);
    Forget();
    Port().Calls.Fail(send, UNIT_E_LINE_CONNECTION, 3);  // the lock
    CancelAt(3);                                         // the model read that identifies the station again
    EXPECT_EQ(ProgramBlockRunWrite(Unit, 0, "MAIN", 2, Blocks), UNIT_E_CANCELLED);
    EXPECT_EQ(SentCodes(), "04 01, 02 03, 01 14");
    RequestCancel(Unit, 0);
  }
}

TEST_F(ProgramFailures, TheCommandThatMakesAChangeEffectiveIsNeverSentTwice) {
  StartWithProgram("SerialPlcTnToVn");
  On("17 02 ...").Silence();
  On("17 12 ...").Silence();
  EXPECT_EQ(Change(), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(SentOf({"17 02", "17 12"}), Like("17 02 ...", "17 12 ..."));
}

}  // namespace
}  // namespace ztunit::test
