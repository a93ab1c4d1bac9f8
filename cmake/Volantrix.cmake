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

# volantrix_test_code(<target>)
# A test program's own code is compiled with -O1 in the optimized builds:
# the code under test comes from the libraries, built as the build type
# says, and a test's checks gain nothing from -O3 but take twice as long
# to compile.
function(volantrix_test_code target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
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
  if(NOT VOLANTRIX_PCH)
    return()
  endif()
  set(holder vx_pch_${kind})
  if(NOT TARGET ${holder})
    add_library(${holder} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchHolder.cpp)
    set(headers ${VOLANTRIX_PCH_STD})
    if(kind MATCHES "test")
      target_link_libraries(${holder} PRIVATE GTest::gtest GTest::gmock)
      list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
      volantrix_test_code(${holder})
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
