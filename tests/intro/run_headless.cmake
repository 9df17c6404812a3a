# Runs the intro for a few seconds with no display and no sound card: it must
# still be running its show when it is stopped, never have crashed or ended.
execute_process(COMMAND ${PROGRAM} TIMEOUT 6 RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "aloita ended on its own (${result}):\n${out}\n${err}")
endif()
