cmake_minimum_required(VERSION 3.25)
# Joins the script runtime's sources into the one classic script that pages
# load (velkfx.js): one function scope, strict mode, loaded once per page.
# Arguments: OUTPUT, VERSION, SOURCES (in order).
set(text "/* velkfx.js ${VERSION}: Velk Java effects for today's browsers. Generated from applets/web; edit there. */\n")
string(APPEND text "(function () {\n'use strict';\n")
string(APPEND text "// A second copy on the same page only starts the applets that are new.\n")
string(APPEND text "if (window.velkfx && window.velkfx.version) {\n    window.velkfx.scan();\n    return;\n}\n")
string(APPEND text "const VELKFX_VERSION = '${VERSION}';\n")
foreach(source ${SOURCES})
    file(READ ${source} body)
    get_filename_component(name ${source} NAME)
    string(APPEND text "\n// ---- ${name}\n${body}")
endforeach()
string(APPEND text "})();\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
