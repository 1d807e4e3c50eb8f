# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# cmake -DREUSE=<reuse> -DROOT=<sources> -P onelicence_test.cmake
# Each file has one licence: its own SPDX header or a rule of .reuse/dep5, not both with different
# licences (a rule's pattern that also takes in source files gives them a second licence, which
# `reuse lint` accepts).
if(NOT REUSE)
    message("reuse not installed: skipped")
    cmake_language(EXIT 77)
endif()
execute_process(COMMAND ${REUSE} --root ${ROOT} spdx RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "reuse spdx failed (exit ${rc}): ${err}")
endif()
# One list element a line (a bracket would keep CMake from splitting the list there).
string(REGEX REPLACE "[][;]" "_" report "${report}")
string(REPLACE "\n" ";" lines "${report}")
set(file "")
set(faults "")
set(licences "")
foreach(line IN LISTS lines ITEMS "FileName: ")
    if(line MATCHES "^FileName: (.*)$")
        list(REMOVE_DUPLICATES licences)
        list(LENGTH licences count)
        if(count GREATER 1)
            string(APPEND faults "${file}: ${licences}\n")
        endif()
        set(file "${CMAKE_MATCH_1}")
        set(licences "")
    elseif(line MATCHES "^LicenseInfoInFile: (.*)$")
        list(APPEND licences "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "files with more than one licence:\n${faults}")
endif()
