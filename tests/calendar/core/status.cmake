# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The status-line informations: list, file, dialog lines, rotation and tick texts.
zorvanik_test(NAME test_status_info
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/informacie_test.cpp ${CMAKE_CURRENT_LIST_DIR}/statusline_test.cpp
    LIBS status_info)
target_compile_definitions(test_status_info PRIVATE STATUS_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
