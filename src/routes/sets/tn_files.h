#pragma once

#include "protocol/families/data_logging.h"
#include "protocol/families/directories.h"
#include "protocol/families/file_image.h"
#include "protocol/families/files.h"
#include "protocol/families/ftp.h"
#include "protocol/families/keywords.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// The file system with directories and long names, which T-series and VnZ controllers have.
template <class Base>
class TnFileForms : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(FileRead, 5, FileReadTn)
  ZT_FORWARD(FileRead2, 5, FileRead2Tn)
  ZT_FORWARD(FileWrite, 5, FileWriteTn)
  ZT_FORWARD(FileWriteExecute, 4, FileWriteExecuteTn)
  ZT_FORWARD(FileCopy, 5, FileCopyTn)
  ZT_FORWARD(FileDelete, 3, FileDeleteTn)
  ZT_FORWARD(FilePartsRead, 7, FilePartsReadTn)
  ZT_FORWARD(FilePartsWrite, 6, FilePartsWriteTn)
  ZT_FORWARD(CommonHeaderWrite, 5, CommonHeaderWriteTn)
  ZT_FORWARD(CommonFooterRead, 5, CommonFooterReadTn)
  ZT_FORWARD(FileInformationChange1, 7, FileInformationChange1Tn)
  ZT_FORWARD(FileInformationChange2, 4, FileInformationChange2Tn)
  ZT_FORWARD(FileInformationChange3, 4, FileInformationChange3Tn)
  ZT_FORWARD(FileInformationChange4, 9, FileInformationChange4Tn)

  ZT_FORWARD(FileListRead, 4, FileListReadTn)
  ZT_FORWARD(DirectoryMake, 2, DirectoryMakeTn)
  ZT_FORWARD(DirectoryDelete, 2, DirectoryDeleteTn)
  ZT_FORWARD(DirectoryRemove, 4, DirectoryRemoveTn)
  ZT_FORWARD(DirectoryCopy, 4, DirectoryCopyTn)
  ZT_FORWARD(DirectoryInformationChange1, 5, DirectoryInformationChange1Tn)
  ZT_FORWARD(DirectoryInformationChange2, 3, DirectoryInformationChange2Tn)
  ZT_FORWARD(DirectoryInformationChange3, 8, DirectoryInformationChange3Tn)

  ZT_FORWARD(KeywordRegist32, 11, KeywordRegist32Tn)
  ZT_FORWARD(KeywordSetting32, 3, KeywordSetting32Tn)
  ZT_FORWARD(DataLoggingParameterWrite, 7, DataLoggingParameterWriteTn)
  ZT_FORWARD(DataLoggingParameterDelete, 7, DataLoggingParameterDeleteTn)
  ZT_FORWARD(DataLoggingRegist, 5, DataLoggingRegistTn)
  ZT_FORWARD(DataLoggingRun, 2, DataLoggingRunTn)
  ZT_FORWARD(DataLoggingTriggerOn, 1, DataLoggingTriggerOnTn)
  ZT_FORWARD(FTPTransferTest, 6, FTPTransferTestTn)
  ZT_FORWARD(FTPTransferErrorClear, 0, FTPTransferErrorClearTn)
};

}  // namespace ztunit
