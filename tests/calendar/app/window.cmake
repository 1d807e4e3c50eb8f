# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Test)
# The moves and caption tables (no widgets), and the main window, its menus and dialogs driven as a user
# would (offscreen).
zorvanik_test(NAME test_calendar_core_logic
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/navigation_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/captions_test.cpp ${CMAKE_CURRENT_LIST_DIR}/textwidth_test.cpp
    LIBS calendar_core)
zorvanik_test(NAME test_calendar_window WINDOWS
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_fixture.h
            ${CMAKE_CURRENT_LIST_DIR}/mainwindow_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/calendarview_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/statusline_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/mainmenu_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/desktopcommands_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/skycommands_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/toolcommands_test.cpp
    LIBS calendar_core Qt6::Test)

# The main program under Xvfb and openbox, started and closed as a user does: the window's place over
# five starts, exact window titles, dialogs centred on the screen and without maximising.
add_test(NAME x11_main_window
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/x11_window_test.sh $<TARGET_FILE:zorvanik>)
set_tests_properties(x11_main_window PROPERTIES TIMEOUT 180)
# The window tests' menu helper is defined in more than one of them: translation units of their own in a
# unity build.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/skycommands_test.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
