// Finding controllers by broadcast.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

struct Found {
  std::string Serial = "serial", Lengths = "02 00 03 00", Destination = "64 03 a8 c0", Text = "'PLC 1' ' '*11";

  operator standin::Delivery() const {
    return "d1 01 00 00*16 length | 9c 00 04 00 00 00 | 0b 11 " + Serial + " 00 00 | 01 02 03 04 | 05 06 07 08 | " +
           "0a 0b 0c 0d 0e 0f | " + Text + " | " + Lengths + " 00 00 | 'a'*10 | 'b'*64 | " + Destination;
  }
};

class CpuSearch : public EthernetTest {
 protected:
  CpuSearch() { Create("EtherPlcTn"); }
  ~CpuSearch() override { HostFree(Entries); }

  Result Search(int32_t milliseconds = 2000) {
    return CpuListSearchOnEther(Unit, &Parameter, milliseconds, &Count, &Entries);
  }

  uint32_t Count = 7;
  CpuSearchEntry* Entries = nullptr;
};

TEST_F(CpuSearch, ListsTheAnswersMeantForThisComputer) {
  Port().AnswerWith({Found(), "51 01 00", Found{.Serial = "stale"}, Found{.Destination = "c0 a8 03 64"}, 0x01808999u,
                     Found{.Lengths = "0b 00 00 00"}, Found{.Lengths = "00 00 41 00"}, Found{.Destination = "64 03 a8"},
                     Found{.Lengths = "0a 00 40 00", .Text = "' '*16"}});
  EXPECT_EQ(Search(), Success);
  ASSERT_EQ(Count, 2u);
  const std::string values = "04 03 02 01 | 08 07 06 05 | 0f 0e 0d 0c 0b 0a | ";
  EXPECT_EQ(ToHex(Entries, 107), Like(values + "'PLC 1' 00*12 | 'aa' 00*9 | 'bbb' 00*62"));
  EXPECT_EQ(ToHex(Entries + 1, 107), Like(values + "00*17 | 'a'*10 00 | 'b'*64 00"));
  EXPECT_EQ(Port().Calls.Take(), Like([] {
              Lines calls = {
                  "Open ??",         "SetRemotePassowrdCheckExecute 0",          "BroadCastConnect",  "GetOwnIPAddress",
                  "EnableBroadCast", "BroadCastDataSend ... 0b 11 serial 00 00", "TimeOutChange 2000"};
              calls.insert(calls.end(), 10, "BroadCastDataReceive 1996");
              calls.insert(calls.end(), {"BroadCastDisconnect", "SetRemotePassowrdCheckExecute 1", "Close"});
              return calls;
            }()));
}

TEST_F(CpuSearch, WithoutAnAnswerThereIsNoArray) {
  EXPECT_EQ(Search(0), UNIT_E_PING_COUNT);
  EXPECT_EQ(Steps(), "");

  Port().AnswerWith({});
  EXPECT_EQ(Search(), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(Count, 0u);
  EXPECT_EQ(Entries, nullptr);
  Forget();

  Port().Calls.Fail("EnableBroadCast", 0x01808999);
  EXPECT_EQ(Search(), 0x01808999u);
  EXPECT_EQ(Steps({"BroadCastDataSend", "BroadCastDisconnect", "Close"}), "BroadCastDisconnect Close");
}

TEST_F(CpuSearch, StopsAtItsLimitAndKeepsWhatItFound) {
  Port().AnswerWith(std::vector<standin::Delivery>(1025, Found()));
  EXPECT_EQ(Search(), UNIT_E_CPU_SEARCH_LIMIT);
  ASSERT_EQ(Count, 1024u);
  EXPECT_STREQ(Entries[1023].Text, "PLC 1");
}

}  // namespace
}  // namespace ztunit::test
