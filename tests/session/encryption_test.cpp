#include <cstring>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Encryption : public UnitTest {
 protected:
  Encryption() { Plc().Identity.Encrypts = true; }

  void SessionSet(uint16_t id) {
    UserSession session{.Id = id};
    std::memcpy(session.Value, "a session value!", sizeof session.Value);
    ASSERT_EQ(SetSessionID(Unit, &session), Success);
  }

  // The words that one request of a long read asks for.
  uint16_t WordsPerRequest() {
    Words words(2000);
    int32_t points = 0;
    Forget();
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 2000, &points, words.data()), Success);
    return Fields(Commands().at(0)).Skip(6).U16();
  }
};

// The cipher texts and check values in this file were computed with other tools.
TEST_F(Encryption, RequestsAreSealedByteForByte) {
  Start();
  const std::string data = "11 31 serial 14 00 | c1 53 63 58 4e a4 74 6c b7 e5 60 c5 27 33 0f fc | 00 00 | ";
  const std::string block = "| 01 01 07 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af 0e | 02 00 | a8 3f b9 c9 | ";

  EXPECT_EQ(UserAuthenticationLogout(Unit, 1), Success);
  EXPECT_EQ(Port().Calls.Take({"DataSend"}),
            Like("DataSend ... " + data + "29 01 04 | 83 14 80 02 81 04 82 05" + block + "00 a5 c3 b9 9b"));

  SessionSet(0x21);
  On("11 31 ...").Reply("");
  EXPECT_EQ(UserAuthenticationLogout(Unit, 1), Success);
  EXPECT_EQ(Port().Calls.Take({"DataSend"}), Like("DataSend ... " + data +
                                                  "3c 01 05 | 02 12 83 14 80 02 81 04 82 04 | "
                                                  "21 00 f3 5f 3e 5e d8 a4 2e ad 53 94 f3 69 20 9c 54 93" +
                                                  block + "55 5a cc a4"));
}

TEST_F(Encryption, DataOfEveryLengthGoThereAndBack) {
  for (const char* route : {"EtherPlcTn", "SerialPlcTn"}) {
    Reset();
    Plc().Identity.Encrypts = true;
    Start(route);
    for (const int32_t count : {1, 3, 4, 5, 7, 8, 9, 1000}) {
      SCOPED_TRACE(route + std::string(" ") + std::to_string(count));
      Words words(count);
      int32_t points = 0;
      EXPECT_EQ(DeviceWrite(Unit, Name("D0"), count, &points, SomeWords(count).data()), Success);
      EXPECT_EQ(DeviceRead(Unit, Name("D0"), count, &points, words.data()), Success);
      EXPECT_EQ(words, SomeWords(count));
      for (const Command& command : Commands()) EXPECT_TRUE(command.Encrypted);
    }
  }
}

TEST_F(Encryption, NothingIsSentWhenARequestCannotBeSealed) {
  Start();
  for (const char* entry : {"APFooterAppend", "DummyPacketMake"}) {
    Header().Calls.Fail(entry, 0x01804321);
    EXPECT_EQ(UserAuthenticationLogout(Unit, 0), 0x01804321u) << entry;
  }
  EXPECT_EQ(Port().Calls.Count("DataSend"), 0u);

  for (const size_t size : {511, 513}) {
    Registry.SetBinary(KeysKey, "AESKeyTable", ByteVector(size));
    Create("EtherPlcTn");
    EXPECT_EQ(Connected(), UNIT_E_MODULE_VALUE);
  }
}

TEST_F(Encryption, AChangedReplyFailsItsCheck) {
  Start();
  On("0b 19 ...").Reply("34 12");
  // In the dummy packet's check value, the vector, and the cipher text.
  for (const size_t fromEnd : {1, 20, 50}) {
    Port().Tamper = [=](ByteVector& frame) { frame[frame.size() - fromEnd] ^= 1; };
    uint16_t mode = 0;
    EXPECT_EQ(GetNewBlockPasswordMode(Unit, &mode), UNIT_E_REPLY_CRC) << fromEnd;
    EXPECT_EQ(mode, 0);
  }
}

TEST_F(Encryption, NoFieldOfAReplysExtensionIsTrusted) {
  Start();
  const std::string cipher = "12 00 | 35 ca f1 d5 62 40 d5 09 40 47 4b af dd 04 a9 69 | ";
  const std::string block = "18 01 01 83 14 | 01 01 ";
  const struct {
    const char* What;
    std::string Reply;
    Result Answer;
  } cases[] = {
      {"the last key", cipher + block + "1f 00*16 0e", Success},
      {"no extension", "00 00 | 34 12", Success},
      {"check values of 0", "04 00 | 34 12 | 0e 01 02 81 04 82 04 | 00*4 ff*4", Success},
      {"a key beyond the table", cipher + block + "20 00*16 0e", UNIT_E_REPLY_INVALID},
      {"padding over the data asked for", cipher + block + "1f 00*16 0f", UNIT_E_REPLY_INVALID},
      {"more padding than data", cipher + block + "1f 00*16 11", UNIT_E_REPLY_INVALID},
      {"a broken cipher block", "04 00 | 34 12 | " + block + "1f 00*16 00", UNIT_E_REPLY_INVALID},
      {"a short entry", cipher + "07 01 01 83 03 | 01 01 1f", UNIT_E_REPLY_INVALID},
      {"an entry beyond the reply", cipher + block + "1f 00*16", UNIT_E_REPLY_INVALID},
      {"pairs beyond the reply", cipher + "03 01 ff 83", UNIT_E_REPLY_INVALID},
      {"more alignment than data", "04 00 | 34 12 | 06 01 01 80 02 | 03 00", UNIT_E_REPLY_INVALID},
      {"an offset beyond the reply", "ff ff | 34 12", UNIT_E_REPLY_INVALID},
      {"an offset into the head", "01 00 | 34 12", UNIT_E_REPLY_INVALID},
      {"a length byte beyond the reply", "04 00 | 34 12 | ff 01 00", UNIT_E_REPLY_INVALID},
  };
  for (const auto& c : cases) {
    Port().AnswerWith({"d7 01 00 00*16 length | 9c 00 04 00 00 00 | 0b 19 serial " + c.Reply});
    uint16_t mode = 0;
    EXPECT_EQ(GetNewBlockPasswordMode(Unit, &mode), c.Answer) << c.What;
    EXPECT_EQ(mode, c.Answer == Success ? 0x1234 : 0) << c.What;
  }
}

// Some links answer a cancel before they open the reply that came. What an undo reads of that reply is its plain data:
// the handle that an open gave, the entries that a data-logging beginning refused.
TEST_F(Encryption, AnUndoBehindACancelReadsThePlainReply) {
  const ByteVector data = SomeBytes(100);
  DataLoggingParameter entries[11] = {{"COMMON.LOG", data.data(), 100}, {"ONE.LOG", data.data(), 100}};
  for (const char* route : {"EtherPlcTn", "EtherHmiTn", "XnetTn", "SerialPlcTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Plc().Identity.Encrypts = true;
    Start(route);
    Plc().Drives.Put(0, "LONG.VPG", data);
    Expect("18 27 ...").Reply("34 12").Run([this] { RequestCancel(Unit, 1); });
    Expect("18 2a | 34 12 01 00");
    uint32_t size = 0;
    EXPECT_EQ(FileRead2(Unit, 0, "LONG", FILE_TYPE_VPG, &size, nullptr), UNIT_E_CANCELLED);
    RequestCancel(Unit, 0);

    Expect("08 19 | 01 00 77 00 04 00 03 00").Reply("01 00 | 0a 00 00*20").Run([this] { RequestCancel(Unit, 1); });
    Expect("08 1a | 01 00 02 00").Reply("00*24");
    uint16_t status = 0;
    uint32_t values[11]{};
    EXPECT_EQ(DataLoggingParameterWrite(Unit, 4, 1, 0x77, 3, entries, &status, values), UNIT_E_CANCELLED);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(values[0], 0x0Au);
    RequestCancel(Unit, 0);
  }

  // A reply that fails its check gives no handle, and nothing is closed in its name.
  Reset();
  Plc().Identity.Encrypts = true;
  Start("EtherPlcTn");
  Plc().Drives.Put(0, "LONG.VPG", data);
  On("18 27 ...").Run([this] { RequestCancel(Unit, 1); });
  Port().Tamper = [](ByteVector& frame) { frame[frame.size() - 20] ^= 1; };
  uint32_t size = 0;
  EXPECT_EQ(FileRead2(Unit, 0, "LONG", FILE_TYPE_VPG, &size, nullptr), UNIT_E_CANCELLED);
  EXPECT_EQ(SentCodes(), "18 27");
}

TEST_F(Encryption, TheEntriesRoomIsTakenFromTheLimitsOnce) {
  Start();
  EXPECT_EQ(WordsPerRequest(), 960 - 21);
  EXPECT_EQ(OpenInitial(Unit, &InitialRecord, 0), Success);
  EXPECT_EQ(WordsPerRequest(), 960 - 21);
  for (int repeat = 0; repeat < 40; ++repeat) SessionSet(0x21);
  On("04 01 ...").Reply("00*1858");
  EXPECT_EQ(WordsPerRequest(), 960 - 31);
}

TEST_F(Encryption, DroppingASessionDoesNotLiftTheLimitsAboveTheControllers) {
  // The controller's bytes arrive while a session's room is taken: 1,858 bytes to the own station and 898 behind
  // another. A record that lowers nothing may still be too close above them for all of the room to come back.
  const struct {
    bool OtherStation;
    uint16_t ControllerBytes;
    uint16_t Words;
  } cases[] = {{false, 1000, 500}, {false, 1870, 935}, {true, 910, 455}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ControllerBytes);
    Reset();
    Plc().Identity.Encrypts = true;
    if (c.OtherStation) {
      Parameter.NetworkNumber = 1;
      Parameter.StationNumber = 3;
      Parameter.OtherStationAccess = 1;
    }
    Start();
    SessionSet(0x21);
    Plc().Tables[WorkTables::Capability] = {1, 1, 0, c.ControllerBytes, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(OpenInitial(Unit, &InitialRecord, 0), Success);
    SessionSet(0xFFFF);
    EXPECT_EQ(WordsPerRequest(), c.Words);
  }
}

TEST_F(Encryption, ASessionTakesItsRoomFromLimitsThatStayWithinTheControllers) {
  // Words of a full request: 960 to the own station and 480 behind another, less 21 for the framing; the controller
  // may lower them at OpenInitial. A session takes 10 more words, whether a login or SetSessionID brings it, for as
  // long as it is held.
  const struct {
    bool OtherStation;
    uint16_t ControllerBytes;
    bool LogsIn;
    uint16_t Before, After;
  } cases[] = {
      {false, 0, false, 939, 929},   {false, 0, true, 939, 929},   {true, 0, false, 459, 449},
      {true, 0, true, 459, 449},     {true, 500, false, 250, 240}, {true, 500, true, 250, 240},
      {false, 1000, true, 500, 490},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.OtherStation << " " << c.ControllerBytes << " " << c.LogsIn);
    Reset();
    Plc().Identity.Encrypts = true;
    Plc().Security.Users = {{"anna", {"password1", 3}}};
    if (c.ControllerBytes != 0) {
      Plc().Tables[WorkTables::Capability] = {1, 1, 0, c.ControllerBytes, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    if (c.OtherStation) {
      Parameter.NetworkNumber = 1;
      Parameter.StationNumber = 3;
      Parameter.OtherStationAccess = 1;
    }
    Start();
    EXPECT_EQ(WordsPerRequest(), c.Before);
    uint16_t number = 0xFFFF;
    UserSession session{};
    if (c.LogsIn) {
      ASSERT_EQ(UserAuthenticationLogin(Unit, "anna", "password1", &number, &session), Success);
    } else {
      SessionSet(0x21);
    }
    EXPECT_EQ(WordsPerRequest(), c.After);
    // Neither a logout nor a second login gives room back or takes more.
    On("11 31 ...").Reply("");
    EXPECT_EQ(UserAuthenticationLogout(Unit, 0), Success);
    EXPECT_EQ(UserAuthenticationLogin(Unit, "anna", "password1", &number, &session), Success);
    EXPECT_EQ(WordsPerRequest(), c.After);
    // Dropping the session gives its room back, and no more.
    SessionSet(0xFFFF);
    EXPECT_EQ(WordsPerRequest(), c.Before);
  }
}

}  // namespace
}  // namespace ztunit::test
