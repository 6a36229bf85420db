// Files, directories, drives, keywords and parameters.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

// "1234" and a long keyword, as the host encodes them for all but VnY targets.
constexpr const char *Keyword = "\x91\x92\x93\x94", *LongKeyword = "\xA1\xA2\xA3\xA4\xA5\xA6";
constexpr char Password[] = {'p', 'a', 's', 's'};

Result ReadInTwoSteps(Rig& rig, uint32_t type) {
  uint32_t size = 0;
  ZT_TRY(FileRead2(rig.Unit, 0, "MAIN", type, &size, nullptr));
  return size <= ReadSizeMax ? GetFileReadData(rig.Unit, 0, "MAIN", type, &size, Room(size)) : UNIT_E_OUT_OF_MEMORY;
}

Result DirectoryList(Rig& rig, const char* path) {
  int32_t count = 0;
  FileListEntry* list = nullptr;
  ZT_TRY(FileListRead(rig.Unit, 2, path, &count, &list));
  for (const FileListEntry& entry : std::span(list, count)) HostFree(entry.LongName);
  HostFree(list);
  return Success;
}

}  // namespace

Calls FileCalls() {
  return {
      CALL(LeapYearAdjust, 1),
      COUNTED(int32_t, sizeof(FileEntry), FileList, 0, size, buffer),
      COUNTED(uint32_t, sizeof(ProgramInformationEntry), ProgramInformationRead, 0, size, buffer),
      SIZED(FileRead, 0, "MAIN", FILE_TYPE_VPG, size, buffer),
      SIZED(FileRead, 0, "MAIN", FILE_TYPE_VCD, size, buffer),
      SIZED(FileRead, 2, "LOGS\\A LONG NAME.DAT", FILE_TYPE_AS_NAMED, size, buffer),
      CALL(FileRead2, 0, "PARAM", FILE_TYPE_VPA, Out(), nullptr),
      {"GetFileReadData", [](Rig& rig) { return ReadInTwoSteps(rig, FILE_TYPE_VCD); }},
      CALL(FileWrite, 0, "NEW", FILE_TYPE_VDI, 2000, Data(2000)),
      CALL(FileWrite, 0, "PARAM", FILE_TYPE_VPA, MarkedFile.size(), MarkedFile.data()),
      CALL(RunFileWrite, 0, "MAIN", FILE_TYPE_VCD, 300, Data(300)),
      CALL(FilePartsRead, 0, "MAIN", FILE_TYPE_VPG, 10, 2000, Out(), Room(2000)),
      CALL(FilePartsWrite, 0, "MAIN", FILE_TYPE_VPG, 100, 20, Data(20)),
      SIZED(CommonHeaderRead, 0, "MAIN", FILE_TYPE_VCD, size, buffer),
      CALL(CommonHeaderWrite, 0, "MAIN", FILE_TYPE_VCD, 64, Copy(ByteView(MarkedFile).first(64))),
      SIZED(CommonFooterRead, 0, "MAIN", FILE_TYPE_VCD, size, buffer),
      CALL(FileCRCRead, 0, "MAIN", FILE_TYPE_VCD, Out()),
      CALL(FileCopy, 0, "MAIN", 2, "COPY", FILE_TYPE_VPG),
      CALL(FileDelete, 0, "MAIN", FILE_TYPE_VCD),
      CALL(FileInformationChange1, 0, "MAIN", FILE_TYPE_VCD, 0x528F, 0x586F, 0x20, 400),
      CALL(FileInformationChange2, 0, "MAIN", FILE_TYPE_VCD, 0x01),
      CALL(FileInformationChange3, 0, "MAIN", FILE_TYPE_VCD, 400),
      CALL(FileInformationChange4, 0, "MAIN", FILE_TYPE_VCD, 2024, 3, 15, 10, 20, 30),

      {"FileListRead", [](Rig& rig) { return DirectoryList(rig, "LOGS"); }},
      CALL(DirectoryMake, 2, "LOGS\\NEW"),
      CALL(DirectoryDelete, 2, "LOGS"),
      CALL(DirectoryRemove, 2, "LOGS", 2, "MOVED"),
      CALL(DirectoryCopy, 2, "LOGS", 4, "COPY"),
      CALL(DirectoryInformationChange1, 2, "LOGS", 0x528F, 0x586F, 0x10),
      CALL(DirectoryInformationChange2, 2, "LOGS", 0x10),
      CALL(DirectoryInformationChange3, 2, "LOGS", 2024, 3, 15, 10, 20, 30),
      CALL(DirectoryDeleteFlagSet, 1),
      CALL_AFTER(DirectoryDeleteFlagSet(rig.Unit, 1), DirectoryDelete, 2, "LOGS"),
      CALL(DirectoryDeleteCancel),

      CALL(DriveInformationRead, 0, Out()),
      CALL(DriveInformationLargeSizeRead, 2, Out()),
      CALL(DriveCapacityInformationGet, 2, Out()),
      CALL(DriveArrange, 0),
      CALL(FileFormat, 0, 4),
      CALL(FileFormat2, 0, 4, 2),
      CALL(DriveErase, 4),
      CALL(TransmitROM, 4),
      CALL(BinaryRead, 2, 0x10, 200, Room(200)),
      CALL(BinaryWrite, 4, 0x10, 2000, Data(2000)),

      CALL(KeywordRegist, 1, 0, "123456", 1, "654321"),
      CALL(KeywordRegist2, 1, 0, "MAIN", FILE_TYPE_VPG, "", 1, Keyword),
      CALL(KeywordSetting, 4, 0, Keyword),
      CALL(KeywordSetting, 4, 0, "1234"),
      CALL(KeywordRegist32, 1, 0, "MAIN", FILE_TYPE_VPG, 1, Keyword, nullptr, 2, LongKeyword, LongKeyword, 3),
      CALL(KeywordSetting32, 4, LongKeyword, LongKeyword),
      CALL(RemotePasswordRegist, Copy(RecordBytes(Password)), 5, 2, 3, 0),
      CALL(RemotePasswordRegist, Copy(RecordBytes(Password)), 5, 1, 0, 0),

      SIZED(ParameterRead, 0, 0, size, buffer),
      CALL(ParameterWrite, 0, 0, ParameterFile.size(), ParameterFile.data()),
      SIZED(ParameterRead2, 0, "PARAM", 0, size, buffer),
      CALL(ParameterWrite2, 0, "IPARAM", 0, ParameterFile.size(), ParameterFile.data()),
      SIZED(ParameterBlockRead, 0, 0x2000, size, buffer),
      SIZED(DeviceCommentRead, 0, "MAIN", size, buffer),
      CALL(DeviceCommentWrite, 0, "MAIN", 300, Data(300)),
      SIZED(DeviceInitialRead, 0, "MAIN", size, buffer),
      CALL(DeviceInitialWrite, 0, "MAIN", 300, Data(300)),
      UNSERVED(ParameterInformationRead),
      UNSERVED(ParameterAddressRead),
  };
}

}  // namespace ztunit::test::calls
