# Settings that hold for everything built here.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Programs and libraries share one folder, as they do in an installation.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(WIN32)
  set(ZTUNIT_SYSTEM windows)
  add_compile_definitions(WIN32_LEAN_AND_MEAN)
  # Hosts built with other compilers keep the stack aligned to four bytes only.
  add_compile_options(-mincoming-stack-boundary=2)
  # Nothing may need the compiler's run-time DLLs, and equal sources give an equal file.
  add_link_options(-static LINKER:--no-insert-timestamp)
else()
  set(ZTUNIT_SYSTEM posix)
endif()

if(ZTUNIT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The sibling modules' entries are plain C, and take as typed pointers what the module passes as untyped ones.
  add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The warnings and the host's headers; every target of ours links it.
add_library(ztunit_options INTERFACE)
target_include_directories(ztunit_options INTERFACE ${PROJECT_SOURCE_DIR}/include)
target_compile_options(ztunit_options INTERFACE -Wall -Wextra -Wshadow $<$<BOOL:${ZTUNIT_WERROR}>:-Werror>)
# Records and tables of cases name only the fields that matter.
target_compile_options(ztunit_options INTERFACE -Wno-missing-field-initializers)
# The operation macros cannot know whether they replace a function or introduce it.
target_compile_options(ztunit_options INTERFACE $<$<COMPILE_LANG_AND_ID:CXX,Clang>:-Wno-inconsistent-missing-override>)

# Sets `variable` to the sources under `folder`, less those in a windows/ or posix/ folder of the other system.
function(ztunit_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.c)
  if(WIN32)
    list(FILTER found EXCLUDE REGEX "(^|/)posix/")
  else()
    list(FILTER found EXCLUDE REGEX "(^|/)windows/")
  endif()
  list(TRANSFORM found PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
