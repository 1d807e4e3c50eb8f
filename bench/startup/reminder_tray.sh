#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The reminder's start and idle figures, side by side with a bare Qt window (bench/startup/baretray.cpp), on
# the X display in $DISPLAY with a tray host running (e.g. Xvfb, openbox and trayer):
#   start: from the start of the program to its tray icon docked in the tray, the program driven the same
#          way in both cases (wait for the window, press Enter, wait for the icon); median of RUNS runs;
#          peak memory (VmHWM) at that moment.
#   idle:  the reminder with 1,000 alerts in the tray for IDLE seconds: CPU time of all its threads.
# Usage: bench/startup/reminder_tray.sh BUILD_DIR [RUNS] [IDLE]
set -euo pipefail
build=${1:?build folder}
runs=${2:-15}
idle=${3:-60}
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/bench_make_alerts" "$work/alerts.dat" 1000

panel=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ && !found {print $1; found = 1}')
[[ -n $panel ]] || { echo "no trayer panel on $DISPLAY" >&2; exit 1; }
icons() { xwininfo -id "$panel" -children | grep -c '^ *0x' || true; }

# The program's window once it is mapped, polled finely (xdotool's own --sync waits in half seconds).
window_of() {
    local w=""
    until w=$(xdotool search --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -1) && [[ -n $w ]]; do
        sleep 0.005
    done
    echo "$w"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One run: prints "milliseconds peak_kib". $1 the program, $2 its window title.
run_once() {
    local program=$1 title=$2 home=$work/home.$RANDOM
    mkdir -p "$home/.local/share/zorvanik" "$home/run"
    chmod 700 "$home/run"
    cp "$work/alerts.dat" "$home/.local/share/zorvanik/reminder.dat"
    local before; before=$(icons)
    local start; start=$(now_ms)
    HOME=$home XDG_RUNTIME_DIR=$home/run "$program" >/dev/null 2>&1 &
    local pid=$!
    local window; window=$(window_of "$pid" "$title")
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Return
    while [[ $(icons) -le $before ]]; do sleep 0.005; done
    local stop; stop=$(now_ms)
    local peak; peak=$(awk '/VmHWM/{print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    while [[ $(icons) -gt $before ]]; do sleep 0.01; done
    echo "$((stop - start)) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END{print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for name in bare reminder; do : >"$work/$name.txt"; done
for ((i = 0; i < runs; i++)); do
    run_once "$bin/bench_baretray" Bare >>"$work/bare.txt"
    run_once "$bin/reminder" Reminder >>"$work/reminder.txt"
done
for name in bare reminder; do
    ms=$(cut -d' ' -f1 "$work/$name.txt" | median)
    kib=$(cut -d' ' -f2 "$work/$name.txt" | median)
    printf '%-9s start to tray icon: median %s ms   peak memory: median %s KiB   (%s runs)\n' "$name" "$ms" "$kib" "$runs"
done
bare_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
rem_ms=$(cut -d' ' -f1 "$work/reminder.txt" | median)
awk -v r="$rem_ms" -v b="$bare_ms" 'BEGIN{printf "ratio reminder / bare: %.2f\n", r / b}'

# Idle: the reminder in the tray with 1,000 alerts.
home=$work/idle
mkdir -p "$home/.local/share/zorvanik" "$home/run"
chmod 700 "$home/run"
cp "$work/alerts.dat" "$home/.local/share/zorvanik/reminder.dat"
before=$(icons)
HOME=$home XDG_RUNTIME_DIR=$home/run "$bin/reminder" >/dev/null 2>&1 &
pid=$!
window=$(window_of "$pid" Reminder)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
while [[ $(icons) -le $before ]]; do sleep 0.01; done
sleep 2
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{s += $1} END{print s}'; }
c0=$(cpu_ns); t0=$(date +%s%N)
sleep "$idle"
c1=$(cpu_ns); t1=$(date +%s%N)
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN{printf "idle in the tray with 1,000 alerts: %.1f ms of CPU in %.1f s = %.4f %% of one core\n", c / 1e6, t / 1e9, 100 * c / t}'
