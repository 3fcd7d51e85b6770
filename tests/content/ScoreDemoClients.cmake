# Scores and reports every client of the demonstration disk with the data files the
# build put into the program folder; any client the program cannot score fails.
foreach(client RANGE 1 8)
  execute_process(COMMAND ${CLI} score --home ${HOME} --drive ${DRIVE} --client ${client}
    RESULT_VARIABLE scored OUTPUT_VARIABLE scores ERROR_VARIABLE problem)
  if(NOT scored EQUAL 0 OR NOT scores MATCHES "\"percentile\"")
    message(FATAL_ERROR "client ${client} does not score: ${problem}")
  endif()
  execute_process(COMMAND ${CLI} report --home ${HOME} --drive ${DRIVE} --client ${client}
    --out ${OUT}/report${client}.prn
    RESULT_VARIABLE reported ERROR_VARIABLE problem)
  if(NOT reported EQUAL 0 OR NOT EXISTS ${OUT}/report${client}.prn)
    message(FATAL_ERROR "client ${client} has no report: ${problem}")
  endif()
endforeach()
