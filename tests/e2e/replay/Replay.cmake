# Runs the game headless twice with the same input script SCRIPT and compares, byte for byte, the state
# dumps and screenshots the two runs write at the same simulated times.
#
# Usage: cmake -DEXE=... -DASSETS=... -DSCRIPT=... -DWORK=... [-DTIMES=t1,t2,... -DSECONDS=S] -P Replay.cmake
# (by default the states at 1, 4.5, 6, 7.5, 9 and 11 s of an 11.1 s run)
file(REMOVE_RECURSE ${WORK})
set(times 1 4.5 6 7.5 9 11)
if(DEFINED TIMES)
  string(REPLACE "," ";" times "${TIMES}")
endif()
if(NOT DEFINED SECONDS)
  set(SECONDS 11.1)
endif()
foreach(run a b)
  file(MAKE_DIRECTORY ${WORK}/${run}/data)
  set(outputs "")
  foreach(t IN LISTS times)
    list(APPEND outputs --dump ${t}:${WORK}/${run}/dump-${t}.json --shot ${t}:${WORK}/${run}/shot-${t}.png)
  endforeach()
  execute_process(COMMAND ${EXE} --headless --seed 7 --assets ${ASSETS} --data-dir ${WORK}/${run}/data
                          --seconds ${SECONDS} --input ${SCRIPT} ${outputs}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: brightchores exited with ${status}\n${err}")
  endif()
endforeach()
foreach(t IN LISTS times)
  foreach(file dump-${t}.json shot-${t}.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${file} ${WORK}/b/${file}
                    RESULT_VARIABLE different)
    if(different)
      message(FATAL_ERROR "the two runs differ in ${file}")
    endif()
  endforeach()
endforeach()
message(STATUS "two runs agree at ${times} s")
