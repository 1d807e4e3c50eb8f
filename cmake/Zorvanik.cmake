# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zorvanik_test(NAME <name> [WINDOWS] SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable run through CTest, with a fixed locale (and no LANGUAGE), time zone and the
# offscreen Qt platform, so that no test depends on the machine it runs on. WINDOWS: the tests drive
# real windows and run in one application object (tests/support/widget_test_main.cpp).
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
    # The environment is set by env(1) in front of the test program: gtest_discover_tests splits a list
    # given as the ENVIRONMENT property into separate properties, and only its first variable was set
    # (the tests ran in the machine's locale and time zone).
    find_program(ENV_PROGRAM env REQUIRED)
    set_property(TARGET ${ZT_NAME} PROPERTY CROSSCOMPILING_EMULATOR
        ${ENV_PROGRAM} QT_QPA_PLATFORM=offscreen TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=)
    gtest_discover_tests(${ZT_NAME} DISCOVERY_TIMEOUT 60)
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

# How the suite's targets compile, set once every target is known (zorvanik_compile_settings() at the
# end of the top CMakeLists.txt), so that a target or file added later is covered without a word.
#
# Precompiled headers. Most of a translation unit's compile time goes into reading Qt's and GoogleTest's
# headers; each kind of target reads them once, from one of four precompiled lists:
#   core           Qt Core and the standard library: the computations (no Qt Widgets in them)
#   widgets        the same and Qt Widgets: the windows
#   test           core and GoogleTest: the tests of the computations
#   test_widgets   widgets and GoogleTest: the window tests
# Each list is compiled once, in a small target of its own, and used by every target of its kind
# (REUSE_FROM): a test binary of one source file does not pay for a header compile of its own. A target
# gets its list by what it links; targets that do not link Qt (the two C libraries and their parts),
# targets with a visibility of their own or with C sources, and those that set the target property
# ZORVANIK_NO_PRECOMPILED_HEADERS get none. Only headers that are not the suite's own are listed, so a
# change in the suite's headers never rebuilds a list.
option(ZORVANIK_PRECOMPILED_HEADERS "Compile the shared Qt and GoogleTest headers once per kind of target" ON)

set(ZORVANIK_PCH_CORE
    <algorithm> <array> <cstdint> <cstring> <functional> <memory> <optional> <string> <utility> <vector>
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QString> <QStringList>
    <QTimer>)
set(ZORVANIK_PCH_WIDGETS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QGroupBox> <QHBoxLayout>
    <QGridLayout> <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPushButton> <QToolButton>
    <QVBoxLayout> <QWidget>)
set(ZORVANIK_PCH_TEST <gtest/gtest.h> <QTemporaryDir>)

# Unity builds (ZORVANIK_UNITY_BUILD, off by default: an edit would recompile a whole batch of files):
# the builds from scratch of scripts/test.sh compile the C++ files of each program, test and shared
# library in batches, one translation unit per batch; a static library keeps one object per file. A
# file whose names clash with another file's of its target (an anonymous namespace's, a static
# function's) carries SKIP_UNITY_BUILD_INCLUSION; the targets named in ZORVANIK_UNITY_BUILD_EXCEPT are
# compiled file by file (scripts/test.sh names those whose batch did not compile).
option(ZORVANIK_UNITY_BUILD "Compile each target's C++ files in batches (builds from scratch)" OFF)
set(ZORVANIK_UNITY_BUILD_EXCEPT "" CACHE STRING "Targets compiled file by file in a unity build")

# Every target defined in dir and below it.
function(_zorvanik_all_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _zorvanik_all_targets(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every target target links, directly or through others (ALIAS targets resolved).
function(_zorvanik_link_closure target out)
    set(queue ${target})
    set(seen ${target})
    while(queue)
        list(POP_FRONT queue current)
        _zorvanik_linked(${current} next)
        foreach(n IN LISTS next)
            if(NOT n IN_LIST seen)
                list(APPEND seen ${n})
                list(APPEND queue ${n})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The precompiled list of a kind, in its host target (made on first use).
function(_zorvanik_pch_host kind out)
    set(host zorvanik_pch_${kind})
    if(NOT TARGET ${host})
        set(stub ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
        file(CONFIGURE OUTPUT ${stub} CONTENT "// Generated: the precompiled headers' own translation unit.\n")
        add_library(${host} STATIC ${stub})
        set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF)
        set(headers ${ZORVANIK_PCH_CORE})
        set(libs Qt6::Core)
        if(kind MATCHES "widgets")
            list(APPEND headers ${ZORVANIK_PCH_WIDGETS})
            set(libs Qt6::Widgets)
        endif()
        if(kind MATCHES "^test")
            list(APPEND headers ${ZORVANIK_PCH_TEST})
            list(APPEND libs GTest::gtest)
        endif()
        target_link_libraries(${host} PRIVATE ${libs})
        target_precompile_headers(${host} PRIVATE ${headers})
    endif()
    set(${out} ${host} PARENT_SCOPE)
endfunction()

function(zorvanik_compile_settings)
    _zorvanik_all_targets(${PROJECT_SOURCE_DIR} targets)
    foreach(name core=Qt6::Core widgets=Qt6::Widgets gtest=GTest::gtest)
        string(REPLACE "=" ";" pair ${name})
        list(GET pair 0 var)
        list(GET pair 1 name)
        set(${var} ${name})
        if(TARGET ${name})
            get_target_property(real ${name} ALIASED_TARGET)
            if(real)
                set(${var} ${real})
            endif()
        endif()
    endforeach()
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^zorvanik_pch_")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        if(NOT sources)
            continue()
        endif()
        set(has_c OFF)
        set(cxx_files 0)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.c$")
                set(has_c ON)
            elseif(source MATCHES "\\.(cpp|cc|cxx)$")
                math(EXPR cxx_files "${cxx_files} + 1")
            endif()
        endforeach()

        # Not a static library's files: a program takes from a static library only the files it uses,
        # and the command line must not take the window system's libraries with a batch.
        if(ZORVANIK_UNITY_BUILD AND cxx_files GREATER 1 AND NOT type STREQUAL "STATIC_LIBRARY"
           AND NOT target IN_LIST ZORVANIK_UNITY_BUILD_EXCEPT)
            set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
            # A batch is one translation unit: GCC takes a test fixture in an anonymous namespace for
            # one in a header and says so for every test of it.
            target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
        endif()

        if(NOT ZORVANIK_PRECOMPILED_HEADERS OR has_c OR cxx_files EQUAL 0)
            continue()
        endif()
        get_target_property(skip ${target} ZORVANIK_NO_PRECOMPILED_HEADERS)
        get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
        if(skip OR visibility)
            continue()
        endif()
        _zorvanik_link_closure(${target} closure)
        if(NOT core IN_LIST closure)
            continue()
        endif()
        set(kind core)
        if(widgets IN_LIST closure)
            set(kind widgets)
        endif()
        if(gtest IN_LIST closure OR "GTest::GTest" IN_LIST closure)
            if(kind STREQUAL "widgets")
                set(kind test_widgets)
            else()
                set(kind test)
            endif()
        endif()
        _zorvanik_pch_host(${kind} host)
        target_precompile_headers(${target} REUSE_FROM ${host})
        # moc's file of most targets is empty: it would only load the list, which costs more than it saves.
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()
