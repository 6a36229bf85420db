#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using CCLink = UnitTest;

ByteVector Taken(void* block, size_t size) {
  const ByteView bytes = BytesAt(static_cast<const void*>(block), size);
  ByteVector copy(bytes.begin(), bytes.end());
  HostFree(block);
  return copy;
}

TEST_F(CCLink, AnAccessProcedureHandsOutItsItemsOnlyWhenDone) {
  Start();
  uint32_t state = 0, status = 0, count = 0;
  EXPECT_EQ(GetAccessProcedureMaxCountCCLink(Unit, &count), Success);
  EXPECT_EQ(count, 319u);
  EXPECT_EQ(AccessProcedureExecuteCCLink(Unit, 2, 3, 4, 5, 320, ""), UNIT_E_SIZE);
  EXPECT_EQ(AccessProcedureExecuteCCLink(Unit, 512, 3, 4, 5, 1, "abcdef"), UNIT_E_MODULE_NUMBER);
  Expect("0b e2 | 03 04 05 00 01 00 'abcdef'").To(0, 255, 2);
  EXPECT_EQ(AccessProcedureExecuteCCLink(Unit, 2, 3, 4, 5, 1, "abcdef"), Success);

  void* items = &count;
  const auto read = [&](const char* reply) {
    Expect("0b e3 | 03 04 00 00").Reply(reply);
    return AccessProcedureResultReadCCLink(Unit, 2, 3, 4, &state, &status, &count, &items);
  };
  EXPECT_EQ(read("01 00 00 00 02 00"), Success);
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(read("ff ff 00 00 02 00 'abcdefg'"), UNIT_E_REPLY_INVALID);
  ASSERT_EQ(read("ff ff 09 00 02 00 'abcdefgh'"), Success);
  EXPECT_EQ(state, 0xFFFFFFFFu);
  EXPECT_EQ(status, 9u);
  EXPECT_EQ(Taken(items, 4 * count), Like("'abcdefgh'"));
}

TEST_F(CCLink, AMessagesAnswerStaysInsideTheHostsBuffer) {
  Start("SerialPlcTn");
  Words out(5);
  ByteVector reply(ZT_CCLINK_MESSAGE_SIZE, 0xEE);
  Expect("0b e6 | 07 00 03 00 02 00 'hi'").Reply("01 00 02 00 03 00 ff ff 02 00 'ok'");
  EXPECT_EQ(CCLinkMessageTransmitSendReceive(Unit, 2, 7, 3, 2, "hi", &out[0], &out[1], &out[2], &out[3], &out[4],
                                             reply.data()),
            Success);
  EXPECT_EQ(out, (Words{1, 2, 3, 0xFFFF, 2}));
  EXPECT_EQ(reply, Like("'ok' 00*253"));

  Expect("0b e7 | 07 00 03 00").Reply("00*6 ff ff 00 01 11*256");
  EXPECT_EQ(CCLinkMessageTransmitResultRead(Unit, 2, 7, 3, &out[0], &out[1], &out[2], &out[3], &out[4], reply.data()),
            UNIT_E_REPLY_INVALID);

  const ByteVector tooLong(5000);
  Forget();
  EXPECT_EQ(CCLinkMessageTransmitExecuteRequest(Unit, 2, 7, 3, 5000, tooLong.data()), UNIT_E_SIZE);
  EXPECT_EQ(Sent(), Lines());
}

TEST_F(CCLink, OfTheSerialModulesRoutesOnlyTheOneToAVFTargetMarksTheOwnStation) {
  for (const auto& [route, mark] : {std::pair{"SerialTSU1TnToVn", 0u}, {"SerialTSU1TnToVF", 1u}}) {
    Reset();
    Start(route);
    Expect("0b e2 ...");
    EXPECT_EQ(AccessProcedureExecuteCCLink(Unit, 2, 3, 4, 5, 1, "abcdef"), Success) << route;
    EXPECT_EQ(uint32_t{Header().LastRoute.OwnStationFlag}, mark) << route;
  }
}

TEST_F(CCLink, TheStatusLogComesInTaskMemory) {
  Start();
  uint32_t size = 0;
  ByteVector information(ZT_CCLINK_LOG_INFORMATION_SIZE);
  Expect("0b e5 |").Reply("77*72");
  EXPECT_EQ(StatusLogDataInformationReadCCLink(Unit, 2, &size, information.data()), Success);
  EXPECT_EQ(information, Like("77*72"));

  void* log = nullptr;
  Expect("0b e4 | 02 00 00 00").Reply("'log'");
  ASSERT_EQ(StatusLogDataReadCCLink(Unit, 2, &size, &log), Success);
  EXPECT_EQ(Taken(log, size), Like("'log'"));

  Parameter.ModuleIoNumber = 0x3D0;
  Start();
  EXPECT_EQ(StatusLogDataReadCCLink(Unit, 2, &size, &log), UNIT_E_NOT_SUPPORTED);
}

}  // namespace
}  // namespace ztunit::test
