# The training conversions of a build with VOLANTRIX_PGO (see
# VolantrixPgo.cmake): the counting copy of the program converts the example
# song of its data folder as the command line does, once as it stands and
# once with its choir converted too, so that every family the song holds
# runs. PROGRAM, DATA_DIR, PROFILE (the profile folder, emptied first) and
# OUT (a folder for the written songs) are given with -D.
file(REMOVE_RECURSE ${PROFILE})
file(MAKE_DIRECTORY ${PROFILE} ${OUT})
set(song ${DATA_DIR}/examples/demo_band.mid)
foreach(run IN ITEMS plain choir)
  set(extra)
  if(run STREQUAL "choir")
    set(extra --enable 6)
  endif()
  execute_process(COMMAND ${PROGRAM} convert ${song} --output ${OUT}/${run}.mid --seed 1 --data-dir ${DATA_DIR} ${extra}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the training conversion '${run}' of ${song} failed (${result})")
  endif()
endforeach()
