# Install rules and the Debian package.
include(GNUInstallDirs)

set(_typetrial_data ${PROJECT_SOURCE_DIR}/data)

# The program links only system libraries, so an installed copy needs no
# search path of its own.
set_target_properties(typetrial PROPERTIES INSTALL_RPATH "")
install(TARGETS typetrial RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window "History" with Qt Charts, loaded when it first opens; a private
# module, found from the program's folder.
install(TARGETS typetrial_history_window LIBRARY DESTINATION lib/typetrial)
install(FILES ${_typetrial_data}/${TYPETRIAL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_typetrial_data}/${TYPETRIAL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_typetrial_data}/${TYPETRIAL_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian ships manual pages compressed; -n keeps the archive free of the
# build's time, so the package is the same from build to build.
find_program(TYPETRIAL_GZIP gzip REQUIRED)
set(_typetrial_man ${CMAKE_CURRENT_BINARY_DIR}/typetrial.1)
add_custom_command(OUTPUT ${_typetrial_man}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${_typetrial_data}/typetrial.1 ${_typetrial_man}
  COMMAND ${TYPETRIAL_GZIP} -9nf ${_typetrial_man}
  DEPENDS ${_typetrial_data}/typetrial.1
  VERBATIM)
add_custom_target(typetrial_manual ALL DEPENDS ${_typetrial_man}.gz)
install(FILES ${_typetrial_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# The licence, where Debian looks for it: a machine-readable copyright file.
install(FILES ${_typetrial_data}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME typetrial)
set(CPACK_PACKAGE_VENDOR "Typetrial developers")
set(CPACK_PACKAGE_CONTACT "Typetrial developers <typetrial@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing speed test for the desktop")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Typetrial shows one line of sample text, the first line of the file you
open with it or of file.txt in the folder it starts in, and times you while
you type it. Time is counted in
ticks of 10 ms; each completed trial adds a row with the character count,
the time and the rate in characters per second. Closing the window reports
the best trial and appends it to ~/best.txt if that file exists.
English and Russian example samples are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries the binary and the history module link: the fonts the window falls back
# to, and Qt's platform plugins, without which no window can open (the
# Qt libraries only recommend them).
# Qt SQL's SQLite driver too, which the history is written through.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-qpa-plugins, libqt6sql6-sqlite")
# Qt's Wayland plugin makes the window a native Wayland client; without it
# the program still runs through XWayland. Debian's word list is what a drill
# is made of when the sample file has too few words of its own (the lessons
# are made from it at build time); without it such a drill is refused with a
# message that names the package. Qt's translations word the standard
# dialogs' buttons in the user's language; without them they are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, wamerican, qt6-translations-l10n")
include(CPack)
