// The links to a VF controller: the access footer, the check of replies, and what the routes switch off.
#include "support/link_test.h"

#include <gmock/gmock.h>

namespace ztunit::test {
namespace {

constexpr const char* Routes[] = {"EtherPlcTnToVF",  "EtherDirectPlcTnToVF", "UsbPlcTnToVF",
                                  "SerialPlcTnToVF", "SerialTSU1TnToVF",     "SerialYHmiTnToVF"};

class VFLinks : public LinkTest {
 protected:
  // Flags, kind, user name, semaphore and password, as the next request carries them.
  ByteVector Footer() {
    EXPECT_EQ(Read(), Success);
    const std::vector<Command> commands = Commands();
    return commands.empty() ? ByteVector() : commands.back().AccessFooter;
  }

  const ByteVector Semaphore = Hex("10*8"), Password = Hex("a5*16");
};

TEST_F(VFLinks, EveryRouteSendsTheFooterAndChecksTheReply) {
  for (const char* route : Routes) {
    SCOPED_TRACE(route);
    Reset();
    Plc().Devices.Set("D0", {0x1234});
    Start(route);
    LoginUserNameSet(Unit, "a name of 25 characters..", 1);
    FileWriteSemaphoreSet(Unit, Semaphore.data(), 1);
    CPUAccessPasswordSet(Unit, Password.data(), 0);
    EXPECT_EQ(Footer(), Like("d8 ?? 'a name of 25 charact' 10*8 a5*16"));
    EXPECT_EQ(Word, 0x1234);

    Header().Calls.FailAlways("CheckPacketCRC", standin::PacketCheckFailed);
    EXPECT_EQ(Read(), standin::PacketCheckFailed);
  }
}

TEST_F(VFLinks, AnOddRequestIsPaddedAndItsMarkStays) {
  Start("SerialPlcTnToVF");
  EXPECT_EQ(Footer(), Like("c0 00 00*44"));
  Plc().Drives.Put(0, "A.VCD", ByteVector(10));  // room for the part before a trailer without a CRC
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", FILE_TYPE_VCD, 0, 3, "abc"), Success);
  EXPECT_THAT(Sent(), testing::Contains(Like("18 29 | ... 03 00 'abc' 00")));
  EXPECT_EQ(Footer(), Like("c0 80 00*44"));
}

TEST_F(VFLinks, RequestsLeaveRoomForTheFooterOnceHoweverOftenTheUnitIsOpened) {
  for (const char* route : Routes) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    Close(Unit);
    ASSERT_EQ(Connected(), Success);
    const Words words = SomeWords(1000);
    int32_t points = 0;
    EXPECT_EQ(DeviceWrite(Unit, Name("D0"), 1000, &points, words.data()), Success);
    EXPECT_THAT(Sent(), testing::Contains(Like("14 01 | a8 00 ?? ?? 00 00" + Le16(960 - 24) + "...")));
  }
}

TEST_F(VFLinks, TheStationIsIdentifiedWithoutFlagsWhichComeBackAfterAFailure) {
  for (const char* route : {"SerialPlcTnToVF", "UsbPlcTnToVF"}) {
    SCOPED_TRACE(route);
    Reset();
    Expect("01 14 ...").EndCode(0x4100);
    EXPECT_EQ(OpenNew(route), MainEnd(0x4100));
    EXPECT_EQ(Commands().at(0).AccessFooter, Like("00 ..."));
    ASSERT_EQ(Connected(), Success);

    // The same holds for a recovery.
    At(1).EndCode(0x4006);
    EXPECT_EQ(Read(), Success);
    Lines flags;
    for (const Command& command : Commands()) flags.push_back(ToHex(command.AccessFooter));
    EXPECT_EQ(flags, Like("c0 ...", "00 ...", "c0 ..."));
  }
}

TEST_F(VFLinks, OnlyOnEthernetIsTheSecurityKeyProvedForARefusedRequest) {
  const ByteVector key = SomeBytes(32);
  for (const std::string_view route : Routes) {
    SCOPED_TRACE(route);
    Reset();
    Plc().Tables[WorkTables::Support][8] = 2;
    Plc().Tables[WorkTables::SecurityKey] = {0, 0, 0, 0, 0, 0, 0, 2};
    Start(route);
    SetSecurityKeyData(Unit, key.data(), 0xFFFF, 192);
    const bool proves = route.starts_with("Ether");
    Expect("04 01 | a8 00 00*4 01 00").EndCode(0x4410);
    if (proves) {
      Expect("01 42").Reply("05 00 00*16");
      Expect("01 43 | 05 00 " + ToHex(key)).Reply("");
      Expect("04 01 | a8 00 00*4 01 00").Reply("34 12");
    }
    EXPECT_EQ(Read(), proves ? Success : MainEnd(0x4410));
    EXPECT_EQ(TakeFaults(), Lines());
  }
}

TEST_F(VFLinks, ANewerStationIsAcceptedOnlyForSomeTargets) {
  const std::tuple<uint32_t, uint16_t, Result> rows[] = {{4178, 0x4C12, Success},
                                                         {19, 0x4C12, UNIT_E_CPU_MISMATCH},
                                                         {4102, 0x4C12, UNIT_E_CPU_MISMATCH},
                                                         {27, 0x5012, UNIT_E_CPU_MISMATCH}};
  for (const auto& [target, model, expected] : rows) {
    Reset();
    Parameter.TargetType = target;
    Plc().Identity.ModelCode = model;
    EXPECT_EQ(OpenNew("SerialPlcTnToVF"), expected) << target;
  }
}

TEST_F(VFLinks, TheControllersSemaphoreAndPasswordGoIntoLaterFooters) {
  Start("EtherPlcTnToVF");
  ByteVector semaphore(VF_SEMAPHORE_SIZE), password(VF_PASSWORD_SIZE);
  EXPECT_EQ(FileWriteSemaphoreStart(Unit, 1, semaphore.data()), UNIT_E_MODE);
  EXPECT_EQ(CPUAccessPasswordRegist(Unit, Password.data(), 1), UNIT_E_MODE);
  EXPECT_EQ(SentCodes(), "");

  uint32_t status = 9;
  Expect("11 21 ...").EndCode(0x4100);
  Expect("01 21 ...").Reply("01 00 77*15");
  EXPECT_EQ(CPUAccessPasswordRegist(Unit, Password.data(), 0), MainEnd(0x4100));
  EXPECT_EQ(CPUAccessPasswordRead(Unit, &status, password.data()), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(Footer(), Like("c0 ?? 00*44"));

  Expect("11 23 | 00 80").Reply("10*8");
  Expect("11 21 | 00 80 a5*16");
  EXPECT_EQ(FileWriteSemaphoreStart(Unit, 0x8000, semaphore.data()), Success);
  EXPECT_EQ(semaphore, Semaphore);
  EXPECT_EQ(CPUAccessPasswordRegist(Unit, Password.data(), 0x8000), Success);
  EXPECT_EQ(Footer(), Like("f0 ?? 00*20 10*8 a5*16"));

  // A status of 0 does not take the password's flag away.
  Expect("11 24");
  Expect("01 21").Reply("00 00 77*16");
  EXPECT_EQ(FileWriteSemaphoreEnd(Unit), Success);
  EXPECT_EQ(CPUAccessPasswordRead(Unit, &status, password.data()), Success);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(password, Like("77*16"));
  EXPECT_EQ(Footer(), Like("e0 ?? 00*28 77*16"));
}

TEST_F(VFLinks, WhatIsSwitchedOffLeavesThePortAlone) {
  const RemoteParameter remote{};
  for (const std::string_view route : Routes) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    EXPECT_EQ(RunFileWrite(Unit, 0, "A", FILE_TYPE_VCD, 2, "ab"), UNIT_E_NOT_SUPPORTED);
    if (route == "SerialTSU1TnToVF") {
      EXPECT_EQ(EtherPutoutErr(Unit, 0, 1, 1), UNIT_E_NOT_SUPPORTED);
    } else if (route == "SerialYHmiTnToVF") {
      EXPECT_EQ(RemoteReset(Unit, &remote), UNIT_E_NOT_SUPPORTED);
    }
    EXPECT_EQ(Steps(), "");
  }
}

}  // namespace
}  // namespace ztunit::test
