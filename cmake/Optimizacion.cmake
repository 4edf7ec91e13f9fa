# Build type and link-time optimisation.
#
# Without a build type the build is Release, and the programs and benchmarks are
# optimised whole (LTO): the cycle loops call across files (stages, indexes,
# timeline, units) and only the link can inline them. The Qt-free libraries are
# compiled to objects that carry both the intermediate code and ordinary code
# (fat LTO objects), so the test programs link them the ordinary way, as fast as
# before, and only the programs and benchmarks pay for the whole-program link.
# A debuggable build is one option away: -DCMAKE_BUILD_TYPE=Debug (`make
# test-debug`). The sanitizer and fuzzing builds (clang) keep their own flags.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type: Release (default), RelWithDebInfo, Debug" FORCE)
endif()
# -O2 as in the other optimised builds: GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string.
if(CMAKE_CXX_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build" FORCE)
endif()

set(TAVEX_LTO_POR_DEFECTO OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT TAVEX_SANITIZE AND NOT TAVEX_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  set(TAVEX_LTO_POR_DEFECTO ON)
endif()
option(TAVEX_LTO "Link-time optimisation of the programs and benchmarks (GCC)" ${TAVEX_LTO_POR_DEFECTO})

if(TAVEX_LTO)
  # Archives of LTO objects need the plugin-aware archiver for their symbol index.
  if(CMAKE_CXX_COMPILER_AR)
    set(CMAKE_AR ${CMAKE_CXX_COMPILER_AR})
  endif()
  if(CMAKE_CXX_COMPILER_RANLIB)
    set(CMAKE_RANLIB ${CMAKE_CXX_COMPILER_RANLIB})
  endif()
endif()

# A Qt-free library whose code the programs optimise across files.
function(tavex_biblioteca_lto objetivo)
  if(TAVEX_LTO)
    target_compile_options(${objetivo} PRIVATE -flto=auto -ffat-lto-objects)
  endif()
endfunction()

# A program or benchmark linked with link-time optimisation. The warning flags go
# to the link too: some warnings come from passes that run only there.
function(tavex_programa_lto objetivo)
  if(TAVEX_LTO)
    target_compile_options(${objetivo} PRIVATE -flto=auto)
    target_link_options(${objetivo} PRIVATE -flto=auto -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                        -Wno-sign-conversion)
  endif()
endfunction()
