#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the suite and starts the calendar.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANIK_TESTS=OFF -DZORVANIK_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)"
exec build/bin/zorvanik "$@"
