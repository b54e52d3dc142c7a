# Install rules (program, help file, desktop entry, AppStream metadata, icons,
# manual page, Debian docs) and the Debian package made by CPack.
# Included from the top CMakeLists.txt after the duvo32 target is defined.
include(GNUInstallDirs)

set(DUVO_MAINTAINER "The Duvo32 developers <duvo32@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian keeps games in <prefix>/games, which is on the default PATH.
set(DUVO_INSTALL_GAMESDIR games CACHE STRING "Folder under the prefix for the program")
# The help window looks for the help file in ../share/duvo32 relative to the program.
file(RELATIVE_PATH help_from_program ${CMAKE_INSTALL_PREFIX}/${DUVO_INSTALL_GAMESDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/duvo32)
if(NOT help_from_program STREQUAL "../share/duvo32")
  message(FATAL_ERROR "The help window finds its file in ../share/duvo32 relative to the program, "
          "not in ${help_from_program}: keep DUVO_INSTALL_GAMESDIR one level deep and CMAKE_INSTALL_DATADIR at share")
endif()
install(TARGETS duvo32 RUNTIME DESTINATION ${DUVO_INSTALL_GAMESDIR})
# A stripped install (cmake --install --strip, and the Debian package) also drops the
# compiler's version notes, as Debian's own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DUVO_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:duvo32>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
# The help file and one per translation (Duvo32.de.hlp ...); the translations of the
# program's texts are built into it.
file(GLOB help_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/res/help/Duvo32*.hlp)
install(FILES ${help_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/duvo32)
install(FILES ${packaging}/duvo32.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/io.github.duvo32.Duvo32.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Rendered at build time by tools/iconexport from the program's own icon.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the Debian changelog go compressed, as Debian wants them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${compressed}/Duvo32.6.gz ${compressed}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${packaging}/Duvo32.6 > ${compressed}/Duvo32.6.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${packaging}/changelog > ${compressed}/changelog.gz
  DEPENDS ${packaging}/Duvo32.6 ${packaging}/changelog
  COMMENT "Compressing the manual page and the changelog")
set(compressed_docs ${compressed}/Duvo32.6.gz ${compressed}/changelog.gz)
install(FILES ${compressed}/Duvo32.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The manual page in each language (packaging/Duvo32.<language>.6), where man finds it.
file(GLOB translated_manuals CONFIGURE_DEPENDS ${packaging}/Duvo32.*.6)
foreach(manual ${translated_manuals})
  get_filename_component(language ${manual} NAME_WLE)
  string(REGEX REPLACE "^Duvo32\\." "" language ${language})
  add_custom_command(OUTPUT ${compressed}/${language}/Duvo32.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}/${language}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${manual} > ${compressed}/${language}/Duvo32.6.gz
    DEPENDS ${manual}
    COMMENT "Compressing the ${language} manual page")
  list(APPEND compressed_docs ${compressed}/${language}/Duvo32.6.gz)
  install(FILES ${compressed}/${language}/Duvo32.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
endforeach()
add_custom_target(duvo_packaging_docs ALL DEPENDS ${compressed_docs})
install(FILES ${packaging}/copyright ${compressed}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/duvo32)

# cmake -P <build dir>/uninstall.cmake takes away what cmake --install put in place.
get_target_property(DUVO_PROGRAM_NAME duvo32 OUTPUT_NAME)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)

# Tells tests/install that there is something to install.
set(DUVO_INSTALL_RULES ON)

# Debian package: cpack -G DEB in the build folder (a Release build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duvo32)
set(CPACK_PACKAGE_VENDOR "The Duvo32 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DUVO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card memory game for one player")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DUVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/duvo32/duvo32")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt needs a platform plugin to open a window at all; Wayland sessions get a
# native one, others run through X11. libpulse and SDL2_mixer are loaded at the
# first sound, so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libpulse0, libsdl2-mixer-2.0-0")
# Qt's own texts (dialog buttons, file and colour dialogs) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# CPack puts the summary first and indents these lines; an empty line is a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION "Duvo32 deals 8 to 50 playing cards face down on a grid. Turn them over two
at a time, with the mouse or the keyboard, and clear the board of matching
cards before your score runs out.

Cards match by colour and value, by face value or by suit. Games can be
timed; card backs come in twelve designs or from a picture of your own, and
the best results enter a five-row Hall of Fame.")
include(CPack)
