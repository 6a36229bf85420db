#ifndef ZTUNIT_DIRECTORIES_H
#define ZTUNIT_DIRECTORIES_H

#include "ztunit/types.h"

ZT_API ZtResult FileListRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DirectoryMake(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DirectoryDelete(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DirectoryRemove(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DirectoryCopy(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DirectoryInformationChange3(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                            uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult DirectoryInformationChange2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DirectoryInformationChange1(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                            uint32_t a5);
ZT_API ZtResult DirectoryDeleteCancel(ZtUnit* unit);
ZT_API ZtResult DirectoryDeleteFlagSet(ZtUnit* unit, uint32_t a1);

#endif
