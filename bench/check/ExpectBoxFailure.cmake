# Runs PROGRAM, a benchmark that meets a box nobody answers: it must name
# the box and end with status 1, not 0 and not by a crash.
execute_process(COMMAND ${PROGRAM} --benchmark_min_time=0
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "ended with status ${status}, not 1:\n${output}")
endif()
if(NOT output MATCHES "unexpected message box: E206: Unerwartete Zeile im File:\n:02000006000000")
  message(FATAL_ERROR "did not name the box:\n${output}")
endif()
