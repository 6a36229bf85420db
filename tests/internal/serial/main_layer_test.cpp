// What the exports do not show directly of the main layer's frames and of OpenInitial.
#include "protocol/finishing.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/relay.h"
#include "protocol/request.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class MainLayer : public UnitTest {
 protected:
  MainUnit& Main() const { return *static_cast<MainUnit*>(Unit); }
};

TEST_F(MainLayer, TheCapabilityRecordOnlyLowersLimits) {
  using Limits = std::array<uint32_t, 7>;  // bytes, words, file entries, clear bytes, steps, random, monitor points
  const Limits defaults = {1920, 960, 30, 960, 240, 96, 480};
  const struct {
    uint16_t CpuType;
    Words Record;
    Limits Expected;
  } cases[] = {
      {0x441, {2, 0x23, 0, 800, 60, 0, 0, 0, 100}, defaults},
      {0x441, {1, 0x00, 0, 800, 60, 0, 0, 0, 100}, defaults},
      {0x441, {1, 0x23, 0, 0, 0, 0, 0, 0, 0}, defaults},
      {0x251, {1, 0x23, 0, 4000, 400, 0, 0, 0, 900}, defaults},
      {0x251, {1, 0x23, 0, 1000, 60, 0, 0, 0, 100}, {1000, 500, 15, 960, 240, 60, 100}},
      {0x261, {1, 0x03, 0, 800, 60}, {800, 400, 12, 800, 200, 30, 480}},
      {0x261, {1, 0x03, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 480}},
  };
  for (auto [cpuType, record, expected] : cases) {
    Reset();
    record.resize(14);
    Plc().Identity.CpuType = cpuType;
    Plc().Tables[WorkTables::Capability] = record;
    Start("SerialPlcTn");
    const RequestLimits& limits = Main().Limits;
    EXPECT_EQ((Limits{limits.ByteCountMax, limits.WordCountMax, limits.FileInfoCountMax, limits.ByteCountMax2,
                      limits.DwordCountMax, limits.RandomPointMax, Main().Support.MonitorPointMax}),
              expected);
  }
}

TEST_F(MainLayer, OpenInitialKeepsWhatTheControllerTells) {
  Plc().Tables[WorkTables::Capability] = {1, 0x0608, 0, 0, 0, 0, 0xFD, 0, 0, 0, 0, 0, 0x8123, 0x0456};
  Plc().Tables[WorkTables::Support] = {6, 0, 0, 11, 12, 13, 14, 15};
  Plc().Tables[WorkTables::TransientPath][150] = 0xABCD;
  Start("SerialPlcTn");
  const Capabilities& support = Main().Support;
  EXPECT_EQ(support.RandomReadMode, 1);
  EXPECT_EQ(support.SystemConstructionParam, 0x123u);
  EXPECT_EQ(support.UnitInformationParam, 0u);
  EXPECT_EQ((std::vector<uint32_t>{support.SupportFunction1, support.SupportFunction2, support.SupportFunction3,
                                   support.SupportFunction4, support.SupportFunction5}),
            (std::vector<uint32_t>{11, 12, 13, 14, 0}));
  EXPECT_EQ(ToHex(RecordBytes(Main().Pair.TransientPathInformation)), Like("00*300 cd ab"));

  On("04 01 | bf bf 00 00 32 ...").EndCode(0x4031);
  EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialFull), Success);
  EXPECT_EQ(ToHex(RecordBytes(Main().Pair.TransientPathInformation)), Like("00*302"));
}

TEST_F(MainLayer, OpenInitialReadsTheTablesWithinTheLimitsThatTheControllerHasJustSet) {
  // 200 bytes to a request: the 151 words of the transient paths take two reads. A support count of 2 covers only the
  // words before the first support word.
  const std::string early = "04 20 | ", plain = "04 01 | ";
  const struct {
    const char* Route;
    bool Encrypts;
    Lines Expected;
  } cases[] = {
      {"SerialPlcTn",
       false,
       {plain + "bf bf 00 00 32 00 64 00", plain + "bf bf 64 00 32 00 33 00", plain + "bf bf 00 00 2d 00 01 00"}},
      {"SerialPlcTn",
       true,
       {early + "bf bf 00 00 32 00 64 00", early + "bf bf 64 00 32 00 33 00", early + "bf bf 00 00 2d 00 01 00"}},
      {"SerialPlcTnToVn",
       false,
       {plain + "bf bf 00 00 32 00 64 00", plain + "bf bf 64 00 32 00 33 00", plain + "bf bf 05 00 2d 00 01 00",
        plain + "bf bf 03 00 2d 00 01 00", plain + "bf bf 04 00 2d 00 01 00"}},
  };
  for (const auto& [route, encrypts, expected] : cases) {
    SCOPED_TRACE(route);
    Reset();
    Plc().Identity.Encrypts = encrypts;
    Plc().Tables[WorkTables::Capability] = {1, 1, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Plc().Tables[WorkTables::Support] = {2, 0, 0, 11, 12, 13, 14, 15};
    Plc().Tables[WorkTables::TransientPath] = SomeWords(151);
    Create(route);
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialFull), Success);
    Lines read;
    for (const std::string& line : Sent()) {
      if (line == Like("?? ?? | bf bf ?? ?? 32 00 ...") || line == Like("?? ?? | bf bf ?? ?? 2d 00 ...")) {
        read.push_back(line);
      }
    }
    EXPECT_EQ(read, Like(expected));
    const Words paths = SomeWords(151);
    EXPECT_EQ(ToHex(RecordBytes(Main().Pair.TransientPathInformation)), ToHex(paths.data(), 2 * paths.size()));
  }
}

TEST_F(MainLayer, TheWishForNoReplyMovesIntoTheHeader) {
  Start("SerialPlcTn");
  On("...");
  EXPECT_EQ(Request(Main(), command::RemoteReset).Exchange(), Success);
  EXPECT_EQ(Port().Calls.Take({"DataSend", "DataReceive"}), Like("DataSend ... 3c 00 02 00 | 10 10 06 serial ..."));
}

TEST_F(MainLayer, ARequestThatCannotBeEncryptedIsNotSent) {
  Plc().Identity.Encrypts = true;
  Start("SerialPlcTn");
  Header().Calls.FailAlways("APFooterAppend", UNIT_E_OUT_OF_MEMORY);
  uint16_t word = 0;
  int32_t points = 0;
  EXPECT_EQ(DeviceWrite(Unit, Name("D0"), 1, &points, &word), UNIT_E_OUT_OF_MEMORY);
  EXPECT_EQ(Port().Calls.Take(), Like());
}

TEST_F(MainLayer, TheCCLinkHeaderNamesItsModuleWhereTheRouteNamesTheCpu) {
  const struct {
    uint32_t ModuleIo, TargetType, Network;
    uint32_t SeenModuleIo, SeenCpuIo, OwnStationFlag;
  } cases[] = {{0x3FF, 0, 0, 0x20, 0x3FF, 1}, {0x3FF, 12, 1, 0x3FF, 0x20, 0}, {0x02, 0, 0, 0x02, 0x20, 1}};
  for (const auto& row : cases) {
    Reset();
    Parameter.ModuleIoNumber = row.ModuleIo;
    Parameter.TargetType = row.TargetType;
    Parameter.NetworkNumber = row.Network;
    Start("SerialPlcTn");
    On("...");
    const auto finish = [&](const RequestArea& area, uint32_t& length) {
      return Main().FrameFinishCCLink(0x20, 1, 2, area, length);
    };
    EXPECT_EQ(Request(Main(), {0x0B, 0x7F}).Exchange(finish), Success);
    EXPECT_EQ(Header().Calls.Take({"HeaderMakeCCLink"}), Like("HeaderMakeCCLink 6 28 1 2"));
    EXPECT_EQ(Header().LastRoute.ModuleIoNumber, row.SeenModuleIo);
    EXPECT_EQ(Header().LastRoute.CpuIoNumber, row.SeenCpuIo);
    EXPECT_EQ(Header().LastRoute.OwnStationFlag, row.OwnStationFlag);
  }
}

TEST_F(MainLayer, ARenegotiatingExchangeRepeatsOnlyTheHandshake) {
  Parameter.NetworkNumber = 1;
  Parameter.StationNumber = 3;
  Start("SerialPlcTn");
  Plc().Identity.Locked = true;
  Expect("01 03 | ...").To(0, 255);
  Request request(Main(), command::DeviceBatchRead);
  ASSERT_EQ(request.Finish(), Success);
  EXPECT_EQ(Main().SendReceiveOnceRenegotiate(request.ReplyOffset(), request.FrameLength()), MainEnd(0x4006));
  EXPECT_EQ(SentCodes(), "04 01, 01 01, 01 03");
  EXPECT_EQ(Main().Target.StationNumber, 3);
}

TEST_F(MainLayer, SpecialUnitDataKeepsTheHostsSerialNumberThroughEncryptionAndAResend) {
  Plc().Identity.Encrypts = true;
  Plc().Devices.Set("D0", {0x1234});
  Start("SerialPlcTn");
  Request request(Main(), command::DeviceBatchRead);
  request.Resize(2).Bytes(Hex("77 07 00 00 | a8 00 00*4 01 00"));
  const auto finish = [&](const RequestArea& area, uint32_t& length) {
    return Main().SpecialUnitDataFrameFinish(true, area, length);
  };
  ASSERT_EQ(request.Finish(finish), Success);
  Port().AnswerWith({"10 02 ff ff"});
  int32_t room = 200;
  uint8_t* const frame = Main().FrameBuffer.data();
  EXPECT_EQ(Main().SpecialUnitDataExchange(request.FrameLength(), frame, room, frame), Success);
  EXPECT_EQ(ToHex(request.Reply().Rest()), "34 12");
  const Command command = Commands().at(0);
  EXPECT_TRUE(command.Encrypted);
  EXPECT_EQ(command.Serial, 0x0777);
}

TEST_F(MainLayer, MotionDataNeverOverrunsTheHostsRoom) {
  const std::string head = "< 00*6 length 9c 00 04 00 ";
  const struct {
    std::string Wire;
    Result Expected;
    int32_t Length;
    const char* Delivered;
  } cases[] = {
      {head + "00 00 | 0e 01 00*4 01 10 03 >", Success, 3, "01 10 03 00"},
      {head + "00 00 | 0e 01 00*4 01*6 >", UNIT_E_SIZE, 6, "00*4"},
      {head + "31 40 | 0e 01 00*4 >", MainEnd(0x4031), 4, "00*4"},
      {head + "00 00 | 0e 01 >", UNIT_E_REPLY_INVALID, 4, "00*4"},
      {"10 02 01 10 03 '02'", UNIT_E_REPLY_SUM, 4, "00*4"},
  };
  Start("SerialPlcTnToVn");
  for (const auto& [wire, expected, length, delivered] : cases) {
    Port().AnswerWith({wire});
    ByteVector reply(4);
    int32_t room = 4;
    EXPECT_EQ(MotionDataSendReceiveCommand(Main(), 2, "hi", &room, reply.data()), expected);
    EXPECT_EQ(room, length);
    EXPECT_EQ(reply, Like(delivered));
    EXPECT_EQ(Port().Calls.Take({"DataSend"}), Like("DataSend ... 1c 00 02 00 | 0e 01 00*4 'hi' 10 03 ?? ??"));
  }
}

// A link that takes the reply into the buffer of the request may leave the request there. Behind a HEADER module whose
// request head is laid out as its reply head, that has the command where the reply's stands and no end code. Only what
// a controller wrote has the reply bit in its kind.
TEST_F(MainLayer, TheRequestLeftInItsBufferIsNoAnswer) {
  for (const char* route : {"EtherPlcTn", "XnetTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    for (const ztunit::Command command : {command::DataLoggingSettingBegin, command::FileOpen}) {
      Request request(Main(), command);
      request.U16(0).U16(0).U16(4).U16(3);
      ASSERT_EQ(request.Finish(), Success);
      uint32_t kindOffset = 0;
      ASSERT_EQ(KindOffsetGet(Main(), kindOffset), Success);
      const ByteSpan frame = Main().FrameBuffer;
      std::copy_n(frame.begin() + request.Area().FrameCommandOffset, 2, frame.begin() + request.ReplyOffset());
      StoreU16(frame, kindOffset + field::KindEndCode, 0);
      Main().ReplyEnd = request.FrameLength() + 2;
      EXPECT_FALSE(AnsweredWithoutEndCode(Main(), request, command));

      frame[kindOffset] |= ReplyBit;
      EXPECT_TRUE(AnsweredWithoutEndCode(Main(), request, command));
    }
  }
}

}  // namespace
}  // namespace ztunit::test
