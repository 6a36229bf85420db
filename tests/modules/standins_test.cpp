// The stand-in modules as the registry gives them, before a test tells them which link they serve.
#include "support/unit_test.h"
#include "ztunit/siblings.h"

namespace ztunit::test {
namespace {

using Standins = UnitTest;

// The HEADER stand-in serves Ethernet. The records of the other media, and the access footer's, hold their pointers at
// other places.
TEST_F(Standins, TheHeaderStandinRefusesTheRecordsOfOtherLinks) {
  uint8_t frame[64] = {};
  const HeaderMakeParameter line{&Parameter, 6, frame, {0x1C}};
  const HeaderMakeParameter lineTest{&Parameter, 6, frame, {7}};
  const EtherHeaderRecord ether{0, &Parameter, 6, frame, 0x1C, {}};
  const EtherHeaderRecord etherTest{0, &Parameter, 6, frame, 0, {7, 7, 1}};
  const APFooterParameter accessFooter{frame, 6, 6, 0x28, 0, {}, {}, {}};
  const struct {
    HeaderEntry Entry;
    const void* Record;
    Result Expected;
  } cases[] = {
      {HeaderEntryHeaderMake, &line, standin::ForeignRecord},
      {HeaderEntryHeaderMakeCCLink, &line, standin::ForeignRecord},
      {HeaderEntryHeaderMakeNetworkTest, &lineTest, standin::ForeignRecord},
      {HeaderEntryHmiHeaderMake, &line, standin::ForeignRecord},
      {HeaderEntryAPFooterMake, &accessFooter, standin::ForeignRecord},
      {HeaderEntryHeaderMake, &ether, Success},
      {HeaderEntryHeaderMakeCCLink, &ether, Success},
      {HeaderEntryHeaderMakeNetworkTest, &etherTest, Success},
  };
  for (const auto& [entry, record, expected] : cases) {
    const auto argument = reinterpret_cast<uintptr_t>(record);
    EXPECT_EQ(HeaderModuleCall(&HeaderProxy, entry, &argument), expected) << "entry " << entry;
  }

  // So a serial route fails to open on them, and sends no frame without its header.
  Create(CommunicationUNITSerialPlcTn, Link{});
  Forget();
  EXPECT_EQ(Open(Unit, &Parameter), standin::ForeignRecord);
  EXPECT_EQ(Header().Calls.Take({"HeaderMake"}), Like("HeaderMake refused"));
  EXPECT_EQ(Sent(), Lines());

  // Nor does a route to a VF controller get its access footer.
  Create(CommunicationUNITEtherPlcTnToVF, Link{});
  ASSERT_EQ(Open(Unit, &Parameter), Success);
  ASSERT_EQ(Connect(Unit), Success);
  OpenInitialRecord initial{};
  EXPECT_EQ(OpenInitial(Unit, &initial, ZtOpenInitialFull), standin::ForeignRecord);
  EXPECT_EQ(Header().Calls.Take({"APFooterMake"}), Like("APFooterMake refused"));
}

}  // namespace
}  // namespace ztunit::test
