#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots the AppStream metadata names (data/screenshots/) from the programs of a build,
# in Slovak, on a display of its own with openbox: the calendar with its status line, the large view, a
# month export in the browser and the reminder with an alert's pop-up. Each is at least 620 pixels wide,
# as the software centres show them well.
#   scripts/screenshots.sh [BIN]     BIN: the build's bin/ (default build-test/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build-test/bin}")
out=$PWD/data/screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT # also when a window does not come
mkdir -p "$home/config/zorvanik" "$home/data/zorvanik"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data BIN=$bin OUT=$out SRC=$PWD
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox & wm=$!
    for i in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    # Waits for a window of that name, then takes the screen; the program is ended afterwards.
    shoot() {
        local id=
        for i in $(seq 150); do id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1); [[ -n $id ]] && break; sleep 0.2; done
        [[ -n $id ]] || { echo "no window $1" >&2; return 1; }
        sleep "${3:-2}"
        import -window root "$2"
    }

    # The calendar with its status line, in the middle of a 720 x 400 piece of the screen.
    printf "[Program]\r\nLeft=226\r\nTop=40\r\n" >"$XDG_CONFIG_HOME/zorvanik/zorvanik.ini"
    "$BIN/zorvanik" & app=$!
    shoot "Zorvanik" "$OUT/zorvanik-main.png"; kill $app; wait $app 2>/dev/null
    convert "$OUT/zorvanik-main.png" -crop 720x400+0+0 +repage "$OUT/zorvanik-main.png"

    # The large view.
    printf "[Design]\r\nFormType=1\r\nBigLeft=20\r\nBigTop=20\r\nBigWidth=880\r\nBigHeight=560\r\n" \
        >"$XDG_CONFIG_HOME/zorvanik/zorvanik.ini"
    "$BIN/zorvanik" & app=$!
    shoot "Zorvanik" "$OUT/zorvanik-large-view.png"; kill $app; wait $app 2>/dev/null
    convert "$OUT/zorvanik-large-view.png" -crop 920x620+0+0 +repage "$OUT/zorvanik-large-view.png"

    # The reminder with an alert due at its start (every day, in the start pass).
    python3 - "$XDG_DATA_HOME/zorvanik/reminder.dat" <<PY
import struct, sys
message = "Zavolať mame – narodeniny".encode("cp1250")
record = struct.pack("<ddHHHBBBB", 0.0, 0.0, 1, 1, 2222, 8, 0, 5, 0) + bytes([len(message)]) + message
open(sys.argv[1], "wb").write(record + bytes(282 - len(record)))
PY
    "$BIN/reminder" & app=$!
    shoot "Reminder" "$OUT/reminder-popup.png" 4; kill $app; wait $app 2>/dev/null
    convert "$OUT/reminder-popup.png" -crop 800x600+240+100 +repage "$OUT/reminder-popup.png"
    kill $wm
'
# A month export in the browser.
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,620 \
    --screenshot="$out/zorvanik-export.png" "file://$PWD/tests/calendar/exports/golden/month-2023-02.htm" 2>/dev/null
for f in "$out"/*.png; do echo "$(basename "$f"): $(identify -format "%wx%h" "$f")"; done
