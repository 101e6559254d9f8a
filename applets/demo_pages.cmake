cmake_minimum_required(VERSION 3.25)
# Writes each applet's demonstration page (fxfire.html ...) into its folder:
# the applet markup that the program itself builds from its shipped settings
# (velkjava markup KEY, run on a fresh settings folder), with the applet's
# description. Arguments: VELKJAVA, CONFIG_DIR, APPLET_ROOT, APPLETS
# (rows "KEY folder main-class ...").
file(REMOVE_RECURSE ${CONFIG_DIR})
file(MAKE_DIRECTORY ${CONFIG_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env VELKJAVA_CONFIG_DIR=${CONFIG_DIR} ${VELKJAVA} list
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velkjava list failed")
endif()

function(html_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(line ${APPLETS})
    string(REPLACE " " ";" row "${line}")
    list(GET row 0 key)
    list(GET row 1 folder)
    list(GET row 2 main)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env VELKJAVA_CONFIG_DIR=${CONFIG_DIR} ${VELKJAVA} markup ${key}
        OUTPUT_VARIABLE markup RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "velkjava markup ${key} failed")
    endif()
    # The description: the text after "KEY<tab>" on the key's line of the list.
    set(description "")
    string(FIND "${listing}" "${key}\t" at)
    if(at GREATER_EQUAL 0)
        string(LENGTH "${key}\t" skip)
        math(EXPR at "${at} + ${skip}")
        string(SUBSTRING "${listing}" ${at} -1 rest)
        string(FIND "${rest}" "\n" end)
        string(SUBSTRING "${rest}" 0 ${end} description)
    endif()
    html_escape("${description}" description)
    file(WRITE ${APPLET_ROOT}/${folder}/${main}.html
"<!DOCTYPE html>\r
<html>\r
<head>\r
<meta charset=\"iso-8859-1\">\r
<title>${key} - Velk Java</title>\r
</head>\r
<body>\r
<h1>${key}</h1>\r
<p>${description}</p>\r
${markup}<p><a href=\"../index.html\">All applets</a></p>\r
</body>\r
</html>\r
")
endforeach()
file(REMOVE_RECURSE ${CONFIG_DIR})
