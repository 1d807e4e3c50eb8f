# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# cmake -DBUILD_DIR=<build tree> -DWORK=<scratch folder> "-DSTARTED=<programs>" -P install_test.cmake
# Installs the build into a staging folder (DESTDIR) with the prefix /usr, checks the layout, and starts
# each installed program offscreen with a fresh home: it must load its libraries from the installed tree
# and keep running (or end normally) instead of failing at load or at start.
file(REMOVE_RECURSE ${WORK})
set(root ${WORK}/root)
set(ENV{DESTDIR} ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
unset(ENV{DESTDIR})
set(usr ${root}/usr)

file(GLOB_RECURSE installed RELATIVE ${usr} ${usr}/*)
set(expected
    bin/zorvanik bin/meniny bin/reminder
    share/applications/sk.zorvanik.Zorvanik.desktop
    share/applications/sk.zorvanik.Reminder.desktop
    share/applications/sk.zorvanik.Meniny.desktop
    share/icons/hicolor/scalable/apps/sk.zorvanik.Zorvanik.svg
    share/icons/hicolor/scalable/apps/sk.zorvanik.Reminder.svg
    share/icons/hicolor/16x16/apps/sk.zorvanik.Reminder.png
    share/icons/hicolor/48x48/apps/sk.zorvanik.Zorvanik.png
    share/metainfo/sk.zorvanik.Zorvanik.metainfo.xml
    share/man/man1/zorvanik.1.gz share/man/man1/meniny.1.gz share/man/man1/reminder.1.gz
    share/zorvanik/help/zorvanik-sk.html share/zorvanik/help/reminder-cz.html
    share/doc/zorvanik/copyright share/doc/zorvanik/changelog.Debian.gz)
foreach(file IN LISTS expected)
    if(NOT file IN_LIST installed)
        message(FATAL_ERROR "not installed: ${file}\ninstalled: ${installed}")
    endif()
endforeach()
set(libraries)
foreach(file IN LISTS installed)
    if(NOT file MATCHES "^(bin|lib|share)/")
        message(FATAL_ERROR "installed outside bin/, lib/ and share/: ${file}")
    endif()
    if(file MATCHES "^bin/" AND NOT file MATCHES "^bin/(zorvanik|meniny|reminder)$")
        message(FATAL_ERROR "a program that is not one of the suite's was installed: ${file}")
    endif()
    if(file MATCHES "^lib/.*/libdorvex\\.so$|^lib/.*/libzodiac\\.so$|^lib/libdorvex\\.so$")
        list(APPEND libraries ${file})
    endif()
endforeach()
list(LENGTH libraries count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected libdorvex.so and libzodiac.so in lib/, found: ${libraries}")
endif()

# Each program finds the libraries of the installed tree, not those of the build tree.
unset(ENV{LD_LIBRARY_PATH})
foreach(program zorvanik meniny reminder)
    execute_process(COMMAND ldd ${usr}/bin/${program} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR out MATCHES "not found")
        message(FATAL_ERROR "${program} does not find its libraries:\n${out}")
    endif()
    if(out MATCHES "libdorvex\\.so => ([^ ]+)" AND NOT CMAKE_MATCH_1 MATCHES "^${root}/")
        message(FATAL_ERROR "${program} loads libdorvex.so from outside the installed tree: ${CMAKE_MATCH_1}")
    endif()
endforeach()

# The windows' private library, which zorvanik loads when it opens a window, lies beside the rules
# library and finds its own libraries there; so does the sync's, which the windows load when the sync
# is set up.
set(all_installed ${installed})
foreach(library zorvanik_windows zorvanik_syncwindows)
    set(installed ${all_installed})
    list(FILTER installed INCLUDE REGEX "^lib/.*/lib${library}\\.so$")
    if(NOT installed)
        message(FATAL_ERROR "lib${library}.so is not installed in the suite's library folder")
    endif()
    execute_process(COMMAND ldd ${usr}/${installed} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR out MATCHES "not found"
       OR (library STREQUAL "zorvanik_windows" AND NOT out MATCHES "libdorvex\\.so => ${root}/"))
        message(FATAL_ERROR "lib${library}.so does not find the installed libraries:\n${out}")
    endif()
    get_filename_component(folder ${installed} DIRECTORY)
    list(APPEND library_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES library_folders)
list(LENGTH library_folders folders)
if(NOT folders EQUAL 1)
    message(FATAL_ERROR "the private libraries lie apart: ${library_folders}")
endif()

set(home ${WORK}/home)
file(MAKE_DIRECTORY ${home}/config ${home}/data ${home}/run)
file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} ${home})
set(ENV{XDG_CONFIG_HOME} ${home}/config)
set(ENV{XDG_DATA_HOME} ${home}/data)
set(ENV{XDG_RUNTIME_DIR} ${home}/run)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C.UTF-8)
foreach(program IN LISTS STARTED)
    execute_process(COMMAND ${usr}/bin/${program} TIMEOUT 4 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT (rc EQUAL 0 OR rc MATCHES "timeout"))
        message(FATAL_ERROR "the installed ${program} ended with '${rc}':\n${out}${err}")
    endif()
    message("${program}: ${rc}")
endforeach()
# The installed main program computes with the installed rules library: the holidays of a year from the
# command line, in the program's own words.
execute_process(COMMAND ${usr}/bin/zorvanik --holidays 2026 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "3\\.4\\.2026 Veľký piatok")
    message(FATAL_ERROR "the installed zorvanik --holidays 2026 gave ${rc}:\n${out}${err}")
endif()
# The main program made its data folder at start, so it got past loading both libraries and its window.
if(NOT IS_DIRECTORY ${home}/data/zorvanik)
    message(FATAL_ERROR "the installed zorvanik did not make its data folder")
endif()
file(REMOVE_RECURSE ${WORK})
