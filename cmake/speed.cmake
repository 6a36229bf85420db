# What keeps rebuilding quick. The tools are used when they are installed; none is needed.

set(ZTUNIT_STANDARD_HEADERS)
foreach(header algorithm array atomic cstddef cstdint cstring memory optional span string string_view utility vector)
  list(APPEND ZTUNIT_STANDARD_HEADERS "$<$<COMPILE_LANGUAGE:CXX>:<${header}$<ANGLE-R>>")
endforeach()

find_program(ZTUNIT_CCACHE ccache)
if(ZTUNIT_CCACHE AND CMAKE_HOST_UNIX AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Paths are made relative, so that several checkouts share their results. (Clang's precompiled headers do not bear it.)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ZTUNIT_CCACHE})
endif()

find_program(ZTUNIT_LLD ld.lld)
if(ZTUNIT_LLD AND NOT WIN32)
  add_link_options(-fuse-ld=lld)
endif()
