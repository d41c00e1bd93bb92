# Runs the game headless twice on the input script SCRIPT with the same seed, taking a dump and a
# screenshot at a dozen points spread over the run, and fails unless every pair is byte-identical.
# A third run with another seed must show the same screens at the same points: the seed picks the
# praise voices and the particles' scatter, never the timing.
#
# Usage: cmake -DEXE=... -DASSETS=... -DSCRIPT=... -DWORK=... -P Determinism.cmake
file(REMOVE_RECURSE ${WORK})
file(STRINGS ${SCRIPT} seconds_line REGEX "^# seconds ")
string(REGEX REPLACE "^# seconds ([0-9.]+).*" "\\1" seconds "${seconds_line}")
# The last few seconds leave the game: the dozen points stop before them.
math(EXPR span "${seconds} - 10")
set(points "")
foreach(i RANGE 1 12)
  math(EXPR t "${span} * ${i} / 13")
  list(APPEND points ${t}.5)
endforeach()

function(run name seed)
  file(MAKE_DIRECTORY ${WORK}/${name}/data)
  set(captures "")
  foreach(t IN LISTS points)
    list(APPEND captures --dump ${t}:${WORK}/${name}/${t}.json --shot ${t}:${WORK}/${name}/${t}.png)
  endforeach()
  execute_process(COMMAND ${EXE} --headless --assets ${ASSETS} --data-dir ${WORK}/${name}/data --seconds ${seconds}
                          --seed ${seed} --input ${SCRIPT} ${captures}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${name} exited with ${status}\n${err}")
  endif()
endfunction()
run(first 1)
run(again 1)
run(other 2)

set(failures 0)
foreach(t IN LISTS points)
  foreach(kind json png)
    file(SHA256 ${WORK}/first/${t}.${kind} a)
    file(SHA256 ${WORK}/again/${t}.${kind} b)
    if(NOT a STREQUAL b)
      message(SEND_ERROR "at ${t} s the ${kind} differs between two runs with the same seed")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
  file(READ ${WORK}/first/${t}.json first)
  file(READ ${WORK}/other/${t}.json other)
  string(JSON screen_first GET "${first}" screen)
  string(JSON screen_other GET "${other}" screen)
  if(NOT screen_first STREQUAL screen_other)
    message(SEND_ERROR "at ${t} s seed 2 shows ${screen_other}, seed 1 ${screen_first}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} difference(s)")
endif()
message(STATUS "identical at ${points}")
