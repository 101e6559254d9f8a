# Browser tests of the script runtime, included by applets/CMakeLists.txt
# (they need the applet list, the harness and the staged applet folders).
# They run Debian's chromium headless through puppeteer-core from the
# repository's node_modules (installed by scripts/setup.sh with npm ci).

find_program(NODE_EXECUTABLE node)
if(NOT NODE_EXECUTABLE OR NOT EXISTS ${CMAKE_SOURCE_DIR}/node_modules/puppeteer-core
   OR NOT EXISTS /usr/bin/chromium)
    message(WARNING "node, node_modules or chromium missing: the browser tests are not registered (run scripts/setup.sh)")
    return()
endif()

set(web_tests_dir ${CMAKE_SOURCE_DIR}/tests/web)
# Each effect the runtime has is compared with its Java applet.
foreach(line ${built_applets})
    string(REPLACE " " ";" row "${line}")
    list(GET row 0 key)
    list(GET row 2 main)
    if(EXISTS ${web_dir}/effects/${main}.js)
        add_test(NAME web_parity_${key}
                 COMMAND bash ${web_tests_dir}/run_parity.sh ${harness_dir} ${VELK_APPLET_DEFAULTS}
                         ${applet_root} ${CMAKE_CURRENT_BINARY_DIR}/parity ${key})
        set_tests_properties(web_parity_${key} PROPERTIES TIMEOUT 900 LABELS web)
    endif()
endforeach()

# The demonstration pages, the gallery and published pages run in a browser.
if(TARGET velkjava)
    add_test(NAME web_demo_pages
             COMMAND ${NODE_EXECUTABLE} --test-reporter=spec ${web_tests_dir}/demo_pages.mjs
                     ${applet_root} $<TARGET_FILE:velkjava>)
    set_tests_properties(web_demo_pages PROPERTIES TIMEOUT 600 LABELS web)
endif()

# The shared runtime around every effect, and every effect with missing and
# malformed parameters.
add_test(NAME web_runtime
         COMMAND ${NODE_EXECUTABLE} --test-reporter=spec ${web_tests_dir}/runtime.mjs ${applet_root})
add_test(NAME web_malformed
         COMMAND ${NODE_EXECUTABLE} --test-reporter=spec ${web_tests_dir}/malformed.mjs ${applet_root})
# The tooltip and the link follow the picture or face on show.
add_test(NAME web_image_lists
         COMMAND ${NODE_EXECUTABLE} --test-reporter=spec ${web_tests_dir}/image_lists.mjs ${applet_root})
set_tests_properties(web_runtime web_malformed web_image_lists PROPERTIES TIMEOUT 600 LABELS web)
