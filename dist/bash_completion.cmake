cmake_minimum_required(VERSION 3.25)
# Writes the bash completion from the program itself: the commands from its
# --help, the applet keys from "velkjava list" (on fresh settings and working
# folders of its own). Arguments: VELKJAVA, TEMPLATE, OUTPUT, WORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
set(env VELKJAVA_CONFIG_DIR=${WORK_DIR}/config VELKJAVA_DATA_HOME=${WORK_DIR}/data)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${VELKJAVA} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velkjava --help failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${VELKJAVA} list
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velkjava list failed")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# The commands: the first word of each indented line after "Subcommands:".
string(FIND "${help}" "Subcommands:" at)
if(at LESS 0)
    message(FATAL_ERROR "velkjava --help lists no commands")
endif()
string(SUBSTRING "${help}" ${at} -1 help)
string(REGEX MATCHALL "\n  [a-z][a-z-]*" commands "${help}")
string(REGEX REPLACE "\n  " "" commands "${commands}")
list(JOIN commands " " VELK_COMMANDS)

# The keys: the text before the tab on each line of the list.
string(REGEX MATCHALL "(^|\n)[A-Z0-9]+\t" keys "${listing}")
string(REGEX REPLACE "[\n\t]" "" keys "${keys}")
list(JOIN keys " " VELK_KEYS)
if(NOT VELK_COMMANDS OR NOT VELK_KEYS)
    message(FATAL_ERROR "no commands or applet keys found")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
