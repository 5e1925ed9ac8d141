# `cpack -G DEB` in a build directory: a Debian package of what install.cmake installs, under
# /usr, with its library dependencies found by dpkg-shlibdeps (from dpkg-dev).
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelvaro developers")
set(KELVARO_PACKAGE_MAINTAINER "Kelvaro developers <kelvaro@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${KELVARO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "starship, planet and travel calculators for VGA Planets 3.x")
# Lines as the control file shows them: under 80 columns, an empty line between paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kelvaro is a menu-driven calculator for players of the space strategy game"
  "VGA Planets 3.x, in a terminal of 80x25 or more, driven by keyboard and mouse:"
  " - the cost of a starship of any race, in megacredits and minerals;"
  " - the tax a planet yields and the colonists needed to collect it;"
  " - a planet's defensive beams, fighters and shield;"
  " - the distance and travel time between two points or planets."
  "Reports go to the screen, to the printer or to a file."
  ""
  "kelvaro-mkplanetxy makes the distance calculator's planet file from a game's"
  "map; kelvaro --game takes the ship list and the map from a game directory.")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
