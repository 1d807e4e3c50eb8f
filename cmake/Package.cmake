# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the suite (cpack -G DEB in a build configured with the prefix /usr; see
# scripts/package.sh). Its dependencies are computed from the binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME zorvanik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "The Zorvanik developers")
set(CPACK_PACKAGE_CONTACT "The Zorvanik developers <${ZORVANIK_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar with Slovak and Czech name days and holidays")
set(CPACK_PACKAGE_DESCRIPTION "\
Zorvanik is a month calendar for Slovak and Czech users. For the selected day
and the next it shows the names of the Slovak or the Czech name-day calendar,
and it knows the state holidays of both countries, Easter and the working days.
It keeps notes for each day, counts down to the user's dates in the status bar
and offers date calculators, name lookups, moon phases, a biorhythm chart,
zodiac signs and exports to HTML, CSV and text.
.
The package also holds the name-day greeter meniny, shown at log-in when the
user switches it on, and the tray program reminder for recurring alerts.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVANIK_WEB_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (file and print dialogs) in Slovak and Czech, and the opening of the help pages and
# exports in the user's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# The private libraries in lib/zorvanik are found by dpkg-shlibdeps through the programs' RUNPATH.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${ZORVANIK_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Only the programs, libraries and data: no test, benchmark or fuzz binary is ever installed.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
