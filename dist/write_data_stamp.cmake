cmake_minimum_required(VERSION 3.25)
# Writes velkjava.stamp beside an installed applets tree: the program's
# version and a digest of every file of the tree. A user's working copy keeps
# the stamp it was made from, so a start can tell that another installation
# came since. Variables: DATA_DIR, VERSION.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DATA_DIR}/Applet ${DATA_DIR}/Applet/*)
list(SORT files)
set(manifest "")
foreach(file ${files})
    file(SHA256 ${DATA_DIR}/Applet/${file} sum)
    string(APPEND manifest "${file} ${sum}\n")
endforeach()
string(SHA256 digest "${manifest}")
set(stamp "version=${VERSION}\ncontent=${digest}\n")
set(old "")
if(EXISTS ${DATA_DIR}/velkjava.stamp)
    file(READ ${DATA_DIR}/velkjava.stamp old)
endif()
if(NOT old STREQUAL stamp)
    file(WRITE ${DATA_DIR}/velkjava.stamp "${stamp}")
endif()
