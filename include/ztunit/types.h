/* The few types that every other header of the module uses. */
#ifndef ZTUNIT_TYPES_H
#define ZTUNIT_TYPES_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

/* Marks a function of the module: an undecorated name and the plain C calling convention. */
#ifndef ZT_VISIBILITY
#define ZT_VISIBILITY
#endif
#ifdef __cplusplus
#define ZT_API extern "C" ZT_VISIBILITY
#else
#define ZT_API extern ZT_VISIBILITY
#endif

/* Records are byte-packed. Their layout is fixed where pointers have 32 bits, and grows with them elsewhere. */
#define ZT_PIN_SIZE(Record, size) static_assert(sizeof(void*) != 4 || sizeof(Record) == (size), #Record)
#define ZT_PIN_OFFSET(Record, Member, offset) \
  static_assert(sizeof(void*) != 4 || offsetof(Record, Member) == (offset), #Record "." #Member)

/* 0 for success, otherwise a code of results.h, or a sibling module's or the registry's own code, passed on unchanged.
 */
typedef uint32_t ZtResult;

/* One connection: made by a factory, destroyed by DeleteUNIT, used by one thread at a time. */
typedef struct ZtUnit ZtUnit;

/* A string object of the host's class library: one pointer to NUL-terminated text. It is packed like the
 * records that contain one, so that a pointer to such a member is sound. */
#pragma pack(push, 1)
typedef struct ZtString {
  const char* Text;
} ZtString;
#pragma pack(pop)
ZT_PIN_SIZE(ZtString, 4);

#endif
