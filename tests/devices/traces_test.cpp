#include "devices/devices_test.h"

namespace ztunit::test {
namespace {

using Traces = DevicesTest;

// A header of 40 bytes and settings of `length`, with fields at positions within the settings.
ByteVector Image(uint16_t length, std::initializer_list<std::pair<size_t, const char*>> fields = {}) {
  ByteVector image(40 + length);
  StoreU16(image, 0, 40);
  StoreU16(image, 40, length);
  for (const auto& [position, hex] : fields) {
    const ByteVector bytes = Hex(hex);
    std::copy(bytes.begin(), bytes.end(), image.begin() + 40 + position);
  }
  return image;
}

ZtResult LatchDataWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* image) {
  return TraceDataWrite2(unit, 1, drive, name, size, image);
}

TEST_F(Traces, TheFileGetsRoomForWhatTheSettingsAskFor) {
  const char* const compat = "EtherPlcTnToVnY";
  const char* const main = "EtherPlcTnToVn";
  const ByteVector noPoints = Image(300, {{4, "05 00"}, {25, "0a"}});
  const ByteVector sfc = Image(128, {{32, "01 00 00*4 01 00 | 01 00 00*4 02 00 | 02 00 00*4 03 00"}});
  const struct {
    const char* Route;
    decltype(TraceDataWrite)* Write;
    const char* File;
    ByteVector Settings;
    size_t Size;  // 0: refused
  } cases[] = {
      {compat, ProgramTraceDataWrite, "T.VTP", Image(200, {{4, "0a 00"}, {25, "0f"}}), 274},
      {compat, SamplingTraceDataWrite, "T.VTS", Image(300, {{4, "05 00"}, {25, "05"}, {258, "03 25 01"}}), 514},
      {compat, SamplingTraceDataWrite, "T.VTS", noPoints, 374},
      {compat, SamplingTraceDataWrite, "T.VTS", Image(260), 0},
      {compat, StatusLatchTraceDataWrite, "T.VTL", Image(300, {{256, "02 00 | 90 00*5 14 00 | a8 00*5 03 01"}}),
       370 + 4 + 518},
      {compat, StatusLatchTraceDataWrite, "T.VTL", Image(300, {{256, "06 00"}}), 0},
      {compat, SfcTraceDataWrite, "T.VTR", sfc, 188 + 1028 + 2052},
      {compat, SfcTraceDataWrite, "T.VTR", Image(100), 0},
      {main, TraceDataWrite, "T.VTD", Image(256, {{4, "0a 00"}, {25, "0f"}}), 330},
      {main, TraceDataWrite, "T.VTD", Image(300, {{4, "0a 00"}, {258, "04 11 01"}}), 374 + 160},
      {main, TraceDataWrite, "T.VTD", noPoints, 374 + 5 * 12},
      {main, TraceDataWrite, "T.VTD", Image(260), 0},
      {main, TraceDataWrite, "T.VTD", Hex("02 00 03 00"), 0},
      {main, TraceDataWrite, "T.VTD", Hex("02 00 02 00 00*35"), 0},
      {main, LatchDataWrite, "T.VTD",
       Image(300, {{4, "02 00"}, {258, "03 00 | 90 00*5 14 00 | a8 00*5 03 01 | 62 00*5 09"}}), 374 + 2 * 10},
      {main, LatchDataWrite, "T.VTD", Image(300, {{258, "06"}}), 0},
      {main, SfcTraceDataWrite, "T.VTR", sfc, 188 + 1028 + 2052 + 3076},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Reset();
    Start(c.Route);
    EXPECT_EQ(c.Write(Unit, 1, "T.OLD", c.Settings.size(), c.Settings.data()), c.Size != 0 ? Success : UNIT_E_SIZE);
    EXPECT_EQ(Plc().Drives.Contents(1, c.File).size(), c.Size);
    EXPECT_EQ(Sent().empty(), c.Size == 0);
    EXPECT_TRUE(Plc().Drives.Idle());
  }
}

TEST_F(Traces, TheDriveIsCheckedBeforeTheSettings) {
  const ByteVector unknownDevice = Image(300, {{256, "01 00 | 00 00*5 14 00"}});
  const ByteVector cut = Hex("02 00");
  const struct {
    const char* Route;
    decltype(TraceDataWrite)* Write;
    ByteVector Settings;
  } cases[] = {
      {"EtherPlcTnToVnY", StatusLatchTraceDataWrite, unknownDevice},
      {"EtherPlcTnToVnY", ProgramTraceDataWrite, cut},
      {"EtherPlcTnToVnY", SfcTraceDataWrite, cut},
      {"EtherPlcTnToVn", LatchDataWrite, Image(300, {{258, "01 00 | 00 00*5 14 00"}})},
      {"EtherPlcTnToVn", TraceDataWrite, cut},
      {"EtherPlcTnToVn", SfcTraceDataWrite, cut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Reset();
    Start(c.Route);
    EXPECT_NE(c.Write(Unit, 1, "T", c.Settings.size(), c.Settings.data()), Success);
    EXPECT_EQ(c.Write(Unit, 5, "T", c.Settings.size(), c.Settings.data()), UNIT_E_DRIVE);
    EXPECT_EQ(Sent(), Lines{});
  }
}

// As for a program: a file that the write made is gone, and one that was there gets its stamp back.
TEST_F(Traces, AFailedCloseUndoesTheWrite) {
  const ByteVector settings = Image(300, {{4, "05 00"}, {258, "03"}});
  Start("EtherPlcTnToVn");
  for (const bool present : {false, true}) {
    for (const bool silent : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (present ? "over a file" : "a new file")
                                        << (silent ? ", silence" : ", refusal"));
      Plc().Drives.Remove(1, "T.VTD");
      if (present) Plc().Drives.Put(1, "T.VTD", SomeBytes(10));
      standin::Rule& close = Expect("18 2a ...");
      if (silent) close.Silence();
      if (!silent) close.EndCode(0x4100);
      EXPECT_EQ(TraceDataWrite(Unit, 1, "T", settings.size(), settings.data()),
                silent ? UNIT_E_LINE_TIMEOUT : MainEnd(0x4100));
      const standin::StoredFile* file = Plc().Drives.Find(1, "T.VTD");
      EXPECT_EQ(file != nullptr, present);
      if (file != nullptr) {
        EXPECT_EQ(file->Date, standin::StoredFile::OldDate);
      }
    }
  }
}

TEST_F(Traces, ATraceIsWrittenRegisteredRunAndReadInBothLayers) {
  const struct {
    const char *Route, *File, *Registration;
    decltype(TraceDataWrite)* Write;
    decltype(TraceDataRead)*Read, *ResultRead;
    decltype(TraceRegist)* Regist;
    decltype(TraceRun)* Run;
    decltype(TraceTriggerON)* Trigger;
    decltype(TraceStatusRead)* Status;
    uint16_t Table;
    const char* Relays;
  } families[] = {
      {"EtherPlcTnToVn", "VTD", "08 10 | 01 00 02 00 00 00 't       VTD '", TraceDataWrite, TraceDataRead,
       TraceResultRead, TraceRegist, TraceRun, TraceTriggerON, TraceStatusRead, 11, "SM801"},
      {"EtherPlcTnToVnY", "VTS", "08 03 | 01 00 02 00 01 00 'T       VTS '", SamplingTraceDataWrite,
       SamplingTraceDataRead, SamplingTraceResultRead, SamplingTraceRegist, SamplingTraceRun, SamplingTraceTriggerON,
       SamplingTraceStatusRead, 11, "SM801"},
      {"EtherPlcTnToVnY", "VTP", "09 01 | 01 00 02 00 01 00 'T       VTP '", ProgramTraceDataWrite,
       ProgramTraceDataRead, ProgramTraceResultRead, ProgramTraceRegist, ProgramTraceRun, ProgramTraceTriggerON,
       ProgramTraceStatusRead, 13, "SM811"},
  };
  const ByteVector settings = Image(300, {{4, "05 00"}, {258, "03"}});
  for (const auto& f : families) {
    SCOPED_TRACE(f.File);
    Reset();
    TableSet(f.Table, std::string("04 00 00*6 02 00 01 00 'T       ") + f.File + " '");
    Start(f.Route);
    EXPECT_NE(f.Regist(Unit, 1, 2, "t"), Success);
    ASSERT_EQ(f.Write(Unit, 2, "t", settings.size(), settings.data()), Success);
    Expect(f.Registration);
    EXPECT_EQ(f.Regist(Unit, 1, 2, "t"), Success);

    Plc().Devices.Set(f.Relays, {0, 0, 1});
    EXPECT_EQ(f.Run(Unit, 2), UNIT_E_MODE);
    EXPECT_EQ(f.Run(Unit, 1), Success);
    EXPECT_EQ(Plc().Devices.Get(f.Relays, 3), (Words{1, 0, 0}));
    EXPECT_EQ(f.Trigger(Unit), Success);
    EXPECT_EQ(Plc().Devices.Get(f.Relays, 3), (Words{1, 0, 1}));

    ByteVector& stored = Plc().Drives.Find(2, std::string("T.") + f.File)->Data;
    StoreU32(stored, 344, 0x00060005);
    TraceStatus status{};
    Forget();
    EXPECT_EQ(f.Status(Unit, &status), Success);
    EXPECT_EQ(ToHex(RecordBytes(status)), Like("10 00*3 04 00*3 05 00*3 06 00*3"));

    // Whichever read fails, the file is let go and the values stay 0.
    for (uint32_t failing = 1, requests = Sent().size(); failing < requests; ++failing) {
      At(failing).EndCode(0x4031);
      EXPECT_NE(f.Status(Unit, &status), Success);
      EXPECT_EQ(status.State, failing == 1 ? UINT32_MAX : 4);
      EXPECT_EQ(status.Value1, 0u);
      EXPECT_TRUE(Plc().Drives.Idle());
    }

    uint32_t size = 0;
    EXPECT_EQ(f.Read(Unit, 2, "t", &size, nullptr), Success);
    ByteVector read(size);
    EXPECT_EQ(f.Read(Unit, 2, "t", &size, read.data()), Success);
    EXPECT_EQ(read, settings);
    EXPECT_EQ(f.ResultRead(Unit, 2, "t", &size, nullptr), Success);
    read.resize(size);
    EXPECT_EQ(f.ResultRead(Unit, 2, "t", &size, read.data()), Success);
    EXPECT_EQ(read, stored);
  }
}

TEST_F(Traces, LatchAndSfcTracesHaveTheirOwnCommandsAndPresets) {
  const struct {
    const char* Route;
    uint32_t Preset;
  } layers[] = {{"EtherPlcTnToVnY", 0}, {"EtherPlcTnToVn", UINT32_MAX}};
  for (const auto& layer : layers) {
    Reset();
    Plc().Tables[14] = {9};
    Plc().Drives.Put(1, "S.VTR", {});
    Start(layer.Route);
    Expect("08 09 | 03 00 01 00 01 00 'S       VTR '");
    EXPECT_EQ(SfcTraceRegist(Unit, 3, 1, "S"), Success);
    EXPECT_EQ(SfcTraceRun(Unit, 1), Success);
    EXPECT_EQ(Plc().Devices.Get("SM821", 1), Words{1});
    TraceStatus status{};
    EXPECT_EQ(SfcTraceStatusRead(Unit, &status), Success);
    EXPECT_EQ(status.State, 9u);
    At(1).EndCode(0x4031);
    EXPECT_NE(SfcTraceStatusRead(Unit, &status), Success);
    EXPECT_EQ(status.State, layer.Preset);
  }

  Plc().Drives.Put(1, "L.VTD", {});
  EXPECT_EQ(TraceRegist2(Unit, 2, 4, 5, nullptr), UNIT_E_TRACE_MODE);
  EXPECT_EQ(TraceRegist2(Unit, 1, 4, 5, nullptr), UNIT_E_MODE);
  EXPECT_EQ(TraceRegist2(Unit, 1, 1, 5, nullptr), UNIT_E_DRIVE);
  Expect("08 21 | 01 00 01 00 00 00 'L       VTD '");
  EXPECT_EQ(TraceRegist2(Unit, 1, 1, 1, "L"), Success);
}

TEST_F(Traces, TheCompatibleStatusLatchHasItsOwnFileRelayAndTable) {
  Plc().Tables[12] = {6};
  Plc().Drives.Put(1, "L.VTL", {});
  Start("EtherPlcTnToVnY");
  Expect("08 04 | 01 00 01 00 01 00 'L       VTL '");
  EXPECT_EQ(StatusLatchTraceRegist(Unit, 1, 1, "l"), Success);
  EXPECT_EQ(StatusLatchTraceTriggerON(Unit), Success);
  EXPECT_EQ(Plc().Devices.Get("SM807", 1), Words{1});
  TraceStatus status{};
  EXPECT_EQ(StatusLatchTraceStatusRead(Unit, &status), Success);
  EXPECT_EQ(status.State, 6u);
}

using DeviceFiles = DevicesTest;

TEST_F(DeviceFiles, AreClearedInPiecesAndKeepTheirStampWhenOneFails) {
  Plc().Drives.Put(1, "DATA.VDR", ByteVector(1000));
  Start("EtherPlcTnToVn");
  Expect("12 0a | 00*4 01 00 01 00 'DATA    VDR ' 00*4 c0 03 00 00");
  Expect("12 0a | 00*4 01 00 01 00 'DATA    VDR ' c0 03 00 00 28 00 00 00").EndCode(0x4031);
  Expect("18 26 | 00*4 01 00 21 28 00 08 ...");
  EXPECT_EQ(DeviceAllClear(Unit, 1, "data", 2), MainEnd(0x4031));
  EXPECT_EQ(SentCodes(), "18 11, 18 10, 18 11, 18 27, 12 0a, 12 0a, 18 26, 18 2a");

  On("12 0a ...");
  EXPECT_EQ(DeviceAllClear(Unit, 1, "data", 2), Success);
  EXPECT_NE(Plc().Drives.Find(1, "DATA.VDR")->Date, standin::StoredFile::OldDate);
  EXPECT_TRUE(Plc().Drives.Idle());
  EXPECT_EQ(DeviceAllClear(Unit, 1, "data", 3), UNIT_E_DEVICE_KIND);
}

}  // namespace
}  // namespace ztunit::test
