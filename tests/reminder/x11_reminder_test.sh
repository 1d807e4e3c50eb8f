#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The reminder under a real X server and window manager (Xvfb and openbox on a free display), as a user
# starts it with an alert that comes up at start:
# - the pop-up opens centred on the desktop, and Enter presses "Pokračovať...";
# - the main window opens centred on the desktop (the window manager would place it at its own spot);
# - the alert editor opens centred on the desktop, also while the main window is elsewhere.
# Usage: x11_reminder_test.sh path/to/reminder
set -euo pipefail
reminder=$1
for tool in Xvfb openbox xdotool xwininfo xprop wmctrl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../support/x11session.sh"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb LANG=C.UTF-8

# One alert: every day, when the program starts, "Ranná káva" (282-byte record, little-endian).
mkdir -p "$XDG_DATA_HOME/zorvanik"
python3 - "$XDG_DATA_HOME/zorvanik/reminder.dat" <<'PY'
import struct, sys
message = "Ranná káva".encode("cp1250")
record = struct.pack("<ddHHHBBBBB", 0.0, 0.0, 1, 1, 2222, 0, 0, 5, 0, len(message)) + message
open(sys.argv[1], "wb").write(record.ljust(282, b"\0"))
PY

find_window() { # name pattern
    local found deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [[ -n $found ]] && { echo "$found"; return 0; }
        sleep 0.05
    done
    return 1
}
window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

"$reminder" >"$work/out.log" 2>&1 &
pid=$!
popup=$(find_window '^Upozornenia:$') || fail "the pop-up did not open: $(cat "$work/out.log")"
centred "$popup" "the pop-up"
xdotool windowactivate --sync "$popup" key Return
wait_until 60 window_gone '^Upozornenia:$' || fail "Enter did not press the pop-up's button"

main=$(find_window '^Reminder$') || fail "no main window"
centred "$main" "the main window"
# Moved aside by the user, the window stays there; the editor still opens centred on the desktop.
xdotool windowmove --sync "$main" 20 30
xdotool windowactivate --sync "$main" key alt+p
editor=$(find_window '^Pridať\.\.\.$') || fail "the editor did not open"
centred "$editor" "the editor"
xdotool key Escape
wmctrl -c '^Reminder$' 2>/dev/null || wmctrl -i -c "$main"
wait_until 60 ended || fail "the reminder did not end"
echo "ok"
