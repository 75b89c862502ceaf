# Installation layout and the Debian package.
#
#   bin/rostrix                                   the program
#   bin/rostrix-cli                               import, check, export and search from a terminal
#   bin/rostrix-desktop                           the desktop menu's launcher (makes the data folder)
#   share/man/man1/rostrix-cli.1.gz               rostrix-cli's manual page (help2man, at build)
#   share/bash-completion/completions/rostrix-cli its commands and options completed in bash
#   share/applications/rostrix.desktop            menu entry, run in a terminal (the debug console)
#   share/icons/hicolor/scalable/apps/rostrix.svg the icon
#   share/doc/rostrix/readme.rtf                  the guide to a pool's data files
#   share/rostrix/demo/data/...                   the demo pool, to be copied before use

include(GNUInstallDirs)

# Installing and packaging take what the build made; they do not start a build of every target
# (the tests build the package while other tests run). Build first, then install or run cpack.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ROSTRIX_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)

if(TARGET rostrix)
    install(TARGETS rostrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET rostrix-cli)
    install(TARGETS rostrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Made from the program's help by the build (src/cli), which needs help2man for it.
    if(ROSTRIX_CLI_MAN_PAGE)
        install(FILES ${ROSTRIX_CLI_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    # Where bash-completion looks for a command's completion when it is first completed.
    install(FILES ${ROSTRIX_SOURCE_DIR}/packaging/rostrix-cli.bash-completion
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME rostrix-cli)
endif()
install(PROGRAMS ${ROSTRIX_SOURCE_DIR}/packaging/rostrix-desktop
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ROSTRIX_SOURCE_DIR}/packaging/rostrix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ROSTRIX_SOURCE_DIR}/packaging/rostrix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ROSTRIX_SOURCE_DIR}/docs/readme.rtf ${ROSTRIX_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rostrix)
install(DIRECTORY ${ROSTRIX_SOURCE_DIR}/examples/demo/data
        DESTINATION ${CMAKE_INSTALL_DATADIR}/rostrix/demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rostrix)
set(CPACK_PACKAGE_VENDOR "The Rostrix developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Rostrix developers <rostrix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "best-team finder for fantasy hockey pools with a salary cap")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rostrix)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Rostrix keeps a fantasy hockey pool as plain-text files: positions and picks,
a salary cap, and for every week each player's team, cost and season totals.
It ranks the players by points, games, projected points and a cost-aware
rating, and tries every team of the chosen candidates to list the 25 with
the most projected points within the week's cap. rostrix-cli writes a week's
files from CSV, checks a pool, exports weeks as CSV and runs the search from a
terminal. A demo pool and a guide to the data files (readme.rtf) are included.")
# The wx runtime (with GTK, called directly to name lists for screen readers), and the CSV and
# Unicode libraries of rostrix-cli, are named outright; dpkg-shlibdeps adds the C and C++
# runtimes it finds.
# PLplot draws the player card's chart through its wxWidgets driver, which it loads itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libwxgtk3.2-1, libwxbase3.2-1, libgtk-3-0, libplplotwxwidgets1, libplplotcxx15, libplplot17, plplot-driver-wxwidgets, libcsv3, libicu72")
find_program(ROSTRIX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ROSTRIX_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
