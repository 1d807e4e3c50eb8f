# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# reminder_ui: the reminder's windows (main window, editor, pop-up), its tray icon and pictures, its
# desktop notifications and the wake-up watch (Qt D-Bus), and the one-instance guard; the program is a
# thin main.cpp over it, and the window tests link it as well.
find_package(Qt6 REQUIRED COMPONENTS DBus)
add_library(reminder_ui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/startwarmup.cpp ${CMAKE_CURRENT_LIST_DIR}/startwarmup.h
    ${CMAKE_CURRENT_LIST_DIR}/frmevent.cpp ${CMAKE_CURRENT_LIST_DIR}/frmevent.h
    ${CMAKE_CURRENT_LIST_DIR}/frmmain.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmain.h ${CMAKE_CURRENT_LIST_DIR}/frmmainlayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmudalosti.cpp ${CMAKE_CURRENT_LIST_DIR}/frmudalosti.h
    ${CMAKE_CURRENT_LIST_DIR}/notifier.cpp ${CMAKE_CURRENT_LIST_DIR}/notifier.h
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp ${CMAKE_CURRENT_LIST_DIR}/pictures.h
    ${CMAKE_CURRENT_LIST_DIR}/singleinstance.cpp ${CMAKE_CURRENT_LIST_DIR}/singleinstance.h
    ${CMAKE_CURRENT_LIST_DIR}/sleepwatch.cpp ${CMAKE_CURRENT_LIST_DIR}/sleepwatch.h
    ${CMAKE_CURRENT_LIST_DIR}/trayicon.cpp ${CMAKE_CURRENT_LIST_DIR}/trayicon.h
)
target_include_directories(reminder_ui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(reminder_ui PUBLIC reminder_core desktop desktop_icon platform_ui help_pages help_window Qt6::Widgets Qt6::DBus)

add_executable(reminder ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(reminder PRIVATE reminder_ui)
if(COMMAND zorvanik_version_record)
    zorvanik_version_record(reminder 1 0 1 49)
endif()
install(TARGETS reminder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
