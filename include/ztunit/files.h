/* Files on the controller's drives 0 to 4.

   A file is given by its drive, its name and a FileType, which replaces the name's extension. Names have at most eight
   characters; T-series targets also take long names and paths with '\'. Time stamps are in the FAT encoding. A read
   with a null buffer only reports the size; otherwise the buffer must have room for that many bytes. If
   a read directly follows its size query and the controller has more by then, it delivers nothing and answers
   UNIT_E_SIZE with the new size. That holds for programs, parameters, traces and histories too. */
#ifndef ZTUNIT_FILES_H
#define ZTUNIT_FILES_H

#include "ztunit/types.h"

/* The type codes, named by the extension that they stand for. */
enum FileType {
  FILE_TYPE_VPG = 1, /* program */
  FILE_TYPE_VPA = 2, /* parameters */
  FILE_TYPE_VCD = 3, /* device comments */
  FILE_TYPE_VDR = 4, /* device data; not on VnY targets */
  FILE_TYPE_VDI = 5, /* initial device values */
  FILE_TYPE_VTS = 6, /* VnY targets only */
  FILE_TYPE_VTL = 7, /* VnY targets only */
  FILE_TYPE_VTP = 8, /* VnY targets only */
  FILE_TYPE_VFD = 9,
  FILE_TYPE_AS_NAMED = 10, /* the name's own extension */
  FILE_TYPE_VTR = 11,      /* SFC trace */
  FILE_TYPE_VTD = 12,      /* trace; not on VnY targets */
  FILE_TYPE_VTM = 13       /* remote password; not on VnY targets */
};

#pragma pack(push, 1)

/* One file of FileList. */
typedef struct FileEntry {
  uint16_t Number;   /* the file's number on VnY targets, otherwise 0 */
  char Name[8];      /* blank-padded */
  char Extension[3]; /* blank-padded */
  uint8_t Attribute;
  uint16_t Time;
  uint16_t Date;
  uint32_t Size;
  uint8_t Details[32]; /* the controller's own */
} FileEntry;
ZT_PIN_SIZE(FileEntry, 54);

/* One program of ProgramInformationRead. */
typedef struct ProgramInformationEntry {
  char Name[13];       /* name, point and extension, zero-filled */
  uint8_t Details[11]; /* the controller's own */
} ProgramInformationEntry;
ZT_PIN_SIZE(ProgramInformationEntry, 24);

#pragma pack(pop)

/* With a flag of 1, files written on 29 February are stamped 28 February, 00:00:00. Sends nothing. */
ZT_API ZtResult LeapYearAdjust(ZtUnit* unit, int32_t flag);

/* Lists a drive. `count` is the room in entries, and then the entries delivered; without entries, all there are. */
ZT_API ZtResult FileList(ZtUnit* unit, uint32_t drive, int32_t* count, FileEntry* entries);

/* Lists the programs of a drive; `count` as in FileList. */
ZT_API ZtResult ProgramInformationRead(ZtUnit* unit, uint32_t drive, uint32_t* count, ProgramInformationEntry* entries);

/* Reads a whole file. Where the target keeps a CRC trailer, it is checked and left out of the data and of `size`. */
ZT_API ZtResult FileRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);

/* Reads a whole file into the unit and reports its size; GetFileReadData then copies `*size` bytes of it and ignores
   drive, name and type. On VnY targets both are FileRead, and only there does FileRead2 use its buffer. */
ZT_API ZtResult FileRead2(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
ZT_API ZtResult GetFileReadData(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size,
                                void* buffer);

/* Creates or replaces a file and stamps it with the local time. A file created by a failed write is deleted again. */
ZT_API ZtResult FileWrite(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                          const void* data);

/* FileWrite on drive 0 of a controller that may be running. */
ZT_API ZtResult RunFileWrite(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                             const void* data);

/* Reads `size` bytes from `offset`. `count` receives the bytes read; with a null buffer or with UNIT_E_SIZE, the bytes
   from the offset to the end of the file. */
ZT_API ZtResult FilePartsRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, int32_t offset,
                              int32_t size, uint32_t* count, void* buffer);

/* Overwrites part of a file, which does not grow. Where the target keeps a CRC trailer, as FileRead leaves it out, the
   part lies within the file's data, whose trailer changes with it; a change that moves the header's block that marks
   the trailer, or of whether the data ends in a footer, or one that would move what the CRC of a VnZ program covers
   (its head's lengths, its footer), is UNIT_E_SIZE. */
ZT_API ZtResult FilePartsWrite(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, int32_t offset,
                               int32_t size, const void* data);

/* The header at the start of an existing file: 64 bytes on VnY targets, otherwise as long as its first word says. */
ZT_API ZtResult CommonHeaderRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size,
                                 void* buffer);
/* Overwrites the start of an existing file, which keeps its size. Where the target keeps a CRC trailer, it changes
   as for FilePartsWrite, and a header longer than the file's data is UNIT_E_SIZE. */
ZT_API ZtResult CommonHeaderWrite(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                                  const void* data);

/* Reads the footer section of a file. `size` is the room in bytes, and then the footer's length, 0 for none. */
ZT_API ZtResult CommonFooterRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size,
                                 void* buffer);

/* Reads the CRC that a VF controller keeps of a file. */
ZT_API ZtResult FileCRCRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t* crc);

ZT_API ZtResult FileCopy(ZtUnit* unit, uint32_t sourceDrive, const char* sourceName, uint32_t targetDrive,
                         const char* targetName, uint32_t type);
ZT_API ZtResult FileDelete(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type);

/* Change a file's directory entry: 1 stamp, attribute and size; 2 the attribute; 3 the size; 4 the stamp. */
ZT_API ZtResult FileInformationChange1(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint16_t time,
                                       uint16_t date, uint8_t attribute, int32_t size);
ZT_API ZtResult FileInformationChange2(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type,
                                       uint8_t attribute);
ZT_API ZtResult FileInformationChange3(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, int32_t size);
ZT_API ZtResult FileInformationChange4(ZtUnit* unit, uint32_t drive, const char* name, uint32_t type, uint32_t year,
                                       uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);

#endif
