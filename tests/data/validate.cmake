# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# cmake -DTOOL=<validator> [-DARGS=<arguments>] -DFILE=<file> -P validate.cmake
# Runs the validator on the file; fails on any error or warning it prints, skips (77) without it.
if(NOT TOOL)
    message("validator not installed: skipped")
    cmake_language(EXIT 77)
endif()
execute_process(COMMAND ${TOOL} ${ARGS} ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} found faults in ${FILE} (exit ${rc})")
endif()
# desktop-file-validate exits 0 on warnings and hints: every line it prints is a fault of ours.
if(TOOL MATCHES "desktop-file-validate" AND NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate printed remarks on ${FILE}")
endif()
