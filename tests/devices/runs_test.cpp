// Runs of devices, blocks, memory and work tables.
#include "devices/devices_test.h"

#include <functional>

namespace ztunit::test {
namespace {

class DeviceRuns : public DevicesTest {
 protected:
  // Writes a run and reads it back, each in these pieces from the run's end; answers what was written.
  Words RoundTrip(const char* device, int32_t count, const Lines& pieces) {
    const Words written = SomeWords(count);
    EXPECT_EQ(DeviceWrite(Unit, Name(device), count, &points_, written.data()), Success);
    EXPECT_EQ(Plc().Devices.Get(device, count), written);
    Words read(count);
    EXPECT_EQ(DeviceRead(Unit, Name(device), count, &points_, read.data()), Success);
    EXPECT_EQ(read, written);
    Lines expected;
    for (const std::string& piece : pieces) expected.push_back("14 01 | " + piece + " ...");
    for (const std::string& piece : pieces) expected.push_back("04 01 | " + piece);
    EXPECT_EQ(Sent(), Like(expected));
    return written;
  }

  int32_t points_ = 0;
};

// A write in the shape of a read.
template <decltype(DeviceWrite)* Write>
Result Writing(ZtUnit* unit, const ZtString* name, int32_t count, int32_t* points, uint16_t* data) {
  return Write(unit, name, count, points, data);
}

TEST_F(DeviceRuns, ALongRunGoesThereAndBackFromItsEndInBothLayers) {
  const std::pair<const char*, Lines> layers[] = {
      {"EtherPlcTn", {"a8 00 32 00 00 00 c0 03", "a8 00 0a 00 00 00 28 00"}},
      {"EtherPlcTnToVnY", {"a8 00 12 02 00 00 e0 01", "a8 00 32 00 00 00 e0 01", "a8 00 0a 00 00 00 28 00"}},
  };
  for (const auto& [route, pieces] : layers) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    for (const std::string& piece : pieces) Expect("14 01 | " + piece + " ...");
    for (const std::string& piece : pieces) Expect("04 01 | " + piece);
    const Words written = SomeWords(1000);
    Words read(1000);
    EXPECT_EQ(DeviceWrite(Unit, Name("D10"), 1000, &points_, written.data()), Success);
    EXPECT_EQ(Plc().Devices.Get("D10", 1000), written);
    StatusInitialize(Unit, 0);
    EXPECT_EQ(DeviceRead(Unit, Name("D10"), 1000, &points_, read.data()), Success);
    EXPECT_EQ(read, written);
    EXPECT_EQ(points_, 1000);
    EXPECT_EQ(Progress(), 100u);
  }
}

TEST_F(DeviceRuns, EachKindOfDeviceIsAddressedInItsOwnUnit) {
  StartLimited(128);
  const struct {
    decltype(DeviceRead)* Read;
    const char* Device;
    int32_t Count;
    Lines Requests;
  } cases[] = {
      {DeviceRead, "X20", 3, {"9c 00 20 00 00 00 30 00"}},
      {DeviceRead, "M65520", 65, {"90 00 00 00 01 00 00 04", "90 00 f0 ff 00 00 10 00"}},
      {DeviceRead, "D65488", 47, {"a8 00 d0 ff 00 00 2f 00"}},
      {DeviceRead, "D65488", 100, {"a8 a8 f4 ff 00 00 40 00", "a8 a8 d0 ff 00 00 24 00"}},
      {DeviceRead, "ZR65530", 70, {"b0 00 00 00 01 00 40 00", "b0 00 fa ff 00 00 06 00"}},
      {DeviceRead, "FD1", 72, {"aa 00 11 00 00 00 02 00", "aa 00 01 00 00 00 10 00"}},
      {DeviceRead, "U3E1\\G65530", 72, {"ab f8 02 00 e1 13 40 00", "ab f8 fa ff e1 03 08 00"}},
      {DeviceReadEX, "U5XFFF0", 32, {"9c f8 f0 ff 05 00 20 00"}},
      {DeviceRead, "U5XFFF0", 65, {"9c f8 00 00 05 10 00 04", "9c f8 f0 ff 05 00 10 00"}},
      {DeviceReadEX, "M0", 20, {"90 00 00 00 00 00 14 00"}},
      {DeviceReadEX, "M3", 1045, {"90 00 23 00 00 00 f5 03", "90 00 03 00 00 00 20 00"}},
      {DeviceReadEX, "D7", 20, {"a8 00 07 00 00 00 14 00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Device);
    Words buffer(100);
    Lines expected;
    for (const std::string& request : c.Requests) expected.push_back("04 01 | " + request);
    EXPECT_EQ(c.Read(Unit, Name(c.Device), c.Count, &points_, buffer.data()), Success);
    EXPECT_EQ(Sent(), Like(expected));
  }
}

TEST_F(DeviceRuns, PointsOfFourWordsAreNeverCutBetweenRequests) {
  // The odd piece is the end of the range, sent first, so that every request starts on a point. A session takes the
  // limit down to 950 words, and its requests to 948.
  const struct {
    bool Session;
    int32_t Count;
    std::string Last, First;
  } cases[] = {
      {false, 966, "aa 00 f1 00 00 00 02 00", "aa 00 01 00 00 00 f0 00"},
      {true, 1000, "aa 00 ee 00 00 00 0d 00", "aa 00 01 00 00 00 ed 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Count);
    Reset();
    Start();
    const UserSession session{.Id = 1};
    if (c.Session) {
      ASSERT_EQ(SetSessionID(Unit, &session), Success);
    }
    const size_t count = c.Count, before = 4, behind = 8;  // FD0, and the rest of the last point with FD beyond it
    const Words old = SomeWords(before + count + behind);
    Plc().Devices.Set("FD0", old);

    Words read(count + behind, 0xEEEE);
    EXPECT_EQ(DeviceRead(Unit, Name("FD1"), c.Count, &points_, read.data()), Success);
    EXPECT_EQ(Words(read.begin(), read.begin() + count), Words(old.begin() + before, old.end() - behind));
    EXPECT_EQ(Words(read.begin() + count, read.end()), Words(behind, 0xEEEE));

    Words written(count), expected = old;
    for (size_t at = 0; at < count; ++at) expected[before + at] = written[at] = 0x8000 | at;
    EXPECT_EQ(DeviceWriteEX(Unit, Name("FD1"), c.Count, &points_, written.data()), Success);
    EXPECT_EQ(Plc().Devices.Get("FD0", expected.size()), expected);
    EXPECT_EQ(Sent(), Like("04 01 | " + c.Last, "04 01 | " + c.First, "14 01 | " + c.Last + " ...",
                           "14 01 | " + c.First + " ..."));
  }
}

TEST_F(DeviceRuns, FourWordPointsPastFFFFTakeTheLongAddressAsOtherWordDevicesDo) {
  // 64 words to a request. A run that passes point 0xFFFF, or starts behind it, has the long address in every piece.
  StartLimited(128);
  const struct {
    const char* Device;
    int32_t Count;
    Lines Pieces;
  } cases[] = {
      {"FD65530", 40, {"aa aa fa ff 00 00 0a 00"}},
      {"FD65530", 24, {"aa aa fa ff 00 00 06 00"}},  // to point 0xFFFF
      {"FD65520", 72, {"aa aa 00 00 01 00 02 00", "aa aa f0 ff 00 00 10 00"}},
      {"FD65536", 8, {"aa aa 00 00 01 00 02 00"}},
      {"FD65500", 72, {"aa 00 ec ff 00 00 02 00", "aa 00 dc ff 00 00 10 00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Device + std::string(" ") + std::to_string(c.Count));
    RoundTrip(c.Device, c.Count, c.Pieces);
  }
}

TEST_F(DeviceRuns, ARunThatEndsAtTheLastNumberTakesTheLongAddress) {
  // 64 words to a request. The end of these runs is one past 0xFFFFFFFF.
  StartLimited(128);
  const struct {
    const char* Device;
    int32_t Count;
    Lines Pieces;
  } cases[] = {
      {"D4294967290", 6, {"a8 a8 fa ff ff ff 06 00"}},
      {"FD4294967294", 8, {"aa aa fe ff ff ff 02 00"}},
      {"D4294967200", 96, {"a8 a8 c0 ff ff ff 40 00", "a8 a8 a0 ff ff ff 20 00"}},
      {"ZR4294967290", 6, {"b0 00 fa ff ff ff 06 00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Device);
    const Words written = RoundTrip(c.Device, c.Count, c.Pieces);

    // As a block, in parts of its own.
    Plc().Devices.Set(c.Device, Words(c.Count));
    Words parts = written;
    const DeviceBlockEntry block{c.Count, {c.Device}, parts.data()};
    EXPECT_EQ(DeviceWriteBlocks(Unit, 1, &block), Success);
    EXPECT_EQ(Plc().Devices.Get(c.Device, c.Count), written);
    std::fill(parts.begin(), parts.end(), 0);
    EXPECT_EQ(DeviceReadBlocks(Unit, 1, &block), Success);
    EXPECT_EQ(parts, written);
    Forget();
  }
}

TEST_F(DeviceRuns, ARunPastTheLastNumberOfItsAddressIsRefusedBeforeAnythingIsSent) {
  // Eight words to a request, so that a block is split on its way past the top.
  StartLimited(16);
  const struct {
    decltype(DeviceRead)* Transfer;
    const char* Device;
    int32_t Count;
  } runs[] = {
      {DeviceRead, "D4294967291", 6},
      {Writing<DeviceWrite>, "D4294967200", 97},
      {DeviceRead, "FD4294967295", 8},
      {DeviceReadEX, "M4294967290", 7},
      {Writing<DeviceWrite>, "M4294967290", 1},
      {DeviceRead, "M16", 0x10000000},  // its bits overflow 32 bits
      {Writing<DeviceWriteEX>, "ZR4294967295", 2},
      {DeviceRead, "U3E0\\G1048570", 10},  // the split address has 20 bits
  };
  Words words(100);
  for (const auto& run : runs) {
    SCOPED_TRACE(run.Device);
    EXPECT_EQ(run.Transfer(Unit, Name(run.Device), run.Count, &points_, words.data()), UNIT_E_SIZE);
    const DeviceBlockEntry blocks[] = {{1, {"D0"}, words.data()}, {run.Count, {run.Device}, words.data()}};
    if (run.Count <= 12) {
      EXPECT_EQ(DeviceWriteBlocks(Unit, 2, blocks), UNIT_E_SIZE);
      EXPECT_EQ(DeviceReadBlocks(Unit, 2, blocks), UNIT_E_SIZE);
    }
    const DeviceMemoryEntry entries[] = {{{"D0"}, 1}, {{run.Device}, run.Count}};
    EXPECT_EQ(DeviceMemoryWrite(Unit, 2, entries, words.data()), UNIT_E_SIZE);
    uint32_t size = 0;
    if (run.Count <= 99) {
      EXPECT_EQ(DeviceMemoryRead(Unit, &size, 2, entries, words.data()), UNIT_E_SIZE);
    }
    // A query of the size sends nothing either way, and answers it.
    EXPECT_EQ(DeviceMemoryRead(Unit, &size, 2, entries, nullptr), Success);
    EXPECT_EQ(size, 2 + 2 * static_cast<uint32_t>(run.Count));
  }
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(DeviceRuns, BadArgumentsSendNothing) {
  Start();
  uint16_t word = 0;
  uint32_t size = 0;
  const DeviceMemoryEntry shrinking[] = {{{"D0"}, 10}, {{"D0"}, -9}};
  const DeviceMemoryEntry doubleWords[] = {{{"D0"}, 1}, {{"LZ0"}, 1}};
  const DeviceBlockEntry unknown[] = {{1, {"D0"}, &word}, {1, {"Q0"}, &word}};
  const DeviceBlockEntry negative{-1, {"D0"}, &word};
  EXPECT_EQ(DeviceRead(Unit, Name("Q0"), 1, &points_, &word), standin::UnknownDevice);
  EXPECT_EQ(DeviceRead(Unit, Name("LZ0"), 0, &points_, &word), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(DeviceWrite(Unit, Name("D0"), 0, &points_, &word), UNIT_E_SIZE);
  EXPECT_EQ(DeviceWriteEX(Unit, Name("M0"), -20, &points_, &word), UNIT_E_SIZE);
  EXPECT_EQ(DeviceMemoryRead(Unit, &size, 2, shrinking, &word), UNIT_E_SIZE);
  EXPECT_EQ(DeviceMemoryWrite(Unit, 2, doubleWords, &word), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(DeviceWriteBlocks(Unit, 2, unknown), standin::UnknownDevice);
  EXPECT_EQ(DeviceReadBlocks(Unit, 1, &negative), UNIT_E_SIZE);
  EXPECT_EQ(MemoryRead(Unit, -1, 0, &word), UNIT_E_ADDRESS);
  EXPECT_EQ(MemoryWrite(Unit, 0, 0, &word), UNIT_E_SIZE);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(DeviceRuns, AFailedOrShortReplyEndsTheRunAndDeliversNothingOfItsPiece) {
  StartLimited(128);
  Plc().Devices.Set("D0", Words(192, 7));
  Words words(192, 0xEEEE);
  StatusInitialize(Unit, 0);
  At(2).Reply("01*126");
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 192, &points_, words.data()), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(std::count(words.begin(), words.begin() + 128, 0xEEEE), 128);
  EXPECT_EQ(words[128], 7);
  EXPECT_EQ(Progress(), 33u);
  EXPECT_EQ(SentCodes(), "04 01, 04 01");
}

TEST_F(DeviceRuns, SeveralRunsShareOneBuffer) {
  Start();
  const DeviceMemoryEntry entries[] = {{{"D5"}, 2}, {{"M16"}, 1}};
  const Words written = {1, 2, 0x8001};
  uint32_t size = 0;
  EXPECT_EQ(DeviceMemoryRead(Unit, &size, 2, entries, nullptr), Success);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(DeviceMemoryWrite(Unit, 2, entries, written.data()), Success);
  EXPECT_EQ(Sent(), Like("14 01 | a8 00 05 00 00 00 02 00 01 00 02 00", "14 01 | 90 00 10 00 00 00 10 00 01 80"));
  Words read(3);
  EXPECT_EQ(DeviceMemoryRead(Unit, &size, 2, entries, read.data()), Success);
  EXPECT_EQ(read, written);
}

TEST_F(DeviceRuns, BlocksAreSplitAcrossRequestsWithWordDevicesFirst) {
  StartLimited(128);
  const Words bits = SomeWords(70), words = SomeWords(75);
  Words bitBuffer = bits, wordBuffer = words;
  const DeviceBlockEntry blocks[] = {{70, {"M65000"}, bitBuffer.data()}, {75, {"D65500"}, wordBuffer.data()}};

  // Both blocks pass address 0xFFFF where they are split.
  EXPECT_EQ(DeviceWriteBlocks(Unit, 2, blocks), Success);
  EXPECT_EQ(Sent(), Like("14 06 | 00 00 01 00 | 90 00 e8 fd 00 00 c0 03 ...",
                         "14 06 | 01 00 01 00 | a8 00 dc ff 00 00 2e 00 ... 90 00 a8 01 01 00 a0 00 ...",
                         "14 06 | 01 00 00 00 | a8 a8 0a 00 01 00 1d 00 ..."));
  EXPECT_EQ(Plc().Devices.Get("D65500", 75), words);

  std::fill(bitBuffer.begin(), bitBuffer.end(), 0);
  std::fill(wordBuffer.begin(), wordBuffer.end(), 0);
  StatusInitialize(Unit, 0);
  EXPECT_EQ(DeviceReadBlocks(Unit, 2, blocks), Success);
  EXPECT_EQ(Sent(), Like("04 06 | 00 00 01 00 | 90 00 e8 fd 00 00 00 04",
                         "04 06 | 01 00 01 00 | a8 00 dc ff 00 00 3a 00 | 90 00 e8 01 01 00 60 00",
                         "04 06 | 01 00 00 00 | a8 a8 16 00 01 00 11 00"));
  EXPECT_EQ(bitBuffer, bits);
  EXPECT_EQ(wordBuffer, words);
  EXPECT_EQ(Progress(), 100u);
}

TEST_F(DeviceRuns, ASplitBlockOfBitsStaysInTheExtensionOfItsSplitAddress) {
  StartLimited(16);
  Words words = SomeWords(10);
  const DeviceBlockEntry block{10, {"U5XFFF0"}, words.data()};
  EXPECT_EQ(DeviceWriteBlocks(Unit, 1, &block), Success);
  EXPECT_EQ(DeviceReadBlocks(Unit, 1, &block), Success);
  EXPECT_EQ(
      Sent(),
      Like("14 06 | 00 00 01 00 | 9c f8 f0 ff 05 00 40 00 ...", "14 06 | 00 00 01 00 | 9c f8 30 00 05 10 40 00 ...",
           "14 06 | 00 00 01 00 | 9c f8 70 00 05 10 20 00 ...", "04 06 | 00 00 01 00 | 9c f8 f0 ff 05 00 80 00",
           "04 06 | 00 00 01 00 | 9c f8 70 00 05 10 20 00"));
}

TEST_F(DeviceRuns, ABlockOfFourWordPointsIsSplitOnlyBetweenPoints) {
  // Twelve words to a request. A read cuts FD1 after two points; a write has too little room left behind D0 for a
  // point, so FD1 starts the next request. The count of an FD entry is in words.
  StartLimited(24);
  const Words old = SomeWords(24);  // FD0 to FD5
  Plc().Devices.Set("FD0", old);
  Words word(1), points(14);  // FD1 to the middle of FD4
  const DeviceBlockEntry blocks[] = {{1, {"D0"}, word.data()}, {14, {"FD1"}, points.data()}};
  EXPECT_EQ(DeviceReadBlocks(Unit, 2, blocks), Success);
  EXPECT_EQ(points, Words(old.begin() + 4, old.begin() + 18));

  Words expected = old;
  for (size_t at = 0; at < points.size(); ++at) expected[4 + at] = points[at] = 0x8000 | at;
  EXPECT_EQ(DeviceWriteBlocks(Unit, 2, blocks), Success);
  EXPECT_EQ(Plc().Devices.Get("FD0", expected.size()), expected);
  EXPECT_EQ(
      Sent(),
      Like("04 06 | 02 00 00 00 | a8 00 00 00 00 00 01 00 | aa 00 01 00 00 00 08 00",
           "04 06 | 01 00 00 00 | aa 00 03 00 00 00 06 00", "14 06 | 01 00 00 00 | a8 00 00 00 00 00 01 00 ...",
           "14 06 | 01 00 00 00 | aa 00 01 00 00 00 08 00 ...", "14 06 | 01 00 00 00 | aa 00 03 00 00 00 06 00 ..."));
}

TEST_F(DeviceRuns, ASplitBlockOfFourWordPointsMovesOnPastFFFF) {
  // Twelve words to a request: a read takes three points of FD, a write two. Every part of a block that starts behind
  // 0xFFFF has the long address, its first one too.
  StartLimited(24);
  const struct {
    const char* Device;
    Lines Reads, Writes;
  } cases[] = {
      {"FD65534",
       {"aa 00 fe ff 00 00 0c 00", "aa aa 01 00 01 00 04 00"},
       {"aa 00 fe ff 00 00 08 00", "aa aa 00 00 01 00 08 00"}},
      {"FD65536",
       {"aa aa 00 00 01 00 0c 00", "aa aa 03 00 01 00 04 00"},
       {"aa aa 00 00 01 00 08 00", "aa aa 02 00 01 00 08 00"}},
      {"D65536",
       {"a8 a8 00 00 01 00 0c 00", "a8 a8 0c 00 01 00 04 00"},
       {"a8 a8 00 00 01 00 08 00", "a8 a8 08 00 01 00 08 00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Device);
    const Words old = SomeWords(24);
    Plc().Devices.Set(c.Device, old);
    Words points(16);
    const DeviceBlockEntry block{16, {c.Device}, points.data()};
    EXPECT_EQ(DeviceReadBlocks(Unit, 1, &block), Success);
    EXPECT_EQ(points, Words(old.begin(), old.begin() + 16));

    Words expected = old;
    for (size_t at = 0; at < points.size(); ++at) expected[at] = points[at] = 0x8000 | at;
    EXPECT_EQ(DeviceWriteBlocks(Unit, 1, &block), Success);
    EXPECT_EQ(Plc().Devices.Get(c.Device, expected.size()), expected);
    Lines sent;
    for (const std::string& part : c.Reads) sent.push_back("04 06 | 01 00 00 00 | " + part);
    for (const std::string& part : c.Writes) sent.push_back("14 06 | 01 00 00 00 | " + part + " ...");
    EXPECT_EQ(Sent(), Like(sent));
  }
}

TEST_F(DeviceRuns, ProgressOfSeveralRunsCountsTheRequestsOfFourWordPoints) {
  // Ten words to a request, and eight of FD: D0 takes one request and FD1 three.
  StartLimited(20);
  const DeviceMemoryEntry entries[] = {{{"D0"}, 10}, {{"FD1"}, 18}};
  Words words(28);
  uint32_t size = 0;
  const std::function<Result()> operations[] = {
      [&] { return DeviceMemoryRead(Unit, &size, 2, entries, words.data()); },
      [&] { return DeviceMemoryWrite(Unit, 2, entries, words.data()); },
  };
  std::vector<uint32_t> seen;
  On("...").Run([&] { seen.push_back(Progress()); });
  for (const auto& operation : operations) {
    seen.clear();
    StatusInitialize(Unit, 0);
    EXPECT_EQ(operation(), Success);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0, 25, 50, 75}));
    EXPECT_EQ(Progress(), 100u);
  }
}

TEST_F(DeviceRuns, BlockRequestsRespectTheirEntryLimitAndNeverStall) {
  StartLimited(8);
  uint16_t words[2] = {};
  const DeviceBlockEntry blocks[] = {{1, {"D0"}, &words[0]}, {1, {"D9"}, &words[1]}};
  EXPECT_EQ(DeviceWriteBlocks(Unit, 2, blocks), UNIT_E_SIZE);
  EXPECT_EQ(DeviceReadBlocks(Unit, 2, blocks), Success);
  EXPECT_EQ(SentCodes(), "04 06, 04 06");
}

TEST_F(DeviceRuns, MemoryRunsUpwards) {
  StartLimited(4);
  ByteVector bytes(6);
  Expect("05 02 | 00 01 00 00 04 00").Reply("'abcd'");
  Expect("05 02 | 04 01 00 00 02 00").Reply("'ef'");
  EXPECT_EQ(MemoryRead(Unit, 0x100, 6, bytes.data()), Success);
  Expect("15 01 | 07 00 00 00 04 00 'abcd'");
  Expect("15 01 | 0b 00 00 00 02 00 'ef'");
  EXPECT_EQ(MemoryWrite(Unit, 7, 6, bytes.data()), Success);
}

TEST_F(DeviceRuns, WorkTablesAreCheckedAgainstTheCpuModulesDirectory) {
  Plc().Tables[9] = {10, 11, 12, 13, 14};
  StartLimited(4);
  const struct {
    int32_t Table, Start, Count;
    Result Read, Query;
  } cases[] = {
      {0, 0, 1, UNIT_E_DEVICE_KIND, UNIT_E_DEVICE_KIND},
      {129, 0, 1, UNIT_E_CPU_FUNCTION, UNIT_E_CPU_FUNCTION},
      {10, 0, 1, UNIT_E_CPU_FUNCTION, UNIT_E_CPU_FUNCTION},
      {9, 5, 1, UNIT_E_TABLE_RANGE, UNIT_E_TABLE_RANGE},
      {9, -1, 1, UNIT_E_TABLE_RANGE, UNIT_E_TABLE_RANGE},
      {9, 2, 4, UNIT_E_SIZE, Success},
      {9, 2, INT32_MAX, UNIT_E_SIZE, Success},
  };
  uint32_t available = 0;
  Words words(3);
  for (const auto& c : cases) {
    EXPECT_EQ(WorkDeviceRead(Unit, c.Table, c.Start, c.Count, &available, nullptr), c.Query);
    EXPECT_EQ(WorkDeviceRead(Unit, c.Table, c.Start, c.Count, &available, words.data()), c.Read);
    EXPECT_EQ(WorkDeviceWrite(Unit, c.Table, c.Start, c.Count, words.data()), c.Read);
  }
  EXPECT_EQ(available, 3u);
  EXPECT_EQ(Sent(), Lines{});

  EXPECT_EQ(WorkDeviceRead(Unit, 9, 2, 3, &available, words.data()), Success);
  EXPECT_EQ(words, (Words{12, 13, 14}));
  Expect("0b 03 | 09 00 01 00 02 00 0c 00 0d 00");
  Expect("0b 03 | 09 00 03 00 01 00 0e 00");
  EXPECT_EQ(WorkDeviceWrite(Unit, 9, 1, 3, words.data()), Success);
}

TEST_F(DeviceRuns, ModuleMemoryIsWrittenInGroupsAndTheRouteComesBack) {
  StartLimited(16);
  char a[] = "ab", b[] = "cd", c[] = "e", d[] = "f";
  const InternalMemoryEntry entries[] = {{0x10, 2, a}, {0x20, 2, b}, {0x1000E, 1, c}, {0x1000F, 1, d}};
  Expect("16 31 | 00*4 10 00 00 00 ff ff").To(0, 255, 0x30);
  Expect("16 30 | 00 02 | 10 00 00 00 02 00 'ab' | 20 00 00 00 02 00 'cd'");
  Expect("16 30 | 00 01 | 0e 00 01 00 01 00 'e'");
  Expect("16 32 |");
  Expect("16 31 | 00*4 0f 00 01 00 01 00");
  Expect("16 30 | 00 01 | 0f 00 01 00 01 00 'f'").EndCode(0x4031);
  EXPECT_EQ(InternalMemoryRandomWrite(Unit, 0x30, 0, 4, entries), MainEnd(0x4031));
  const std::vector<Command> sent = Commands();
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[3].Size, 4u);

  Expect("06 30 | 00 02 | 10 00 00 00 02 00 | 20 00 00 00 02 00")
      .To(0, 255, 0x40)
      .Reply("00 02 | 00*6 'AB' | 00*6 'CD'");
  EXPECT_EQ(InternalMemoryRandomRead(Unit, 0x40, 2, entries), Success);
  EXPECT_EQ(std::string(a) + b, "ABCD");
  Expect("16 30 | 00 01 ...");
  EXPECT_EQ(InternalMemoryRandomWrite(Unit, 0x30, 1, 1, entries), Success);
  Expect("14 05 | 01 00").To(0, 255, 0x3FF);
  EXPECT_EQ(DeviceAllClear(Unit, 9, nullptr, 1), Success);
  EXPECT_EQ(SentCodes(), "06 30, 16 30, 14 05");

  const InternalMemoryEntry large{0, 11, a};
  EXPECT_EQ(InternalMemoryRandomRead(Unit, 0x10000, 0, entries), UNIT_E_MODULE_NUMBER);
  EXPECT_EQ(InternalMemoryRandomWrite(Unit, 0, 2, 0, entries), UNIT_E_SIZE);
  EXPECT_EQ(InternalMemoryRandomWrite(Unit, 0, 2, 1, &large), UNIT_E_INTERNAL_WRITE_MODE);
  EXPECT_EQ(InternalMemoryRandomRead(Unit, 0, 1, &large), UNIT_E_SIZE);
}

}  // namespace
}  // namespace ztunit::test
