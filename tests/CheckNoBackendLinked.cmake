# Run as `cmake -D READELF=<readelf> -P CheckNoBackendLinked.cmake <program>...`: fails when one
# of the programs needs a library of the platform's backends (SDL and its image, mixer and
# font libraries, OpenGL and its loaders, SQLite), naming each program and library found.
set(kBackendLibrary "^lib(SDL2|GL|GLX|OpenGL|EGL|epoxy|sqlite3)[-_.]")

# The programs are the arguments after the script's name.
set(programs "")
set(afterScript FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
    if(afterScript)
        list(APPEND programs "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL CMAKE_SCRIPT_MODE_FILE)
        set(afterScript TRUE)
    endif()
endforeach()
if(NOT programs)
    message(FATAL_ERROR "no programs to check")
endif()

set(found "")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${READELF}" -d "${program}" OUTPUT_VARIABLE dynamic
                    ERROR_VARIABLE error RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot read the dynamic section of ${program}: ${error}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
    foreach(entry IN LISTS needed)
        string(REGEX REPLACE ".*\\[([^]]+)\\].*" "\\1" library "${entry}")
        if(library MATCHES "${kBackendLibrary}")
            list(APPEND found "${program} needs ${library}")
        endif()
    endforeach()
endforeach()

if(found)
    list(JOIN found "\n  " lines)
    message(FATAL_ERROR "the game's rules must run without the platform's backends:\n  ${lines}")
endif()
list(LENGTH programs count)
message(STATUS "${count} programs link no backend library")
