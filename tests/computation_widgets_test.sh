#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A computation library (zorvanik_computation) that links Qt Widgets, itself or through a window library
# it links, stops the configure step, and the error names the chain; one over Qt Gui only configures.
# Usage: computation_widgets_test.sh path/to/source/tree
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

project() { # $1: what the computation links
    rm -rf "$work/tree" "$work/build"
    mkdir "$work/tree"
    : >"$work/tree/piece.cpp"
    cat >"$work/tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Check LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
include($source/cmake/Zorvanik.cmake)
add_library(some_windows STATIC piece.cpp)
target_link_libraries(some_windows PUBLIC Qt6::PrintSupport)
add_library(some_model STATIC piece.cpp)
target_link_libraries(some_model PUBLIC $1)
add_library(some_alias ALIAS some_model)
zorvanik_computation(some_alias)
zorvanik_check_computations()
CMAKE
    cmake -S "$work/tree" -B "$work/build" -G Ninja >"$work/log" 2>&1
}

if project some_windows; then
    echo "FAIL: a computation linking a window library configured" >&2
    exit 1
fi
tr '\n' ' ' <"$work/log" | tr -s ' ' |
    grep -q "some_model is a computation without widgets, but links Qt Widgets: some_model -> some_windows -> Qt6::PrintSupport -> Qt6::Widgets" ||
    { echo "FAIL: the error does not name the chain:" >&2; cat "$work/log" >&2; exit 1; }

if ! project "Qt6::Gui"; then
    echo "FAIL: a computation over Qt Gui did not configure:" >&2
    cat "$work/log" >&2
    exit 1
fi
echo "computation without widgets test: passed"
