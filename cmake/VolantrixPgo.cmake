# Profile-guided optimization of the programs (VOLANTRIX_PGO, GCC Release
# builds with link-time optimization).
#
# A conversion spends nearly all its time in a few thousand small functions
# of the rule language, the work data and the expressions, called across the
# libraries; which of them are hot is known only from a conversion. With the
# option on, the build first makes a copy of itself in pgo-train/ whose
# programs count where they go (-fprofile-generate), converts the bundled
# example song with it (cmake/VolantrixPgoTrain.cmake), and then compiles
# the libraries of this build with that profile (-fprofile-use). The profile
# only moves code about: the programs compute what they compute without it,
# and the tests run on the same libraries. Code the training never ran is
# optimized as without a profile (-fprofile-partial-training).
#
# The training runs once per build folder: to train again after the
# sources changed, build in a new folder. A source rebuilt in the old one
# reads the old profile (what no longer fits is passed over), and the
# objects compiled before are not rebuilt when pgo-train/ is deleted and
# trained again, as the profile is not among their dependencies.
#
# The copy is built only to be run once, so it is built as cheaply as its
# profile allows: a source's counts are taken before the link-time
# optimization, so the copy links without it; and the folders a conversion
# hardly enters (the rule-text generators and the tools: their share of the
# example song is a few thousandths) are compiled without counters, at -O1,
# in a third of the time. Their sources then have no profile and are
# compiled as without one. The copy is compiled with this build's flags, or
# the counts would not fit the code they are read into.
#
# Only the libraries the copy counted read the profile: the untrained
# folders, the window (compiled as a window, not as a library, and not
# built in the copy), the tests' and the programs' own sources have none,
# and the flags that read one turn on optimizations (unrolling, cloning,
# vectorizing) that would only lengthen their compile.
#
# volantrix_pgo_training_flags(): in the copy, the counting flags.
# volantrix_pgo_use(): in this build, the training step and the flags that
#   read its profile; volantrix_pgo_depend() makes every target wait for it.
# volantrix_pgo_library(target): a library's flags, in the copy (untrained
#   folders without counters) and in this build (the profile).

set(VOLANTRIX_PGO_PROFILE "" CACHE PATH "Set by a build with VOLANTRIX_PGO for the copy it trains with")

function(volantrix_pgo_training_flags)
  if(VOLANTRIX_PGO_PROFILE)
    add_compile_options(-fprofile-generate=${VOLANTRIX_PGO_PROFILE} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                        -fprofile-update=single)
    add_link_options(-fprofile-generate)
  endif()
endfunction()

set(VOLANTRIX_PGO_UNTRAINED_FOLDERS rulegen tools)
function(volantrix_pgo_library target)
  if(NOT VOLANTRIX_PGO_PROFILE AND NOT VOLANTRIX_PGO_ACTIVE)
    return()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(trained ON)
  foreach(untrained IN LISTS VOLANTRIX_PGO_UNTRAINED_FOLDERS)
    if(folder STREQUAL untrained OR folder MATCHES "^${untrained}/")
      set(trained OFF)
    endif()
  endforeach()
  if(VOLANTRIX_PGO_PROFILE AND NOT trained)
    target_compile_options(${target} PRIVATE -O1 -fno-profile-arcs -fno-profile-values)
  elseif(VOLANTRIX_PGO_ACTIVE AND trained)
    target_compile_options(${target} PRIVATE ${VOLANTRIX_PGO_USE_OPTIONS})
  endif()
endfunction()

macro(volantrix_pgo_use)
  set(VOLANTRIX_PGO_ACTIVE OFF)
  if(VOLANTRIX_PGO)
    if(NOT VOLANTRIX_LTO_ACTIVE OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
      message(WARNING "VOLANTRIX_PGO needs a GCC Release build with VOLANTRIX_LTO; building without a profile")
    else()
      set(VOLANTRIX_PGO_ACTIVE ON)
    endif()
  endif()
  if(VOLANTRIX_PGO_ACTIVE)
    include(ExternalProject)
    set(_pgo_dir ${CMAKE_BINARY_DIR}/pgo-train)
    set(_pgo_profile ${_pgo_dir}/profile)
    ExternalProject_Add(vx_pgo_training
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${_pgo_dir}/build
      STAMP_DIR ${_pgo_dir}/stamp
      TMP_DIR ${_pgo_dir}/tmp
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                 "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DCMAKE_CXX_FLAGS_RELEASE=${CMAKE_CXX_FLAGS_RELEASE}"
                 -DVOLANTRIX_PGO=OFF -DVOLANTRIX_PGO_PROFILE=${_pgo_profile} -DVOLANTRIX_GUI=OFF -DVOLANTRIX_TESTS=OFF
                 -DVOLANTRIX_BENCH=OFF -DVOLANTRIX_LTO=OFF -DVOLANTRIX_JEMALLOC=${VOLANTRIX_JEMALLOC}
                 -DVOLANTRIX_UNITY=${VOLANTRIX_UNITY} -DVOLANTRIX_UNITY_BATCH=${VOLANTRIX_UNITY_BATCH}
                 -DVOLANTRIX_UNITY_LIBRARY_BATCH=${VOLANTRIX_UNITY_LIBRARY_BATCH}
      BUILD_COMMAND ${CMAKE_COMMAND} --build ${_pgo_dir}/build --target volantrix data
      INSTALL_COMMAND ${CMAKE_COMMAND} -DPROGRAM=${_pgo_dir}/build/bin/volantrix -DDATA_DIR=${_pgo_dir}/build/bin
                      -DPROFILE=${_pgo_profile} -DOUT=${_pgo_dir}/out -P ${PROJECT_SOURCE_DIR}/cmake/VolantrixPgoTrain.cmake
      EXCLUDE_FROM_ALL ON
      USES_TERMINAL_BUILD ON)
    # Profiles of sources changed since the training are passed over, not
    # refused; what no training reached is compiled as without a profile.
    set(VOLANTRIX_PGO_USE_OPTIONS $<$<CONFIG:Release>:-fprofile-use=${_pgo_profile}>
                                  $<$<CONFIG:Release>:-fprofile-prefix-path=${CMAKE_BINARY_DIR}>
                                  $<$<CONFIG:Release>:-fprofile-partial-training>
                                  $<$<CONFIG:Release>:-Wno-missing-profile>
                                  $<$<CONFIG:Release>:-Wno-error=coverage-mismatch>)
  endif()
endmacro()

# Every target of the folders below dir waits for the training.
function(volantrix_pgo_depend dir)
  if(NOT VOLANTRIX_PGO_ACTIVE)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "LIBRARY|EXECUTABLE" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${t} vx_pgo_training)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    volantrix_pgo_depend(${sub})
  endforeach()
endfunction()
