# The Debian package: `cpack` in a build folder makes frostfinger_<version>_<arch>.deb with the
# program in /usr/games and the assets in /usr/share/games/frostfinger (FF_INSTALL_*_DIR).
if(EMSCRIPTEN)
  return()
endif()

set(FF_PACKAGE_MAINTAINER "Frostfinger developers <developers@frostfinger.invalid>"
  CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)

# The manual page, written from the command line's own table of flags and variables.
add_custom_command(OUTPUT ${staged}/frostfinger.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}
  COMMAND frostfinger-manpage ${staged}/frostfinger.6
  COMMAND gzip -9nf ${staged}/frostfinger.6
  DEPENDS frostfinger-manpage VERBATIM)
add_custom_command(OUTPUT ${staged}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}
  COMMAND gzip -9nc ${packaging}/changelog > ${staged}/changelog.gz
  DEPENDS ${packaging}/changelog)
add_custom_target(ff_package_files ALL
  DEPENDS ${staged}/frostfinger.6.gz ${staged}/changelog.gz)

install(TARGETS frostfinger RUNTIME DESTINATION ${FF_INSTALL_PROGRAM_DIR})
# The fonts are the same files as Debian's font packages ship: the package links to theirs.
set(font_links "")
foreach(font IN ITEMS dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf comfortaa/Comfortaa-Bold.ttf)
  get_filename_component(name ${font} NAME)
  file(MAKE_DIRECTORY ${staged}/fonts)
  file(RELATIVE_PATH link ${CPACK_PACKAGING_INSTALL_PREFIX}/${FF_INSTALL_ASSETS_DIR}/fonts
    /usr/share/fonts/truetype/${font})
  file(CREATE_LINK ${link} ${staged}/fonts/${name} SYMBOLIC)
  list(APPEND font_links ${staged}/fonts/${name})
  list(APPEND font_patterns PATTERN ${name} EXCLUDE)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${FF_INSTALL_ASSETS_DIR}
  PATTERN "LICENSE-*" EXCLUDE  # the licences are in the copyright file
  ${font_patterns})
install(FILES ${font_links} DESTINATION ${FF_INSTALL_ASSETS_DIR}/fonts)
install(FILES ${packaging}/frostfinger.desktop DESTINATION share/applications)
install(FILES ${packaging}/frostfinger.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/frostfinger-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME frostfinger.png)
endforeach()
install(FILES ${staged}/frostfinger.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/copyright ${staged}/changelog.gz DESTINATION share/doc/frostfinger)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frostfinger)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${FF_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger arctic survival game")
# Below the summary line, which CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Five arctic trials, each played with one finger: drill through sea ice,\n\
catch a fish by hand, thaw a frozen face, build an igloo, and catch and skin\n\
a bear. Press, drag and release with the mouse or a touch screen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries' packages, with these added
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comfortaa")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
