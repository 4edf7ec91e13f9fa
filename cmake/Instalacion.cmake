# Install layout (GNUInstallDirs): the programs in bin, their data in share/tavex, and the desktop
# integration where desktops look for it. The programs find their data at <bin>/../share/tavex, so
# the build tree keeps the same shape under ${TAVEX_DATOS_BUILD}.

if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "The programs look for their data in ../share/tavex beside their folder; "
                  "with CMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR} and CMAKE_INSTALL_DATADIR="
                  "${CMAKE_INSTALL_DATADIR} the installed programs will not find it.")
endif()

# The examples are data like the language modules and the help: copied into the build tree so that
# build/bin/tavex opens its dialogs there, and installed with the rest of the data folder.
file(GLOB TAVEX_EJEMPLOS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/examples/*.pla
  ${PROJECT_SOURCE_DIR}/examples/*.vliw
  ${PROJECT_SOURCE_DIR}/examples/*.mem)
set(copias)
foreach(origen IN LISTS TAVEX_EJEMPLOS)
  get_filename_component(nombre ${origen} NAME)
  set(destino ${TAVEX_DATOS_BUILD}/examples/${nombre})
  add_custom_command(OUTPUT ${destino}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${origen} ${destino}
    DEPENDS ${origen}
    VERBATIM)
  list(APPEND copias ${destino})
endforeach()
add_custom_target(tavex_ejemplos ALL DEPENDS ${copias})

install(TARGETS tavex-run RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TAVEX_UI)
  install(TARGETS tavex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The whole data folder: examples, language modules and help collections, whatever the build put there.
install(DIRECTORY ${TAVEX_DATOS_BUILD}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavex)

set(TAVEX_ESCRITORIO ${PROJECT_SOURCE_DIR}/desktop)
set(TAVEX_ID org.tavex.Tavex)
install(FILES ${TAVEX_ESCRITORIO}/${TAVEX_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVEX_ESCRITORIO}/${TAVEX_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TAVEX_ESCRITORIO}/${TAVEX_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${TAVEX_ESCRITORIO}/${TAVEX_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
