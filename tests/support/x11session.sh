# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# For the tests that run a program under a real X server and window manager: sourced by a bash script
# that has set -euo pipefail. It makes a work folder ($work), ends what it started when the script ends
# (the pids in $pids), starts Xvfb on a free display (1280 × 800) with openbox and sets DISPLAY, and gives
# fail and wait_until, and the checks of a window's frame (framed, frame_of, centred).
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
wm_running() { wmctrl -m >/dev/null 2>&1; }
# openbox is started again when it ends before it has taken the screen (seen once on a busy machine);
# what it said is in the failure.
wm_up() {
    wm_running && return 0
    if { [[ -z $wm ]] || ! kill -0 "$wm" 2>/dev/null; } && ((wm_starts < 3)); then
        openbox --sm-disable >>"$work/openbox.log" 2>&1 &
        wm=$!
        pids+=($wm)
        wm_starts=$((wm_starts + 1))
    fi
    return 1
}
wm= wm_starts=0
wait_until 60 wm_up || fail "openbox did not start ($wm_starts starts): $(tail -5 "$work/openbox.log")"

# The window manager has framed the window once its frame extents are set.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# The frame's place and size on the screen: "X Y WIDTH HEIGHT".
frame_of() {
    local x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The window's frame stands centred on the 1280 × 800 screen (within two pixels); the program may move it
# once more after the window manager framed it, so the place is waited for.
is_centred() { # window
    local x y w h
    read -r x y w h < <(frame_of "$1")
    local dx=$((x + w / 2 - 640)) dy=$((y + h / 2 - 400))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2))
}
centred() { # window, what it is
    wait_until 60 framed "$1" || fail "the window manager did not frame $2"
    wait_until 10 is_centred "$1" || fail "$2 is not centred: frame at $(frame_of "$1")"
}
