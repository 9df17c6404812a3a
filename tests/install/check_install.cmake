# Installs the build into a scratch DESTDIR under a prefix with a blank in it and checks
# the layout of a system install (the programs in bin, the rest of the game folder in
# share/vorsti, with its own fonts and Qt texts as a plain install keeps them) and what the
# desktop needs: an entry named by the AppStream id that starts the installed program, the
# icon at the usual sizes and the metainfo.
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DAPP_ID=<id> [-DVALIDATE=<desktop-file-validate>]
#         -P this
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

set(entry "${root}/share/applications/${APP_ID}.desktop")
require_path("${entry}" "no desktop entry")
file(READ "${entry}" text)
set(text "\n${text}")
foreach(wanted "[Desktop Entry]" "Type=Application" "Name=Vorsti" "Name[fi]=Vorsti"
               "Icon=vorsti" "Exec=\"${prefix}/bin/vorsti\"")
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

foreach(program vorsti aloita)
    require_path("${root}/bin/${program}" "no program")
    if(EXISTS "${root}/share/vorsti/${program}")
        message(FATAL_ERROR "the game folder has a second ${program}")
    endif()
endforeach()
foreach(inside Data/Tilanteet Data/Talli data/mhz.dat kuvat äänet Musa Ohjekirja.htm
               fonts/LiberationSans-Regular.ttf translations/qtbase_fi.qm)
    require_path("${root}/share/vorsti/${inside}" "the game folder lacks ${inside}")
endforeach()
require_path("${root}/share/metainfo/${APP_ID}.metainfo.xml" "no AppStream metainfo")
# The package's own copy of the programs, in games/, stays out of a plain install.
if(EXISTS "${root}/games")
    message(FATAL_ERROR "a plain install has the package's games/ folder")
endif()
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
