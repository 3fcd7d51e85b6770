# Regenerates the scoring key file and compares it byte for byte with the one shipped.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${DESIGN} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_norms.py failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED}
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${EXPECTED} is not what tools/make_norms.py makes; regenerate it")
endif()
