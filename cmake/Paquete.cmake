# `make package`: a Debian package of what `cmake --install` places, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavex")
set(CPACK_PACKAGE_CONTACT "Tavex maintainers <maintainers@tavex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of superscalar and VLIW processors")
# The long description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tavex loads a small sequential assembly program and runs it cycle by cycle
on a dynamically scheduled superscalar machine (reorder buffer, reservation
stations, branch prediction) and on a statically scheduled VLIW machine,
showing every structure after every cycle. It includes example programs and
tavex-run, which runs the same machines from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps. Plugins are loaded at run time, so no tool can see
# them: the platform plugins (without them the window cannot open) and the SQLite driver through
# which the help viewer reads its collections.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TAVEX_UI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
endif()

include(CPack)
