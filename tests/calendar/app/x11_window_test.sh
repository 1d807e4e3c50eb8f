#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main program under a real X server and window manager (Xvfb and openbox on a free display), as a
# user starts and closes it:
# - five start and close cycles leave the window where it was, from a fresh settings file and from a
#   place given in the file (the settings store the frame's place, and a start puts the frame there);
# - the window and a dialog carry exactly their captions, without the application's name appended;
# - the status-line dialog opens centred on the main window's screen, the about box centred on the
#   screen at its first opening as at the next;
# - a start without a sync maps neither the sync's windows nor the network's and the secret store's
#   libraries (they come with the sync, loaded before the window shows when the sync is set up).
# Usage: x11_window_test.sh path/to/zorvanik
set -euo pipefail
zorvanik=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../support/x11session.sh"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus: where dbus-launch is installed, each start would otherwise wait three seconds for a
# bus of its own to be launched for this display and leave its daemon running after the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
ini=$XDG_CONFIG_HOME/zorvanik/zorvanik.ini
title="Zorvanik Pro 2.0"

# The first visible window whose name matches, waited for up to a minute (a search can meet a window
# that is going away, so it is repeated rather than trusted once).
find_window() { # name pattern, then more xdotool search options
    local pattern=$1 found
    shift
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        found=$(xdotool search --onlyvisible "$@" --name "$pattern" 2>/dev/null | head -1) || true
        [[ -n $found ]] && { echo "$found"; return 0; }
        sleep 0.05
    done
    return 1
}

# The program's visible windows (its main window, and a pop-up menu or a dialog while one is open).
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
windows_are() { [[ $(visible_windows) == "$1" ]]; }
window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

# The client area's place on the screen: "X Y WIDTH HEIGHT" (xdotool's own geometry counts the frame
# of a reparented window in).
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

value() { sed -n "s/^$1=//p" "$ini" | tr -d '\r'; }

# Starts the program, waits for its window, runs the given check, closes it through the window manager
# and waits for the program to end.
cycle() {
    "$zorvanik" >"$work/out.log" 2>&1 &
    pid=$!
    local window
    window=$(find_window '^Zorvanik' --pid "$pid") ||
        fail "no window: $(cat "$work/out.log")"
    # The window manager has framed it once the frame extents are set.
    wait_until 60 framed "$window" || fail "the window manager did not frame the window"
    "$@" "$window"
    wmctrl -i -c "$window"
    wait_until 60 ended || fail "the program did not end"
    wait "$pid" || fail "the program ended with $?"
}

nothing() { :; }

title_is_exact() {
    local name
    name=$(xdotool getwindowname "$1")
    [[ $name == "$title" ]] || fail "main window title '$name'"
}

# The five cycles from a fresh file, then from a place given in the file.
for start in fresh given; do
    rm -rf "$XDG_CONFIG_HOME"
    if [[ $start == given ]]; then
        mkdir -p "$(dirname "$ini")"
        printf '[Program]\r\nLeft=300\r\nTop=200\r\n' >"$ini"
        expected="300 200"
    else
        expected="50 50"
    fi
    for n in 1 2 3 4 5; do
        cycle title_is_exact
        got="$(value Left) $(value Top)"
        [[ $got == "$expected" ]] || fail "$start file, start $n: the window was saved at ($got), not ($expected)"
    done
done

# Dialogs: their titles are exactly their captions, and a dialog "centred on the desktop" stands
# centred on the screen although the main window is small and near the corner.
open_from_menu() { # window, menu and item places relative to the window's client area
    local X Y WIDTH HEIGHT
    read -r X Y WIDTH HEIGHT < <(client_area "$1")
    xdotool mousemove "$((X + $2))" "$((Y + $3))" click 1
    wait_until 60 windows_are 2 || fail "the menu did not open"
    xdotool mousemove "$((X + $4))" "$((Y + $5))" click 1
}
dialogs() {
    # The calendar's pop-up menu, first item: the go-to-year dialog.
    local X Y WIDTH HEIGHT
    read -r X Y WIDTH HEIGHT < <(client_area "$1")
    xdotool mousemove "$((X + 130))" "$((Y + 150))" click 3
    wait_until 60 windows_are 2 || fail "the calendar's pop-up menu did not open"
    xdotool key Down Return
    local dialog
    dialog=$(find_window '^Prejsť na rok') ||
        fail "the go-to-year dialog did not open"
    [[ $(xdotool getwindowname "$dialog") == "Prejsť na rok" ]] ||
        fail "go-to-year dialog title '$(xdotool getwindowname "$dialog")'"
    xdotool key Escape
    wait_until 60 window_gone '^Prejsť na rok' || fail "the go-to-year dialog did not close"
    wait_until 60 windows_are 1 || fail "a window stayed open after the go-to-year dialog"
    # Iné > Štátne sviatky SR: the result window.
    open_from_menu "$1" 69 8 136 143
    dialog=$(find_window '^Informácie$') ||
        fail "the result window did not open"
    [[ $(xdotool getwindowname "$dialog") == "Informácie" ]] || fail "result window title '$(xdotool getwindowname "$dialog")'"
    read -r X Y WIDTH HEIGHT < <(client_area "$dialog")
    local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
    ((cx > 640 - 30 && cx < 640 + 30 && cy > 400 - 30 && cy < 400 + 30)) ||
        fail "result window centre ($cx,$cy), not near the screen's (640,400)"
    # No caption buttons and a fixed size: the window manager offers no maximising.
    if xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q MAXIMIZE; then
        fail "the result window can be maximised"
    fi
    xdotool key Escape
    wait_until 60 window_gone '^Informácie$' || fail "the result window did not close"
    # Pomoc > O programe, twice: the box stands centred on the screen at its first opening as at the
    # next (the first stood 10 px higher: its frame was not known when it was placed).
    local opening
    for opening in first next; do
        open_from_menu "$1" 184 8 224 75
        dialog=$(find_window '^O programe$') || fail "the about box did not open ($opening time)"
        centred "$dialog" "the about box at its $opening opening"
        xdotool key Escape
        wait_until 60 window_gone '^O programe$' || fail "the about box did not close"
        wait_until 60 windows_are 1 || fail "a window stayed open after the about box"
    done
}
rm -rf "$XDG_CONFIG_HOME"
cycle dialogs

# What the window's process has mapped once its window is up (the sync's library loads before that).
sync_libraries() { { grep -oE 'lib(zorvanik_syncwindows|Qt6Network|qt6keychain)\.so' "/proc/$pid/maps" || true; } | sort -u | tr '\n' ' '; }
no_sync_libraries() {
    local mapped
    mapped=$(sync_libraries)
    [[ -z $mapped ]] || fail "a start without a sync mapped $mapped"
}
sync_libraries_mapped() {
    local mapped
    mapped=$(sync_libraries)
    [[ $mapped == *libzorvanik_syncwindows.so* && $mapped == *libQt6Network.so* ]] ||
        fail "a start with a sync set up mapped only '$mapped' of the sync's libraries"
}
rm -rf "$XDG_CONFIG_HOME"
cycle no_sync_libraries
# Set up, but plain HTTP to another computer without the user's agreement: it fails at once, offline.
mkdir -p "$(dirname "$ini")"
printf '[Synchronizacia]\r\nZapnuta=1\r\nKalendar=http://example.org/cal/\r\nPouzivatel=anna\r\n' >"$ini"
cycle sync_libraries_mapped
echo "x11 window test: passed"
