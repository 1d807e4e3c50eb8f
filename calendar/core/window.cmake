# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The key table of zorvanik.ini with the defaults, without widgets: the main window and the greeter read
# the file through it.
add_library(calendar_settings STATIC
    ${CMAKE_CURRENT_LIST_DIR}/settings.cpp ${CMAKE_CURRENT_LIST_DIR}/settings.h
)
# The two colour structs (calendarcolours.h, header only) are part of the settings' face.
target_include_directories(calendar_settings PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../tools)
target_link_libraries(calendar_settings PUBLIC platform Qt6::Core)

# The edge of every command (command.h), for the main window and the tool dialogs' buttons alike.
add_library(calendar_command STATIC
    ${CMAKE_CURRENT_LIST_DIR}/command.cpp ${CMAKE_CURRENT_LIST_DIR}/command.h
)
target_include_directories(calendar_command PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(calendar_command PUBLIC namedays platform_ui platform Qt6::Widgets)

# calendar_core: the main window with its settings, menus and language tables, the month calendar,
# the status-line dialog and the go-to-year dialog.
add_library(calendar_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/captions.cpp ${CMAKE_CURRENT_LIST_DIR}/captions.h
    ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp ${CMAKE_CURRENT_LIST_DIR}/glyphs.h
    ${CMAKE_CURRENT_LIST_DIR}/mainmenu.cpp ${CMAKE_CURRENT_LIST_DIR}/mainmenu.h ${CMAKE_CURRENT_LIST_DIR}/menuitems.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h
    ${CMAKE_CURRENT_LIST_DIR}/monthcalendar.cpp ${CMAKE_CURRENT_LIST_DIR}/monthcalendar.h
    ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp ${CMAKE_CURRENT_LIST_DIR}/navigation.h
    ${CMAKE_CURRENT_LIST_DIR}/pnrok.cpp ${CMAKE_CURRENT_LIST_DIR}/pnrok.h
    ${CMAKE_CURRENT_LIST_DIR}/stavovy.cpp ${CMAKE_CURRENT_LIST_DIR}/stavovy.h
    ${CMAKE_CURRENT_LIST_DIR}/textwidth.cpp ${CMAKE_CURRENT_LIST_DIR}/textwidth.h
)
target_include_directories(calendar_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(calendar_core PUBLIC calendar_command calendar_settings status_info sky_windows day_window calendar_tools calendar_docs help_pages help_window namedays platform_ui platform dorvex Qt6::Widgets)
