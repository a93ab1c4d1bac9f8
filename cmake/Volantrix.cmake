# volantrix_library(<target> DEPENDS <libs...>)
# One static library per source folder, built from every .cpp in it.
function(volantrix_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  volantrix_use_pch(${target} lib)
endfunction()

# volantrix_library_code(<target>)
# The sanitizer build (Debug) compiles the libraries with -O1: the
# conversions the tests run spend nearly all their time there, and
# instrumented code at -O0, every standard accessor a call of its own, runs
# them many times slower. The tests' own code stays at -O0. Every library
# reaches this through its precompiled-header kind "lib".
#
# Library sources are compiled in batches too (see volantrix_unity).
function(volantrix_library_code target)
  if(VOLANTRIX_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
  # The fuzzers steer by the coverage of the code they reach, all of it in
  # the libraries: the tests' own code needs none.
  if(VOLANTRIX_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(VOLANTRIX_LTO_ACTIVE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-flto=auto -ffat-lto-objects>)
  endif()
  volantrix_pgo_library(${target})
  volantrix_unity(${target} ${VOLANTRIX_UNITY_LIBRARY_BATCH})
endfunction()

# volantrix_link_time_optimized(<program>)
# The command line that converts songs (and the benchmarks that time it) is
# optimized across the libraries once more as they are linked: a rule
# statement reads its operands through the rule data, the data through the
# work's events, each in a library of its own, and the calls between them
# that only link-time inlining removes were about a twentieth of a
# conversion's instructions. The library objects carry their ordinary code
# beside the one kept for this (-ffat-lto-objects), so the tests link them
# as before, with lld; a program optimized here is linked by the GNU linker,
# which runs the compiler's plugin. GCC Release builds only: the sanitizer
# and fuzz builds, and other compilers, link as they always did.
function(volantrix_link_time_optimized target)
  if(NOT VOLANTRIX_LTO_ACTIVE)
    return()
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-flto=auto>)
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-flto=auto -fuse-ld=bfd>)
endfunction()

# volantrix_unity(<target> [<size>])
# Compiles a target's sources in batches of size, or VOLANTRIX_UNITY_BATCH (a unity
# build): most of a source's compile time goes to the headers and the
# templates it shares with its neighbours, so a batch costs little more
# than one source. A batch never mixes two folders: names local to a file
# are unique within its folder, not across a library's folders.
function(volantrix_unity target)
  if(NOT VOLANTRIX_UNITY)
    return()
  endif()
  set(size ${VOLANTRIX_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(size ${ARGV1})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  list(SORT sources)
  set(last "")
  set(count 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${dir}/${source})
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder STREQUAL last)
      set(last ${folder})
      set(count 0)
    endif()
    math(EXPR batch "${count} / ${size}")
    file(RELATIVE_PATH group ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${group}_${batch}" group)
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${group})
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# volantrix_tests(<target> DEPENDS <libs...>)
# One test program per test folder, built from every .cpp in it.
function(volantrix_tests target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  volantrix_test_code(${target})
  volantrix_use_pch(${target} test)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VOLANTRIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

option(VOLANTRIX_UNITY "Compile the sources in batches" ON)
set(VOLANTRIX_UNITY_BATCH 8 CACHE STRING "Sources per batch in the unity build")
# The libraries' sources in batches twice as large: they compile in a
# seventh less time than in batches of eight, and a conversion runs as fast.
# A test folder's files may each keep a helper of the same name, so the
# tests keep the batches above.
set(VOLANTRIX_UNITY_LIBRARY_BATCH 16 CACHE STRING "Library sources per batch in the unity build")

# volantrix_test_code(<target>)
# A test program's own code is compiled without optimization in the
# optimized builds too: the code under test comes from the libraries, built
# as the build type says, and a test's checks gain nothing from -O1 but
# take a quarter longer to compile (twice as long at -O3).
#
# Test sources are compiled in batches (a unity build): most of a test
# source's compile time goes to the headers and templates it shares with
# the others of its folder, so a batch costs little more than one source.
function(volantrix_test_code target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  volantrix_unity(${target})
endfunction()

# volantrix_use_pch(<target> <kind>)
# Precompiled headers: the standard headers that nearly every source
# includes (and GoogleTest, GoogleMock and Qt where the kind has them) are
# parsed once per build, not once per source. Each kind's header is
# compiled once, in a holder target with the kind's flags, and shared by
# every target of that kind. Kinds: lib, test, gui (Qt Widgets), guitest.
# The Qt headers stay out of them: their keyword macros ("slots") would
# reach the engine headers the window sources include after them.
# A compiler that finds the header does not fit a target's flags reads the
# headers themselves, so results never depend on it.
option(VOLANTRIX_PCH "Precompile the standard, GoogleTest and Qt headers" ON)
set(VOLANTRIX_PCH_STD <algorithm> <array> <cstdint> <cstring> <filesystem> <functional> <map> <memory> <new>
    <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>)
function(volantrix_use_pch target kind)
  if(kind STREQUAL "lib")
    volantrix_library_code(${target})
  endif()
  if(NOT VOLANTRIX_PCH)
    return()
  endif()
  set(holder vx_pch_${kind})
  if(NOT TARGET ${holder})
    add_library(${holder} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchHolder.cpp)
    if(kind STREQUAL "lib")
      volantrix_library_code(${holder})
      set_target_properties(${holder} PROPERTIES UNITY_BUILD OFF)
    endif()
    set(headers ${VOLANTRIX_PCH_STD})
    if(kind MATCHES "test")
      target_link_libraries(${holder} PRIVATE GTest::gtest GTest::gmock)
      list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
      volantrix_test_code(${holder})
      set_target_properties(${holder} PROPERTIES UNITY_BUILD OFF)
    endif()
    if(kind STREQUAL "gui")
      find_package(Qt6 REQUIRED COMPONENTS Widgets)
      target_link_libraries(${holder} PRIVATE Qt6::Widgets)
    elseif(kind STREQUAL "guitest")
      find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
      target_link_libraries(${holder} PRIVATE Qt6::Widgets Qt6::Test)
    endif()
    target_precompile_headers(${holder} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# volantrix_use_allocator(<program>)
# A conversion makes and frees millions of small objects (nodes, rule
# elements, expression texts), and glibc's malloc spends about a tenth of
# the run on them and gives pages back to the system between channels only
# to ask for them again. jemalloc serves the same requests in fewer steps
# (about 12 % less time for a five-minute song) and writes the same bytes.
# Linked into the programs, the whole-song benchmark and the inert-set check
# (some thousands of small conversions) only; the sanitizer and fuzz builds
# keep their own allocator. Without the library (Debian package
# libjemalloc-dev) the programs link glibc's.
#
# A program linked whole (volantrix_link_whole) takes the library's archive
# built for position-independent code.
function(volantrix_use_allocator target)
  if(NOT VOLANTRIX_JEMALLOC OR VOLANTRIX_SANITIZE OR VOLANTRIX_FUZZ)
    return()
  endif()
  get_target_property(whole ${target} VOLANTRIX_LINKED_WHOLE)
  if(whole)
    find_library(VOLANTRIX_JEMALLOC_ARCHIVE NAMES libjemalloc_pic.a)
    set(library ${VOLANTRIX_JEMALLOC_ARCHIVE})
  else()
    find_library(VOLANTRIX_JEMALLOC_LIBRARY NAMES jemalloc)
    set(library ${VOLANTRIX_JEMALLOC_LIBRARY})
  endif()
  if(NOT library)
    message(STATUS "jemalloc not found: ${target} uses the C library's allocator")
    return()
  endif()
  target_link_libraries(${target} PRIVATE ${library})
  if(whole)
    find_package(Threads REQUIRED)
    target_link_libraries(${target} PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
  endif()
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/allocator/AllocatorOptions.cpp)
endfunction()

# volantrix_link_whole(<program>)
# The command line is linked with the C and C++ libraries inside it, still
# position-independent (-static-pie), where the compiler can. A conversion
# of the example song takes about 55 ms, and a dynamically linked program
# spent 3.5 ms of it before main: the loader looking up and binding a few
# thousand of the C++ library's symbols and faulting in the pages of four
# shared libraries. Linked whole, the same start takes 2.3 ms (1.8 ms
# without position independence, which would give up the randomized
# placement of the program's code). Call before volantrix_use_allocator.
# Where the static libraries are missing, and in the sanitizer and fuzz
# builds, the program links as before.
function(volantrix_link_whole target)
  if(NOT VOLANTRIX_LINK_WHOLE OR VOLANTRIX_SANITIZE OR VOLANTRIX_FUZZ)
    return()
  endif()
  if(NOT DEFINED VOLANTRIX_CAN_LINK_WHOLE)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("#include <string>\nint main(int argc, char**) { return int(std::string(argc, 'x').size()); }"
                              VOLANTRIX_CAN_LINK_WHOLE)
  endif()
  if(NOT VOLANTRIX_CAN_LINK_WHOLE)
    message(STATUS "static C and C++ libraries not found: ${target} links them dynamically")
    return()
  endif()
  target_link_options(${target} PRIVATE -static-pie)
  set_target_properties(${target} PROPERTIES VOLANTRIX_LINKED_WHOLE ON)
endfunction()
