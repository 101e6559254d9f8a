# Installing: the desktop files as `cmake --install` lays them out (any user),
# a read-only prefix used by an ordinary user, and the Debian package
# installed, used and removed (both need root, and skip without it).
set(install_tests_dir ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME install_layout COMMAND bash ${install_tests_dir}/layout_test.sh ${CMAKE_BINARY_DIR})
# Installing writes install_manifest.txt into the build folder.
set_tests_properties(install_layout PROPERTIES RESOURCE_LOCK velk_install_manifest TIMEOUT 300)

if(VELK_BUILD_GUI)
    set(shots ${CMAKE_BINARY_DIR}/install-screenshots)
    add_test(NAME install_prefix_unprivileged
             COMMAND bash ${install_tests_dir}/prefix_test.sh ${CMAKE_BINARY_DIR}
                     $<TARGET_FILE:velkjava_grab_screen> ${shots}/prefix)
    # The package is installed on the machine itself: nothing else runs then.
    add_test(NAME install_deb_package
             COMMAND bash ${install_tests_dir}/deb_test.sh ${CMAKE_BINARY_DIR}
                     $<TARGET_FILE:velkjava_grab_screen> ${shots}/deb)
    set_tests_properties(install_prefix_unprivileged install_deb_package PROPERTIES
                         SKIP_RETURN_CODE 77 TIMEOUT 600 RESOURCE_LOCK velk_install_manifest)
    # It may first wait for the same test of another checkout.
    set_tests_properties(install_deb_package PROPERTIES RUN_SERIAL TRUE TIMEOUT 1800)
endif()
