#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The reminder's start and idle figures (bench/startup/startup.sh says how they are taken), on a display
# of their own with trayer as the tray host:
#   start: from the start of the program to its tray icon drawn, Return typed into its window when that is
#          drawn, side by side with a bare Qt window that goes to the tray the same way; the X server's
#          damage reports, not polling; RUNS interleaved rounds; CPU time and peak memory at that moment.
#   idle:  the reminder with 1,000 alerts in the tray for IDLE seconds: CPU time of all its threads.
# Usage: bench/startup/reminder_tray.sh BUILD_DIR [RUNS] [IDLE]
set -euo pipefail
exec "$(dirname "$0")/startup.sh" "${1:?build folder}" --runs "${2:-15}" --idle "${3:-60}" reminder idle
