cmake_minimum_required(VERSION 3.25)
# Fails when a folder of the core includes a header of a folder above it,
# or when the core includes anything but its own headers and the standard
# library (a front end, the window library, Qt).
# Usage: cmake -DCORE_DIR=<the core folder> -P check_core_layers.cmake

# The core's folders from the bottom up. A folder may include its own
# headers and those of the folders before it, never one after it. The
# control model lies below the editors and pages that work on it.
set(layers
    text catalog
    files settings
    desktop imaging
    markup publish browser
    controls editors pages
    app)

if(NOT IS_DIRECTORY "${CORE_DIR}")
    message(FATAL_ERROR "No core folder at '${CORE_DIR}'")
endif()

file(GLOB core_folders LIST_DIRECTORIES true RELATIVE ${CORE_DIR} ${CORE_DIR}/*)
foreach(folder ${core_folders})
    if(IS_DIRECTORY ${CORE_DIR}/${folder} AND NOT folder IN_LIST layers)
        message(FATAL_ERROR "core/${folder} has no place in the layers of ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${CORE_DIR} ${CORE_DIR}/*.h ${CORE_DIR}/*.cpp)
list(SORT sources)
foreach(source ${sources})
    string(REGEX MATCH "^[^/]+" folder "${source}")
    list(FIND layers "${folder}" own)
    file(STRINGS ${CORE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        if(line MATCHES "<([Qq][^>]*)>")
            list(APPEND faults "core/${source} includes the toolkit header <${CMAKE_MATCH_1}>")
        elseif(line MATCHES "\"([^\"]+)\"")
            set(header "${CMAKE_MATCH_1}")
            if(NOT header MATCHES "^core/([^/]+)/")
                list(APPEND faults "core/${source} includes ${header}, which is not part of the core")
                continue()
            endif()
            list(FIND layers "${CMAKE_MATCH_1}" target)
            if(target EQUAL -1)
                list(APPEND faults "core/${source} includes ${header} from an unknown folder")
            elseif(target GREATER own)
                list(APPEND faults "core/${source} includes ${header} from a layer above it")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Include rules broken:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} core files include only their own layer and those below")
