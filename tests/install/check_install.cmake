# Installs the build into a scratch DESTDIR under a prefix with a blank in it and checks
# what the desktop needs: an entry in its menu that starts the installed game from its
# folder, and the icon at the usual sizes; the game folder itself is as the build made it.
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> [-DVALIDATE=<desktop-file-validate>] -P this
cmake_minimum_required(VERSION 3.25)
set(prefix "/opt/vorsti test")
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${OUT}"
                        ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(root "${OUT}${prefix}")

function(require_path path what)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${what}: ${path}")
    endif()
endfunction()

set(entry "${root}/share/applications/vorsti.desktop")
require_path("${entry}" "no desktop entry")
file(READ "${entry}" text)
set(text "\n${text}")
foreach(wanted "[Desktop Entry]" "Type=Application" "Name=Vorsti" "Name[fi]=Vorsti"
               "Icon=vorsti" "Exec=\"${prefix}/vorsti/vorsti\"" "Path=${prefix}/vorsti")
    string(FIND "${text}" "\n${wanted}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks the line ${wanted}")
    endif()
endforeach()
foreach(pattern "\nCategories=([^\n]*;)?Game;" "\nGenericName=[^\n]" "\nGenericName\\[fi\\]=[^\n]"
                "\nComment=[^\n]" "\nComment\\[fi\\]=[^\n]")
    string(REGEX MATCH "${pattern}" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "the desktop entry has no line matching ${pattern}")
    endif()
endforeach()

require_path("${root}/vorsti/vorsti" "the entry starts a program that is not there")
foreach(inside Data/Tilanteet Data/Talli data/mhz.dat kuvat äänet Musa Ohjekirja.htm)
    require_path("${root}/vorsti/${inside}" "the game folder lacks ${inside}")
endforeach()
foreach(size 48 128 256)
    require_path("${root}/share/icons/hicolor/${size}x${size}/apps/vorsti.png" "no icon")
endforeach()

if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE invalid
                    OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(invalid)
        message(FATAL_ERROR "desktop-file-validate: ${said}")
    endif()
endif()
file(REMOVE_RECURSE "${OUT}")
