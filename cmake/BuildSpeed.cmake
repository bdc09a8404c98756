# Build speed for a growing number of pages and tests (a whole CI run must stay within its time on two
# cores): with clang every library and program of the project compiles with precompiled standard and Qt
# headers, built once per build folder and reused by all targets; programs link with lld where it is
# installed. The ThreadSanitizer programs and the fuzz targets (other compile flags) keep their own ways.
# With gcc the precompiled headers are off by default: its header file of these headers with debug
# information is some 250 MB, and reading it into every unit costs more time than parsing the headers.

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TESSARIN_HAVE_LLD)
if(TESSARIN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(TESSARIN_PCH "Precompiled standard and Qt headers for every target" ${pch_default})

# ccache takes precompiled headers only with these sloppiness settings. Paths inside the source folder
# are hashed relative to the build folder and the build folder itself is left out of the hash, so a clone
# in another folder (CI's) is served the objects that a build of the same sources in the working checkout
# left. The cache keys on the content of every file a unit includes, so a unit whose sources differ is
# never served an object of other sources; what such an object keeps of the other folder is the compile
# folder in its debug information. Units compiled with precompiled headers (clang) are not served across
# folders: their header is built with absolute paths that ccache does not rewrite, and every unit's key
# includes the header's content.
function(tessarin_use_ccache)
  find_program(CCACHE_PROGRAM ccache)
  if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${CCACHE_PROGRAM}
      PARENT_SCOPE)
  endif()
endfunction()

function(tessarin_collect_targets out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    tessarin_collect_targets(sub_targets ${sub})
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The test programs' header, compiled in the tests' folder (Qt's test macros name the target's folders, so
# the header is compiled with the same values as the programs that use it) with the modules every test
# program links (Qt's test headers change with them). Call in tests/CMakeLists.txt.
function(tessarin_add_test_pch)
  if(NOT TESSARIN_PCH)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/pch/pch.cpp "// The target that compiles a precompiled header.\n")
  add_library(tessarin_test_pch STATIC ${CMAKE_BINARY_DIR}/pch/pch.cpp)
  target_link_libraries(tessarin_test_pch PRIVATE Qt6::Widgets Qt6::Network Qt6::Test)
  target_include_directories(tessarin_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  target_precompile_headers(tessarin_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/TessarinTestPch.h)
endfunction()

# Call once at the end of the top-level CMakeLists.txt, after every target exists.
function(tessarin_precompile_headers)
  if(NOT TESSARIN_PCH)
    return()
  endif()
  tessarin_collect_targets(targets ${PROJECT_SOURCE_DIR})
  file(WRITE ${CMAKE_BINARY_DIR}/pch/pch.cpp "// The target that compiles a precompiled header.\n")
  add_library(tessarin_pch STATIC ${CMAKE_BINARY_DIR}/pch/pch.cpp)
  # Compiled without the macros that name Qt's modules (QT_WIDGETS_LIB...): no header in it asks for them,
  # so the header serves targets with any set of modules.
  target_link_libraries(tessarin_pch PRIVATE Qt6::Core)
  foreach(module Gui Widgets Network)
    target_include_directories(tessarin_pch SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(tessarin_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/TessarinPch.h)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "tsan|^fuzz_|_resources_|_pch$")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(dir ${target} SOURCE_DIR)
    if(TARGET tessarin_test_pch AND dir STREQUAL "${PROJECT_SOURCE_DIR}/tests" AND "Qt6::Test" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM tessarin_test_pch)
    elseif(NOT "Qt6::Test" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM tessarin_pch)
    endif()
  endforeach()
endfunction()
