/* Keywords that guard drives and files, and the remote password.

   The unit keeps one keyword per drive and sends it with every request for that drive. On VnY targets a keyword is one
   to six decimal digits. Elsewhere the host adds 0x60 to each character: a keyword is one to four such digits or
   letters, a long keyword 4 to 32 such printable characters. */
#ifndef ZTUNIT_KEYWORDS_H
#define ZTUNIT_KEYWORDS_H

#include "ztunit/types.h"

/* Modes 1 and 3 replace `keyword`, which may be empty, with `newKeyword` of `kind` 0 to 3; modes 0 and 2 remove it.
   The unit's keyword for the drive follows. KeywordRegist guards a drive of a VnY target, KeywordRegist2 a file. */
ZT_API ZtResult KeywordRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* keyword, uint32_t kind,
                              const char* newKeyword);
ZT_API ZtResult KeywordRegist2(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name, uint32_t type,
                               const char* keyword, uint32_t kind, const char* newKeyword);

/* Mode 4 sets the unit's keyword for a drive, mode 0 clears it. Both clear the texts of KeywordSetting32. Sends
   nothing. */
ZT_API ZtResult KeywordSetting(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* keyword);

/* Mode 1 registers a file's keywords, mode 0 removes them. Keywords 1 and 2 are the present ones, null or empty for
   none; 3 and 4 the new ones. A keyword type of 1 is short, 2 long; with a new type of 2, bits 0 and 1 of `flags` say
   which of keywords 3 and 4 are given. */
ZT_API ZtResult KeywordRegist32(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name, uint32_t type,
                                uint32_t keywordType, const char* keyword1, const char* keyword2,
                                uint32_t newKeywordType, const char* keyword3, const char* keyword4, uint32_t flags);

/* Mode 4 sets the long keywords that accompany file requests, leaving a null one as it is; mode 0 clears both. Sends
   nothing. */
ZT_API ZtResult KeywordSetting32(ZtUnit* unit, uint32_t mode, const char* userName, const char* password);

/* Guards the access of `kind` 5, 8 or 14 through a module, given by its I/O number / 16. Mode 1 registers, mode 3 also
   overwrites what is registered, mode 0 removes. `password` is four characters; trailing blanks are turned into NULs in
   the caller's buffer. */
ZT_API ZtResult RemotePasswordRegist(ZtUnit* unit, char* password, int32_t kind, uint32_t ioNumber, int32_t mode,
                                     int32_t reserved);

#endif
