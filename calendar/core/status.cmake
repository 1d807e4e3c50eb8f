# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The status-line informations: the list and its file inf.dat, the dialog's list lines, the rotation
# and the text of each tick. No widgets; the main window and the greeter link it.
add_library(status_info STATIC
    ${CMAKE_CURRENT_LIST_DIR}/informacie.cpp ${CMAKE_CURRENT_LIST_DIR}/informacie.h
    ${CMAKE_CURRENT_LIST_DIR}/statusline.cpp ${CMAKE_CURRENT_LIST_DIR}/statusline.h
)
target_include_directories(status_info PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(status_info PUBLIC platform namedays dorvex law_holidays Qt6::Core)
