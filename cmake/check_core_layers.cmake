cmake_minimum_required(VERSION 3.25)
# Fails when a folder of the core includes a header of a folder above it, or
# when the core includes anything but its own headers and the standard
# library (a front end, the window library, Qt); and when the command line,
# which starts without the toolkit, includes the toolkit or the window.
# Usage: cmake -DSOURCE_DIR=<the src folder> -P check_core_layers.cmake

# The core's folders from the bottom up. A folder may include its own
# headers and those of the folders before it, never one after it; its
# subfolders (catalog/applets) belong to it. The control model lies below
# the editors and pages that work on it.
set(layers
    text catalog
    files settings
    desktop imaging
    markup publish browser
    controls editors pages
    app)

# What each front end may include besides the standard library and the
# system's headers, and whether that includes the toolkit.
set(cli_includes core cli)
set(cli_toolkit OFF)
set(window_includes core gui window)
set(window_toolkit ON)
set(gui_includes core gui window)
set(gui_toolkit ON)

set(CORE_DIR ${SOURCE_DIR}/core)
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
set(count 0)

# The quoted and the toolkit includes of one file: `quoted` and `toolkit`
# in the caller's scope.
function(read_includes path)
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include")
    set(quoted "")
    set(toolkit "")
    foreach(line ${lines})
        if(line MATCHES "<([Qq][^>]*)>")
            list(APPEND toolkit "${CMAKE_MATCH_1}")
        elseif(line MATCHES "\"([^\"]+)\"")
            list(APPEND quoted "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(quoted "${quoted}" PARENT_SCOPE)
    set(toolkit "${toolkit}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${CORE_DIR} ${CORE_DIR}/*.h ${CORE_DIR}/*.cpp)
list(SORT sources)
foreach(source ${sources})
    math(EXPR count "${count} + 1")
    string(REGEX MATCH "^[^/]+" folder "${source}")
    list(FIND layers "${folder}" own)
    read_includes(${CORE_DIR}/${source})
    foreach(header ${toolkit})
        list(APPEND faults "core/${source} includes the toolkit header <${header}>")
    endforeach()
    foreach(header ${quoted})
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
    endforeach()
endforeach()

foreach(front_end cli window gui)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/${front_end}/*.h ${SOURCE_DIR}/${front_end}/*.cpp)
    list(SORT sources)
    foreach(source ${sources})
        math(EXPR count "${count} + 1")
        read_includes(${SOURCE_DIR}/${source})
        if(NOT ${front_end}_toolkit)
            foreach(header ${toolkit})
                list(APPEND faults "${source} includes the toolkit header <${header}>")
            endforeach()
        endif()
        foreach(header ${quoted})
            string(REGEX MATCH "^[^/]+" root "${header}")
            if(NOT root IN_LIST ${front_end}_includes)
                list(APPEND faults "${source} includes ${header}, which ${front_end}/ may not use")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Include rules broken:\n  ${text}")
endif()
message(STATUS "${count} files include only what their layer may")
