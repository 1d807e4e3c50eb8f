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

# zorvanik_computation(<target>...): the widget-free computation of a feature folder. Such a library must
# not link Qt Widgets, neither itself nor through what it links (Qt PrintSupport, a window library):
# zorvanik_check_computations(), called once every target is known, fails the configure step naming the
# chain that brings it in.
function(zorvanik_computation)
    set_property(GLOBAL APPEND PROPERTY ZORVANIK_COMPUTATIONS ${ARGN})
endfunction()

# The targets a target's link line names (ALIAS targets resolved, generator expressions that only wrap
# a name unwrapped, anything else that is not a target skipped).
function(_zorvanik_linked target out)
    set(names)
    get_target_property(type ${target} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
        get_target_property(items ${target} ${property})
        if(NOT items)
            continue()
        endif()
        foreach(item IN LISTS items)
            string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" item "${item}")
            if(TARGET "${item}")
                get_target_property(real "${item}" ALIASED_TARGET)
                if(real)
                    set(item ${real})
                endif()
                list(APPEND names ${item})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} ${names} PARENT_SCOPE)
endfunction()

function(zorvanik_check_computations)
    get_property(computations GLOBAL PROPERTY ZORVANIK_COMPUTATIONS)
    get_target_property(widgets Qt6::Widgets ALIASED_TARGET)
    if(NOT widgets)
        set(widgets Qt6::Widgets)
    endif()
    foreach(start IN LISTS computations)
        if(NOT TARGET ${start})
            message(FATAL_ERROR "zorvanik_computation: ${start} is not a target")
        endif()
        get_target_property(real ${start} ALIASED_TARGET)
        if(real)
            set(start ${real})
        endif()
        # Breadth first over the link closure; each reached target remembers who brought it.
        set(queue ${start})
        set(seen ${start})
        set(found "")
        while(queue AND NOT found)
            list(POP_FRONT queue current)
            _zorvanik_linked(${current} next)
            foreach(n IN LISTS next)
                if(n IN_LIST seen)
                    continue()
                endif()
                list(APPEND seen ${n})
                string(MAKE_C_IDENTIFIER "${n}" key)
                set(via_${key} ${current})
                if(n STREQUAL widgets OR n STREQUAL "Qt6::Widgets")
                    set(found ${n})
                    break()
                endif()
                list(APPEND queue ${n})
            endforeach()
        endwhile()
        if(found)
            set(chain ${found})
            set(at ${found})
            while(NOT at STREQUAL start)
                string(MAKE_C_IDENTIFIER "${at}" key)
                set(at ${via_${key}})
                list(PREPEND chain ${at})
            endwhile()
            list(JOIN chain " -> " shown)
            message(SEND_ERROR "${start} is a computation without widgets, but links Qt Widgets: ${shown}")
        endif()
    endforeach()
endfunction()
