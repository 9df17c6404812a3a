# Runs the intro for a few seconds with no display and no sound card: it must
# still be running its show when it is stopped, never have crashed or ended.
# It runs from a scratch copy of the game folder, removed afterwards, so that
# nothing it or the game it starts writes reaches the built game folder.
get_filename_component(game "${PROGRAM}" DIRECTORY)
get_filename_component(name "${PROGRAM}" NAME)
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(temp "$ENV{TMPDIR}")
else()
    set(temp "/tmp")
endif()
string(RANDOM LENGTH 12 tag)
set(scratch "${temp}/vorsti-intro-${tag}")
file(COPY "${game}/" DESTINATION "${scratch}")
execute_process(COMMAND "${scratch}/${name}" TIMEOUT 6 RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
file(REMOVE_RECURSE "${scratch}")
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "aloita ended on its own (${result}):\n${out}\n${err}")
endif()
