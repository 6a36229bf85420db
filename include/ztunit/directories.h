/* Directories and long file names on the drives of T-series targets. Paths are separated by '\'. */
#ifndef ZTUNIT_DIRECTORIES_H
#define ZTUNIT_DIRECTORIES_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct FileListEntry {
  uint16_t Type;      /* the FileType of the short name's extension */
  char ShortName[13]; /* eight and three blank-padded characters around a point; "." and ".." have a blank there */
  uint16_t* LongName; /* zero-terminated UTF-16 in task memory, or null */
  uint8_t Attribute;
  uint16_t Time;
  uint16_t Date;
  uint32_t Size;
  uint8_t Details[32]; /* the controller's own */
  uint8_t Reserved;
} FileListEntry;
ZT_PIN_SIZE(FileListEntry, 61);
ZT_PIN_OFFSET(FileListEntry, LongName, 15);
ZT_PIN_OFFSET(FileListEntry, Details, 28);

#pragma pack(pop)

/* Lists a directory; an empty path or "\" is the root. The list is task memory, null when it is empty or the call
   fails: the host frees each long name and then the list. A cancel that is pending on entry is withdrawn. */
ZT_API ZtResult FileListRead(ZtUnit* unit, uint32_t drive, const char* path, int32_t* count, FileListEntry** list);

ZT_API ZtResult DirectoryMake(ZtUnit* unit, uint32_t drive, const char* path);
ZT_API ZtResult DirectoryDelete(ZtUnit* unit, uint32_t drive, const char* path);

/* Move and copy a directory. */
ZT_API ZtResult DirectoryRemove(ZtUnit* unit, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                                const char* targetPath);
ZT_API ZtResult DirectoryCopy(ZtUnit* unit, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                              const char* targetPath);

/* Change a directory's entry: 1 attribute and FAT stamp; 2 the attribute; 3 the stamp. */
ZT_API ZtResult DirectoryInformationChange1(ZtUnit* unit, uint32_t drive, const char* path, uint16_t time,
                                            uint16_t date, uint8_t attribute);
ZT_API ZtResult DirectoryInformationChange2(ZtUnit* unit, uint32_t drive, const char* path, uint8_t attribute);
ZT_API ZtResult DirectoryInformationChange3(ZtUnit* unit, uint32_t drive, const char* path, uint32_t year,
                                            uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                                            uint32_t second);

/* On VnZ targets a flag of 1 makes DirectoryDelete use the form that DirectoryDeleteCancel can stop. */
ZT_API ZtResult DirectoryDeleteFlagSet(ZtUnit* unit, uint32_t flag);
ZT_API ZtResult DirectoryDeleteCancel(ZtUnit* unit);

#endif
