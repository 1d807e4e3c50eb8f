#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's frames while a large first sync runs, under a real X server and window manager (Xvfb and
# openbox on a free display): the SyncFrames test of test_sync_server on the xcb platform.
# Usage: x11_sync_frames.sh path/to/test_sync_server
set -euo pipefail
tests=$1
for tool in Xvfb openbox wmctrl radicale; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../support/x11session.sh"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC
"$tests" --gtest_filter='SyncFrames.*'
