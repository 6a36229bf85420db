// The controller that the catalogue's calls expect.
#include "protocol/work_tables.h"
#include "support/calls/notation.h"

namespace ztunit::test {
namespace calls {

const ByteVector ProgramFile = standin::ProgramImage(ByteVector(4 * ProgramSteps), 40);
// A header that holds a boot list for MAIN on drive 2, then the block of device settings.
const ByteVector ParameterFile = Hex("58 00 00*67 01 '2MAIN    .VPG' 00*5 | 0c 00 00 20 00*8 | ff ff 00 00");
// A header of 40 bytes; five records of one device.
const ByteVector TraceFile = Hex("28 00 00*38 | 2c 01 00 00 05 00 00*19 05 00*230 00 00 01 00 90 00*5 14 00 00*32");
const ByteVector SfcTraceFile = Hex("28 00 00*38 | 80 00 00*30 01 00 00*4 01 00 00*88");
// Its header announces a footer, which has 10 bytes.
const ByteVector MarkedFile = Hex("40 00 04 07 00 40 ff*58 | 11*126 | 22*8 0a 00");
const ByteVector SecurityKey(ZT_SECURITY_KEY_SIZE, 0x5C);

}  // namespace calls

namespace {

using namespace calls;
using standin::Controller, standin::Form;
using Replies = std::map<uint16_t, ByteVector>;

// The same as the controller stores it: with a trailer, though without a CRC.
const ByteVector StoredMarkedFile = Hex("40 00 04 07 00 c0 ff*58 | 11*126 | 22*8 0a 00 | 0a 00 00 ff 00*4");

// Any other command that the controller does not simulate gets this many zeros.
constexpr size_t UsualReplySize = 64;

const Replies CpuReplies = {
    {0x0160, Hex("02 00 | 'operator' 00*72 | 00*80")},
    {0x0161, Hex("'operator' 00*72")},
    {0x020A, Hex("58 00 00 00 0c 00")},
    {0x0210, Hex("01 00 ff ff 'MAIN    VPG' 00*11")},
    {0x0502, ByteVector(200)},
    {0x0503, ByteVector(200)},
    {0x0601, ByteVector(200)},
    {0x0602, ByteVector(200)},
    {0x0B13, Hex("01 00 02 00 02 00")},
    {0x0B14, Hex("01 00 02 00 00 00 03 00 | 00*128")},
    {0x0B31, Hex("00 01 00*6 | 00*8 | 10 00 c8 00 | 00*184 | 00*6 04 00 | 00*6 04 00")},
    {0x0C02, Hex("00 00 06 00 00*12")},
    {0x0D07, Hex("64 00 00*200")},
    {0x0E06, Hex("00*6 | 00 00 01 00 00*270")},
    {0x0E20, Hex("08 00 00*8")},
    {0x0E21, Hex("00*10 08 00 00*8")},
    {0x1807, Hex("c8 00 00*200")},
};

const Replies ModuleReplies = {
    {0x0203, ByteVector(750)},
    {0x0BE3, Hex("ff ff 00 00 02 00 00*8")},
    {0x0BE5, ByteVector(ZT_CCLINK_LOG_INFORMATION_SIZE)},
    {0x0BE6, Hex("00*6 ff ff 08 00 00*8")},
    {0x0BE7, Hex("00*6 ff ff 08 00 00*8")},
};

// One file with a long name.
const ByteVector DirectoryPage =
    Hex("02 00 02 00 00 00 | 41 'L' 00 'o' 00 'g' 00 00*4 0f 00 00 ff*12 00 00 ff*4 | 00*11 20 00*52");

Answer ReplyOf(const Replies& replies, const Command& command) {
  const auto reply = replies.find(command.Code);
  return {.Data = reply != replies.end() ? reply->second : ByteVector(UsualReplySize)};
}

// Each item begins with a count of 2, and has a serial number where a unit's information does.
Answer SystemItem(uint16_t words) {
  static const ByteVector start = Hex("02 00 00*24 '10012'");
  return {.Data = Fields(start).Bytes(2 * words)};
}

std::optional<Answer> Improvise(Controller& plc, const Command& command) {
  const bool toCpu = command.HeaderForm == Form::Plain || command.HeaderForm == Form::Slmp;
  if (!toCpu) return ReplyOf(ModuleReplies, command);

  Fields fields(command);
  switch (command.Code) {
    case 0x0206: {  // a stopped controller lets a program's head be read without its lock
      const standin::DriveSet::Path main = {0, "MAIN.VPG"};
      if (!command.Compat || plc.Devices.Get("SD203", 1)[0] == 0 || plc.Drives.Locks.contains(main))
        return std::nullopt;
      plc.Drives.Locks.insert(main);
      const auto improvise = std::exchange(plc.Improvise, nullptr);
      Answer answer = plc.Execute(command);
      plc.Improvise = improvise;
      plc.Drives.Locks.erase(main);
      answer.Data.erase(answer.Data.begin(), answer.Data.begin() + 2);  // the compatible head, which comes again
      return answer;
    }
    case 0x0B05:
      return SystemItem(fields.Skip(4).U16());
    case 0x1702:  // the controller knows no labels
      return fields.Skip(10).U32() >> 30 != 0 ? std::optional(Answer()) : std::nullopt;
    case 0x1808:  // writes, which are taken whole
    case 0x1833:
      return Answer().U16(fields.Skip(6).U16());
    case 0x181D:
      return Answer{.Data = fields.Skip(6).U32() == 1 ? DirectoryPage : ByteVector(2)};
    case 0x1835: {  // a change of size that comes with a CRC
      Command plain = command;
      plain.Code = 0x182D;
      return plc.Execute(plain);
    }
    default:
      return plc.Serves(command) ? std::nullopt : std::optional(ReplyOf(CpuReplies, command));
  }
}

Words Table(std::string_view hex, size_t words) {
  const ByteVector bytes = Hex(hex);
  Fields fields(bytes);
  Words table(words);
  for (uint16_t& word : table) word = fields.U16();
  return table;
}

void TablesFurnish(WorkTables& tables) {
  using namespace work_table;
  for (uint16_t table = 1; table <= Authentication; ++table) {
    if (tables[table].empty()) tables[table] = Words(64);
  }
  std::fill(tables[SupportWords].begin() + 3, tables[SupportWords].end(), 0xFFFF);
  tables[Capability] = {1, 1, 0, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  tables[NetworkModules] = Table("02 00 01 00 | ff ff 00 00 01 00 00 00 09 00 | ff ff 00 00 03 00 00 00 02 00", 22);
  tables[CCIEFModules] = {1, 0x10, 7, 1, 1, 0x20, 8, 125};
  tables[Drives] = {3, 0x11, 0x9000, 0x31, 0, 300, 0, 512, 64, 0, 512, 64, 0, 512, 64, 0, 512, 64, 0, 512};
  tables[BootFile] = Table("01 00 00 00 00 00 'PARAM   VPA '", 12);
  tables[ProgramList][12] = 2;
  tables[SystemLog] = Words(1030);
  // Stations 2 and 3 of network 1 are a pair, in the Ethernet table and in the next.
  tables[TransientPath] =
      Table("03 00 02 2b 00 00 | 01 01 00*4 01 02 00*8 01 03 00*64 | 01 01 00*4 01 02 00*4 01 03", 151);
  tables[IntProgramList] = Words(261);
  tables[SamplingTrace] = Table("04 00 00*6 02 00 01 00 'MAIN    VTS '", 12);
  tables[ProgramTrace] = Table("04 00 00*6 02 00 02 00 'MAIN    VTP '", 12);
  tables[SfcDebugStatus] = {1, 0, 0, 0, 7, 0};
  for (int item = 0; item < 7; ++item) tables[SfcDebugStatus].insert(tables[SfcDebugStatus].end(), {0, 9, 3, 0});
  tables[BreakdownHistory][9] = 40;
  tables[UnitChange] = {0, 0xFFFF};
  tables[BlockRunWrite] = Table("57 0a 00 00 40 00 00 04", 64);
  tables[XYRegistration] = Table("01 00 01 00 01 00 10 80 11 00", 35);
  tables[DeviceOperation] = Table("00*4 01 00 'MAIN    VPG ' 00*12 a8", 64);
}

void DrivesFurnish(standin::DriveSet& drives) {
  drives.Put(0, "MAIN.VPG", ProgramFile);
  drives.Put(0, "MARKED.VPG", standin::ProgramImage(ByteVector(40), 8, Hex("04 07 00 c0")));
  Append(drives.Find(0, "MARKED.VPG")->Data, ByteView(StoredMarkedFile).last(10 + 8));
  drives.Put(0, "PARAM.VPA", ParameterFile);
  drives.Put(0, "VFSYSLOG.VLG", ByteVector(100));
  drives.Put(0, "YOKT.VMB", ByteVector(4000));
  drives.Put(0, "00000000.VTM", Hex("04 00 00 00 | 1e 00 'pass' 00*12 01 00 | 10 00 03 00 00*4 04 00"));
  for (const char* name : {"MAIN.VCD", "MAIN.VDI", "MAIN.VDR"}) drives.Put(0, name, StoredMarkedFile);
  for (const char* name : {"MAIN.VTS", "MAIN.VTP", "MAIN.VTL", "MAIN.VTD"}) {
    drives.Put(2, name, TraceFile).Data.resize(TraceFile.size() + 200);
  }
  for (const char* name : {"MAIN.VFD", "MAIN.VDS", "LOGS\\A LONG NAME.DAT"}) drives.Put(2, name, StoredMarkedFile);
  drives.Put(2, "MAIN.VTR", SfcTraceFile);
  drives.Put(2, "MAIN.VPG", ProgramFile);
  drives.FileSizeMax = ReadSizeMax;
  drives.Directories.insert(standin::DriveSet::PathOf(2, "LOGS"));
}

Controller Furnished() {
  Controller plc;
  plc.Improvise = Improvise;
  TablesFurnish(plc.Tables);
  DrivesFurnish(plc.Drives);
  plc.Programs.Blocks = {{7, {100, 50}}};
  plc.Devices.Set("SD395", {1});                  // the first CPU of its station
  plc.Devices.Set("SD690", {2});                  // prepared for a backup
  plc.Devices.Set("SM1511", {1, 0, 0, 0, 1, 0});  // the first system of a pair, in the first role
  plc.Security.Users["engineer"] = {"demo-password"};
  plc.Security.KeyLabel = ByteVector(8 + 2 * ZT_SECURITY_KEY_NAME_MAX);
  standin::SecurityKeyInstall(plc, SecurityKey);
  return plc;
}

}  // namespace

void Furnish(Controller& plc) {
  static const Controller furnished = Furnished();
  const standin::ControllerIdentity identity = plc.Identity;
  plc = furnished;
  plc.Identity = identity;
}

}  // namespace ztunit::test
