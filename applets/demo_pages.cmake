cmake_minimum_required(VERSION 3.25)
# Writes each applet's demonstration page (fxfire.html ...) into its folder:
# the applet markup that the program itself builds from its shipped settings
# (velkjava markup KEY, run on a fresh settings folder), with the applet's
# description; the data scripts of the applets' files (written by the
# program's own preview, whose page is then removed again); and the gallery
# index.html, a grid of every effect running small, linking its page.
# Arguments: VELKJAVA, CONFIG_DIR, APPLET_ROOT, APPLETS
# (rows "KEY folder main-class ...").
# The program works in the staged tree itself (its working folder is the
# installed one), so the data scripts land there.
get_filename_component(DATA_DIR ${APPLET_ROOT} DIRECTORY)
set(env VELKJAVA_CONFIG_DIR=${CONFIG_DIR} VELKJAVA_DATA_DIR=${DATA_DIR} VELKJAVA_DATA_HOME=${DATA_DIR})
file(REMOVE_RECURSE ${CONFIG_DIR})
file(MAKE_DIRECTORY ${CONFIG_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${env} ${VELKJAVA} list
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

function(run_velkjava out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${env} ${VELKJAVA} ${ARGN}
        OUTPUT_VARIABLE output RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "velkjava ${ARGN} failed")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(tiles "")
foreach(line ${APPLETS})
    string(REPLACE " " ";" row "${line}")
    list(GET row 0 key)
    list(GET row 1 folder)
    list(GET row 2 main)
    run_velkjava(markup markup ${key})
    run_velkjava(ignored preview ${key})
    file(REMOVE ${APPLET_ROOT}/${folder}/preview.html)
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
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r
<title>${key} - Velk Java</title>\r
<style>\r
body { margin: 0; padding: 32px; background: #0e1222; color: #e6e9f2; text-align: center;\r
       font: 16px/1.5 system-ui, -apple-system, \"Segoe UI\", sans-serif; }\r
h1 { font-weight: 600; letter-spacing: .04em; margin: 0 0 6px; }\r
p { color: #a9b1c9; max-width: 40em; margin: 0 auto 24px; }\r
applet { border-radius: 8px; overflow: hidden; box-shadow: 0 6px 24px rgb(0 0 0 / 50%); }\r
a { color: #8fb3ff; }\r
</style>\r
</head>\r
<body>\r
<h1>${key}</h1>\r
<p>${description}</p>\r
${markup}<p><a href=\"../index.html\">All applets</a></p>\r
</body>\r
</html>\r
")
    # In the gallery the applet reads its files from its folder, fits its
    # tile, and the one runtime at the end of the page runs them all.
    string(REPLACE "<applet " "<applet class=\"velkfx-fit\" codebase=\"${folder}/\" " tile "${markup}")
    string(REPLACE "<script src=\"velkfx.js\"></script>" "" tile "${tile}")
    string(APPEND tiles "<a class=\"tile\" href=\"${folder}/${main}.html\">\r\n${tile}<b>${key}</b><span>${description}</span></a>\r\n")
endforeach()

file(WRITE ${APPLET_ROOT}/index.html
"<!DOCTYPE html>\r
<html>\r
<head>\r
<meta charset=\"iso-8859-1\">\r
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r
<title>Velk Java applets</title>\r
<style>\r
body { margin: 0; padding: 24px 32px; background: #0e1222; color: #e6e9f2;\r
       font: 15px/1.45 system-ui, -apple-system, \"Segoe UI\", sans-serif; }\r
h1 { font-weight: 600; margin: 0 0 4px; }\r
p.lead { color: #a9b1c9; margin: 0 0 24px; }\r
.grid { display: grid; gap: 18px; grid-template-columns: repeat(auto-fill, minmax(230px, 1fr)); }\r
.tile { display: flex; flex-direction: column; gap: 6px; padding: 10px; border-radius: 10px;\r
        background: #181e36; color: inherit; text-decoration: none;\r
        box-shadow: 0 1px 3px rgb(0 0 0 / 40%); transition: background .15s; }\r
.tile:hover, .tile:focus-visible { background: #222a4a; }\r
.tile applet { display: block; width: 100%; border-radius: 6px; overflow: hidden; background: #000; }\r
.tile b { font-weight: 600; letter-spacing: .04em; }\r
.tile span { color: #a9b1c9; font-size: 13px; }\r
</style>\r
</head>\r
<body>\r
<h1>Velk Java applets</h1>\r
<p class=\"lead\">Every effect that Velk Java configures, running with its shipped settings. Choose one for its demonstration page.</p>\r
<div class=\"grid\">\r
${tiles}</div>\r
<script src=\"velkfx.js\"></script>\r
</body>\r
</html>\r
")
file(REMOVE_RECURSE ${CONFIG_DIR})
