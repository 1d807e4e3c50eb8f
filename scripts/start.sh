#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the suite and starts the calendar. It installs only what building and running need (the test
# command installs the rest) and needs a graphical session; without one, run it on a virtual display
# with a window manager, e.g.
#   xvfb-run -a -s "-screen 0 1280x800x24" bash -c 'openbox & scripts/start.sh'
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANIK_TESTS=OFF -DZORVANIK_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)"
exec build/bin/zorvanik "$@"
