file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GENERATOR} ${DESIGN} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_demo_disk failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/DATA401.ZEL ${EXPECTED}
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "demo/disk/DATA401.ZEL differs from what make_demo_disk writes; "
                      "regenerate it with: make_demo_disk data/scale_key.txt demo/disk")
endif()
