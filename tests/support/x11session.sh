# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# For the tests that run a program under a real X server and window manager: sourced by a bash script
# that has set -euo pipefail. It makes a work folder ($work), ends what it started when the script ends
# (the pids in $pids), starts Xvfb on a free display (1280 × 800) with openbox and sets DISPLAY, and gives
# fail and wait_until.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits until the command succeeds, for up to the given seconds (a sanitizer build on a busy machine
# starts and draws many times slower than an ordinary one; a met condition ends the wait at once).
wait_until() { # seconds, then the command
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

# A free display, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until 60 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wm_running() { wmctrl -m >/dev/null 2>&1; }
wait_until 60 wm_running || fail "openbox did not start"
