// Formatting, unit changes, the operating system and the requests that pass through to a unit or a C-CPU.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using Maintenance = UnitTest;

TEST_F(Maintenance, InitialisingFallsBackToThePlainFormat) {
  Plc().Tables[20] = Words(20);
  Plc().Tables[20][2] = 0x8400;
  Start();
  Expect("18 04 | 00 00 03 80 40 00 00 04 00 00").EndCode(0x4080);
  Expect("18 04 | 00 00 03 00*7");
  EXPECT_EQ(CpuInitial(Unit), Success);
  Expect("18 04 ...").EndCode(0x4031);
  EXPECT_EQ(CpuInitial(Unit), MainEnd(0x4031));
}

TEST_F(Maintenance, OnlyAFlashDriveIsErasedBeforeTheCopy) {
  Plc().Tables[20] = Words(20);
  Plc().Tables[20][3] = 0x30;
  Start();
  On("...");
  for (const auto& [drive, codes] : {std::pair{1, "18 03"}, {2, "04 01, 18 03"}, {4, "04 01, 18 0a, 13 03, 18 03"}}) {
    Expect("18 03 | ?? ?? ?? ??" + Le16(drive) + "?? ?? ?? ?? 00 00");
    EXPECT_EQ(TransmitROM(Unit, drive), Success);
    EXPECT_EQ(SentCodes(), codes);
  }
  EXPECT_EQ(TransmitROM(Unit, 0), UNIT_E_DRIVE);
}

TEST_F(Maintenance, AHeldUnitChangeIsTakenOverInMode3Only) {
  Plc().Tables[41] = {4, 0x20};
  Start();
  uint32_t status = 9;
  EXPECT_EQ(UnitChangeRequest(Unit, 0x30, 3, &status), UNIT_E_MODULE_NUMBER);
  Expect("0b 0a | 20 00").Silence();
  EXPECT_EQ(UnitChangeRequest(Unit, 0x20, 1, &status), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(status, 9u);

  Expect("0b 0b | 20 00").EndCode(0x4212);
  EXPECT_EQ(UnitChangeRenew(Unit, 0x20, 1, &status), MainEnd(0x4212));
  EXPECT_EQ(status, 4u);

  Expect("0b 0c | 20 00").EndCode(0x4212);
  Expect("0b 0d | 20 00");
  Expect("0b 0c | 20 00");
  EXPECT_EQ(UnitChangeRestart(Unit, 0x20, 3, &status), Success);
  EXPECT_EQ(status, 0xFFFFFFFF);

  for (const auto& [word, expected] : {std::pair{5, 5u}, {6, 0u}}) {
    Plc().Tables[41][0] = word;
    EXPECT_EQ(UnitChangeConfirmation(Unit, &status), Success);
    EXPECT_EQ(status, expected);
  }
}

TEST_F(Maintenance, TheSystemGoesOutInSummedPiecesAndAGapIsNeverClosed) {
  Start("EtherPlcTnToVn");
  On("0d ...");
  const Words big(1000, 0x0101), small = {0xFFFF, 3};
  const OSImageEntry entries[] = {{1, 0, 0x10000, 1000, big.data()}, {2, 0, 8, 2, small.data()}};
  uint32_t value = 0;
  Expect("0d 02 | 00 00").Reply("78 56 34 12");
  EXPECT_EQ(OSWriteStart(Unit, &value), Success);
  EXPECT_EQ(value, 0x12345678u);
  Forget();
  EXPECT_EQ(OSWrite(Unit, 2, entries), Success);
  EXPECT_EQ(OSWriteEnd(Unit), Success);
  EXPECT_EQ(Sent(),
            Like("0d 04 | ff ff", "0d 05 | 01 00 00 00 01 00 c0 03 01*1920 c0 c3",
                 "0d 05 | 01 00 c0 03 01 00 28 00 01*80 28 28", "0d 05 | 02 00 08 00 00 00 02 00 ff ff 03 00 02 00",
                 "0d 06 | ff ff", "0d 02 | ff ff", "10 06 | 01 00"));

  At(3).EndCode(0x4031);
  EXPECT_EQ(OSWrite(Unit, 2, entries), MainEnd(0x4031));
  EXPECT_EQ(SentCodes(), "0d 04, 0d 05, 0d 05");
  EXPECT_EQ(OSWrite(Unit, 0, entries), UNIT_E_OS_WRITE_ARG);

  StatusInitialize(Unit, 0);
  At(4).EndCode(0x4031);
  EXPECT_EQ(OSWrite(Unit, 2, entries), MainEnd(0x4031));
  UnitStatus status{};
  StatusRead(Unit, &status);
  EXPECT_EQ(status.Progress, 50u) << "progress counts whole entries";
}

TEST_F(Maintenance, ReadingTheSystemChecksEachCount) {
  Start("EtherPlcTnToVn");
  Words words(961);
  uint32_t value = 1;
  Expect("0d 07 | 02 00 10 00 00 00 c0 03").Reply("c0 03 11*1920");
  Expect("0d 07 | 02 00 d0 03 00 00 01 00").Reply("01 00 22 22");
  EXPECT_EQ(OSRead(Unit, 2, 16, 961, &value, words.data()), Success);
  EXPECT_EQ(ToHex(words.data(), 1922), Like("11*1920 22 22"));
  Expect("0d 07 ...").Reply("c1 03 11*1922");
  EXPECT_EQ(OSRead(Unit, 2, 16, 961, &value, words.data()), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(OSRead(Unit, 2, 0, 0, &value, words.data()), UNIT_E_SIZE);
  EXPECT_EQ(OSRead(Unit, 2, 0, 0, &value, nullptr), Success);
  EXPECT_EQ(value, 0u);
}

TEST_F(Maintenance, AUnitsReplyIsDeliveredWholeOrMeasured) {
  for (const char* route : {"SerialPlcTnToVn", "EtherPlcTnToVn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    const ByteVector request = Hex("7e 01 05 00 00 00 aa bb");
    ByteVector reply(9);
    int32_t length = 9;
    const auto exchange = [&] {
      return SpecialUnitDataSendReceive(Unit, 0x12, 0x34, 8, request.data(), &length, reply.data());
    };
    Expect("7e 01 | aa bb").To(0, 255, 0x12).Reply("01 02 03");
    EXPECT_EQ(exchange(), Success);
    EXPECT_EQ(reply, Like("7e 01 05 00 00 00 01 02 03"));

    Expect("7e 01 ...").Reply("01 02 03 04 05");
    EXPECT_EQ(exchange(), UNIT_E_SIZE);
    EXPECT_EQ(length, 11);

    // Longer than the room and the sum: a line still reads to the end, and the unit is not asked again.
    WaitingCountWrite(Unit, 300);
    Forget();
    length = 9;
    Expect("7e 01 ...").Reply("01*8");
    EXPECT_EQ(exchange(), UNIT_E_SIZE);
    EXPECT_EQ(length, 14);
    EXPECT_EQ(SentCodes(), "7e 01");

    length = 9;
    Expect("7e 01 ...").EndCode(0x4031);
    EXPECT_EQ(exchange(), MainEnd(0x4031));
    Expect("10 02 ...").To(0, 255);
    EXPECT_EQ(RemoteStop(Unit, nullptr), Success);
  }
}

// No serial number of the host's own goes out, but the unit echoes the head of the command: a reply that came for
// another request, of the same command with another serial number included, is not the unit's.
TEST_F(Maintenance, AUnitsReplyMustEchoTheHeadOfItsRequest) {
  const ByteVector request = Hex("7e 01 05 00 00 00 aa bb"), other = Hex("7e 01 06 00 00 00 aa bb");
  for (const char* route :
       {"SerialPlcTnToVn", "EtherPlcTnToVn", "UsbPlcTnToVn", "EtherHmiTn", "SerialYHmiTn", "SerialYHmiTnToVRU1"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    On("7e 01 ...").Reply("01 02 03");
    ByteVector reply(9, 0xEE);
    int32_t length = 9;
    const auto exchange = [&](const ByteVector& command) {
      return SpecialUnitDataSendReceive(Unit, 0x12, 0x34, 8, command.data(), &length, reply.data());
    };
    std::vector<ByteVector> earlier;
    Port().Tamper = [&](ByteVector& frame) { earlier.push_back(frame); };
    uint16_t word = 0;
    int32_t points = 0;
    ASSERT_EQ(exchange(other), Success);
    ASSERT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, &word), Success);
    for (const ByteVector& stale : earlier) {
      std::ranges::fill(reply, 0xEE);
      Port().Tamper = [&](ByteVector& frame) { frame = stale; };
      EXPECT_EQ(exchange(request), UNIT_E_REPLY_INVALID);
      EXPECT_EQ(reply, ByteVector(9, 0xEE));
    }
    Port().Tamper = nullptr;
    EXPECT_EQ(exchange(request), Success);
  }
}

// The host gets only the data, so the sum of a line's frame is checked before it.
TEST_F(Maintenance, AUnitsReplyOverALineMustMatchItsSum) {
  const ByteVector request = Hex("7e 01 05 00 00 00 aa bb");
  for (const char* route : {"SerialPlcTnToVn", "SerialTSU1TnToVn", "SerialYHmiTn", "UsbPlcTnToVn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    ByteVector reply(9, 0xEE);
    int32_t length = 9;
    On("7e 01 | aa bb").Reply("01 02 03");
    Port().Tamper = [](ByteVector& frame) { frame.back() ^= 1; };
    EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x12, 0x34, 8, request.data(), &length, reply.data()), UNIT_E_REPLY_SUM);
    EXPECT_EQ(reply, ByteVector(9, 0xEE));
  }
}

// As the host's own raw exchange, a line waits between the tries of a unit's request, not after the last.
TEST_F(Maintenance, AUnitsRequestOverALineWaitsOnlyBetweenItsTries) {
  const ByteVector request = Hex("7e 01 05 00 00 00 aa bb");
  for (const char* route : {"SerialPlcTnToVn", "SerialYHmiTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    WaitingCountWrite(Unit, 300);
    Forget();
    for (int tries = 0; tries < 3; ++tries) Port().AnswerWith({"10 02 10 05"});
    ByteVector reply(9);
    int32_t length = 9;
    EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x12, 0x34, 8, request.data(), &length, reply.data()),
              UNIT_E_REPLY_INVALID);
    EXPECT_EQ(Clock.Sleeps, (std::vector<uint32_t>{300, 300}));
    EXPECT_EQ(Port().Calls.Count("DataSend"), 3u);
  }
}

// In an encrypted session the unit's reply comes sealed, with the data 34 12, by a key that the table has or not.
TEST_F(Maintenance, ASealedReplyOfAUnitIsOpenedAndMeasuredWithoutItsTrailer) {
  const auto area = [](const char* key) {
    return "9c 00 04 00 00 00 | 7e 01 05 00 12 00 | 35 ca f1 d5 62 40 d5 09 40 47 4b af dd 04 a9 69 | "
           "18 01 01 83 14 | 01 01 " +
           std::string(key) + " 00*16 0e";
  };
  const struct {
    const char* Route;
    std::string Head, Tail;
  } cases[] = {{"EtherPlcTnToVn", "d7 01 00 00*16 length | ", ""},
               {"EtherDirectPlcTnToVn", "d7 01 00 00*16 length | ", ""},
               {"SerialPlcTnToVn", "< 00*6 length ", " >"},
               {"UsbPlcTnToVn", "< 00*6 length ", " >"},
               {"EtherHmiTn", "< 00*24 length ", " >"},
               {"EtherHmiTnToVnKR", "< 00*24 length ", " >"}};
  const ByteVector request = Hex("7e 01 05 00 00 00 aa bb");
  for (const auto& [route, head, tail] : cases) {
    SCOPED_TRACE(route);
    Reset();
    Plc().Identity.Encrypts = true;
    Start(route);
    ByteVector reply(64);
    int32_t length = 64;
    const auto exchange = [&] {
      return SpecialUnitDataSendReceive(Unit, 0x12, 0x34, 8, request.data(), &length, reply.data());
    };
    Port().AnswerWith({head + area("1f") + tail});
    EXPECT_EQ(exchange(), Success);
    EXPECT_EQ(ToHex(reply.data(), length), "7e 01 05 00 12 00 34 12");

    // The room that the data needs is enough, and a smaller one learns that room.
    for (const auto& [room, expected] : {std::pair{8, Success}, {7, UNIT_E_SIZE}}) {
      length = room;
      Port().AnswerWith({head + area("1f") + tail});
      EXPECT_EQ(exchange(), expected);
      EXPECT_EQ(length, 8);
    }

    length = 64;
    Port().AnswerWith({head + area("20") + tail});
    EXPECT_EQ(exchange(), UNIT_E_REPLY_INVALID);
  }
}

TEST_F(Maintenance, PrivateRequestsFillTheirRecords) {
  Start();
  const auto check = [&](uint16_t code, auto record, const std::string& fields, const std::string& reply,
                         const std::string& filled) {
    SCOPED_TRACE(code);
    Expect("0e 06 |" + Le16(code) + "00*4 " + fields).Reply("ee*6 07 00 " + reply);
    EXPECT_EQ(PrivateCommunicateCCPU(Unit, code, &record), Success);
    EXPECT_EQ(ToHex(&record, sizeof record), Like("07 00 00 00 " + filled));
  };
  ByteVector buffer(256);
  check(0x0101, CCPURecord0101{}, "", "11*24", "11*24");
  check(0x0102, CCPURecord0102{0, 1, {}}, "01 00", "ee ee 02 00 11*256", "02 00 00 00 11*256");
  check(0x0104, CCPURecord0104{0, {1}}, "", "'abcdef'", "'abcdef'");
  check(0x0107, CCPURecord0107{}, "", "'abcd' 11*256", "'abcd' 11*256");
  check(0x0105, CCPURecord0105{0, 9, 2, buffer.data(), 1, {}}, "09 00 02 00", "'ab' 01 00 'cdef' 55*256",
        "09 00 01 00 ... 'abcdef'");
  check(0x0108, CCPURecord0108{0, 1, 2, 3, buffer.data()}, Le32(1) + Le32(2) + Le32(3), "44*6", "...");
  check(0x0103, CCPURecord0103{0, 9, 5, 6, buffer.data()}, "00 00" + Le32(9) + Le32(5) + Le32(6), Le32(4) + "33*4",
        Le32(9) + Le32(4) + "...");
  check(0x0109, CCPURecord0103{0, 9, 5, 6, buffer.data()}, "...", Le32(1) + "22", Le32(9) + Le32(1) + "...");
  EXPECT_EQ(buffer, Like("22 33*3 44*2 55*250"));
  for (const uint16_t code : {0x0801, 0x0805}) {
    check(code, CCPURecord0801{0, 9, 2, "hi"}, "00 00" + Le32(9) + Le32(2) + "'hi'", "", "...");
  }
  check(0x0802, CCPURecord0802{0, 9, 2}, "00 00" + Le32(9) + Le32(2), "", "...");
  for (const uint16_t code : {0x0803, 0x0C02}) check(code, CCPURecord0803{}, "", "", "");
  check(0x0804, CCPURecord0804{0, 9}, "00 00" + Le32(9), "", "...");
  check(0x0C01, CCPURecord0C01{0, 0, {{1}, {2}}}, "01 00*23 02 00*23", "08 00", "08 00 00 00 ...");
}

TEST_F(Maintenance, AFailedPrivateRequestLeavesRecordAndBufferAlone) {
  Start();
  const auto refused = [&](uint16_t code, auto record, Result expected) {
    const std::string before = ToHex(&record, sizeof record);
    EXPECT_EQ(PrivateCommunicateCCPU(Unit, code, &record), expected) << code;
    EXPECT_EQ(ToHex(&record, sizeof record), before);
  };
  ByteVector buffer(256);
  refused(0x0106, CCPURecord0803{}, UNIT_E_NOT_SUPPORTED);
  refused(0x0102, CCPURecord0102{0, 2, {}}, UNIT_E_FLAG_NOT_ZERO);
  refused(0x0108, CCPURecord0108{0, 0, 0, 0x80000001, buffer.data()}, UNIT_E_FLAG_NOT_ZERO);
  refused(0x0105, CCPURecord0105{0, 0, 8, buffer.data(), 1, {}}, UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "");

  At(1).Reply("00*6 07 00 01 01 00 00 55*257");
  refused(0x0103, CCPURecord0103{0, 0, 4, 256, buffer.data()}, UNIT_E_SIZE);
  At(1).Reply("00*6 07 00 01 00 02 00 00*4 55*512");
  refused(0x0105, CCPURecord0105{0, 0, 1, buffer.data(), 1, {}}, UNIT_E_SIZE);
  At(1).Reply("00*6 07 00 55*23");
  refused(0x0101, CCPURecord0101{}, UNIT_E_REPLY_INVALID);
  EXPECT_EQ(buffer, ByteVector(256));
}

}  // namespace
}  // namespace ztunit::test
