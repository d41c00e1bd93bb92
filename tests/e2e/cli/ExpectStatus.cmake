# Runs EXE with the ';'-separated ARGS and fails unless it exits with STATUS and prints MESSAGE on stderr.
# Usage: cmake -DEXE=... -DARGS=... -DSTATUS=2 -DMESSAGE=... -P ExpectStatus.cmake
execute_process(COMMAND ${EXE} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${status}\n${out}\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "stderr does not say \"${MESSAGE}\":\n${err}")
endif()
