cmake_minimum_required(VERSION 3.25)
# Joins a class written in parts into the one source javac compiles:
# FOLDER/CLASS.java without its closing brace, then the other .java files of
# the folder in name order (members of the same class), then the brace.
# A class stays one class file, so publishing copies what the catalog names.
# Arguments: FOLDER, CLASS, OUTPUT.
file(READ ${FOLDER}/${CLASS}.java head)
string(REGEX REPLACE "}[ \t\r\n]*$" "" text "${head}")
file(GLOB parts ${FOLDER}/*.java)
list(SORT parts)
foreach(part ${parts})
    get_filename_component(name ${part} NAME)
    if(name STREQUAL "${CLASS}.java")
        continue()
    endif()
    file(READ ${part} body)
    string(APPEND text "\n    // ---- ${name}\n${body}")
endforeach()
string(APPEND text "}\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
