# The shipped settings file is assembled from data/appletw.ini (the
# Application section) and one file per applet in data/settings/, so each
# applet's defaults live beside nothing else.
# Usage: cmake -DSOURCE_DIR=<data> -DOUTPUT=<file> -P assemble_settings.cmake
set(text "")
if(EXISTS ${SOURCE_DIR}/appletw.ini)
    file(READ ${SOURCE_DIR}/appletw.ini text)
endif()
file(GLOB fragments ${SOURCE_DIR}/settings/*.ini)
list(SORT fragments)
foreach(fragment ${fragments})
    file(READ ${fragment} part)
    string(APPEND text "\n${part}")
endforeach()
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
