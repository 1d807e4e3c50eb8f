# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zorvanik_test(NAME <name> [WINDOWS] SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable run through CTest, with a fixed locale, time zone and the offscreen Qt platform,
# so that no test depends on the machine it runs on. WINDOWS: the tests drive real windows and run in
# one application object (tests/support/widget_test_main.cpp).
include(GoogleTest OPTIONAL)
function(zorvanik_test)
    cmake_parse_arguments(ZT "WINDOWS" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ZT_NAME} ${ZT_SOURCES})
    if(ZT_WINDOWS)
        target_link_libraries(${ZT_NAME} PRIVATE ${ZT_LIBS} widget_test_main GTest::gtest)
    else()
        target_link_libraries(${ZT_NAME} PRIVATE ${ZT_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    target_include_directories(${ZT_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    set_target_properties(${ZT_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${ZT_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8;LANG=C.UTF-8")
endfunction()

# Hidden visibility for a shared library that exports only its C functions.
# Installed, it carries no RUNPATH: it needs nothing of the suite's folder (only the programs do).
function(zorvanik_c_library target)
    set_target_properties(${target} PROPERTIES
        C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
        INSTALL_RPATH "")
endfunction()
