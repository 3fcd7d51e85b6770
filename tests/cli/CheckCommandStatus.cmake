# Runs zelj-cli check on the shipped data files (no output, status 0) and with an
# option it does not take (status 2).
execute_process(COMMAND ${CLI} check --home ${HOME}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
  message(FATAL_ERROR "check of the shipped files: status ${status}, output \"${output}\", "
    "errors \"${errors}\"")
endif()
execute_process(COMMAND ${CLI} check --home ${HOME} --drive /media/usb
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 2 OR NOT errors MATCHES "zelj-cli: ")
  message(FATAL_ERROR "check with an option it does not take: status ${status}, "
    "errors \"${errors}\"")
endif()
