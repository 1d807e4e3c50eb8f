#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every start-up figure of the suite, each side by side with its bare Qt yardstick in one interleaved run
# of bench_startwatch (startwatch.cpp says what it measures), on an X server of its own (Xvfb, with
# trayer as the tray host for the reminder) in a D-Bus session of its own:
#   main      zorvanik to its settled first frame         against a bare window with a month calendar
#   large     zorvanik starting in the large view with 20,000 notes, against the same window
#   meniny    meniny to its settled frame                 against a bare window with one label
#   reminder  reminder to its tray icon drawn (Return typed into its window, as "Začať...")
#             against a bare window with one button that goes to the tray the same way
#   idle      the reminder with 1,000 alerts in the tray for --idle SECONDS (default 60): the CPU time of
#             all its threads (asked for by name only)
# The programs run pinned to the cores in $STARTUP_CORES (default 2,3), the X server to
# $STARTUP_SERVER_CORE (default 4). With --before DIR, the programs of another build folder (its bin/ and
# lib/, e.g. a copy of main's) run in the same rounds, for before and after figures side by side.
# Usage: bench/startup/startup.sh BUILD_DIR [--runs N] [--before DIR] [--idle SECONDS]
#                                  [main] [large] [meniny] [reminder] [idle]
set -euo pipefail
build=$(realpath "${1:?build folder}")
shift
runs=21
idle=60
before=""
chosen=()
while (($#)); do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --before) before=$(realpath "$2"); shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    main | large | meniny | reminder | idle) chosen+=("$1"); shift ;;
    *) echo "startup.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
((${#chosen[@]})) || chosen=(main large meniny reminder)
cores=${STARTUP_CORES:-2,3}
server_core=${STARTUP_SERVER_CORE:-4}
bin=$build/bin
for tool in Xvfb trayer xwininfo xdotool dbus-run-session taskset; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (scripts/deps.sh)" >&2; exit 1; }
done
[[ -x $bin/bench_startwatch ]] || { echo "startup.sh: $bin/bench_startwatch is not built" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A home of its own for each scene; the yardsticks start in the same home as the program they measure.
home() {
    mkdir -p "$work/$1/.config/zorvanik" "$work/$1/.local/share/zorvanik" "$work/$1/run"
    chmod 700 "$work/$1/run"
    echo "$work/$1"
}
plain=$(home plain)
large=$(home large)
printf '[Design]\nFormType=1\n' >"$large/.config/zorvanik/zorvanik.ini"
"$bin/bench_make_notes" "$large/.local/share/zorvanik/notes.dat" 20000
tray=$(home tray)
"$bin/bench_make_alerts" "$tray/.local/share/zorvanik/reminder.dat" 1000

taskset -c "$server_core" Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
until [[ -s $work/display ]]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

# The program of this build and, with --before, the same program of the other build.
programs() {
    local env=$1 name=$2
    echo "$env $bin/$name"
    [[ -z $before ]] || echo "$env $before/bin/$name"
}

# The tray host, once.
start_tray() {
    xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")' && return
    HOME=$tray taskset -c "$server_core" trayer --edge top --align right --widthtype request --height 24 \
        >/dev/null 2>&1 &
    pids+=($!)
    # trayer takes the tray's selection as its panel comes up.
    until xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")'; do sleep 0.05; done
}

# The reminder in the tray for $idle seconds: the CPU time of all its threads.
idle_figure() {
    start_tray
    HOME=$tray XDG_RUNTIME_DIR=$tray/run taskset -c "$cores" dbus-run-session -- "$bin/reminder" >/dev/null 2>&1 &
    local session=$!
    local window=""
    until window=$(xdotool search --onlyvisible --name '^Reminder$' 2>/dev/null | head -1) && [[ -n $window ]]; do
        sleep 0.05
    done
    local pid; pid=$(xdotool getwindowpid "$window")
    xdotool windowfocus --sync "$window" key Return
    sleep 2 # into the tray and settled
    cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{s += $1} END{print s}'; }
    local c0 t0 c1 t1
    c0=$(cpu_ns); t0=$(date +%s%N)
    sleep "$idle"
    c1=$(cpu_ns); t1=$(date +%s%N)
    kill "$pid"; wait "$session" 2>/dev/null || true
    awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN{printf "idle in the tray with 1,000 alerts: %.1f ms of CPU in %.1f s = %.4f %% of one core\n", c / 1e6, t / 1e9, 100 * c / t}'
}

watch() {
    local -a programs
    mapfile -t programs
    taskset -c "$cores" dbus-run-session -- "$bin/bench_startwatch" "$@" "${programs[@]}" 2> >(grep -v '^dbus-daemon' >&2)
}

for scene in "${chosen[@]}"; do
    case $scene in
    main)
        echo "== zorvanik to its settled first frame, against a bare window with a calendar"
        { echo "HOME=$plain XDG_RUNTIME_DIR=$plain/run $bin/bench_barecalendar"
          programs "HOME=$plain XDG_RUNTIME_DIR=$plain/run" zorvanik; } | watch "$runs" ;;
    large)
        echo "== zorvanik in the large view with 20,000 notes, against a bare window with a calendar"
        { echo "HOME=$large XDG_RUNTIME_DIR=$large/run $bin/bench_barecalendar"
          programs "HOME=$large XDG_RUNTIME_DIR=$large/run" zorvanik; } | watch "$runs" ;;
    meniny)
        echo "== meniny to its settled frame, against a bare window with a label"
        { echo "HOME=$plain XDG_RUNTIME_DIR=$plain/run $bin/bench_barelabel"
          programs "HOME=$plain XDG_RUNTIME_DIR=$plain/run" meniny; } | watch "$runs" ;;
    reminder)
        echo "== reminder to its tray icon drawn, against a bare window that goes to the tray"
        start_tray
        { echo "HOME=$tray XDG_RUNTIME_DIR=$tray/run $bin/bench_baretray"
          programs "HOME=$tray XDG_RUNTIME_DIR=$tray/run" reminder; } | watch --tray "$runs" ;;
    idle)
        echo "== the reminder idle in the tray"
        idle_figure ;;
    esac
done
