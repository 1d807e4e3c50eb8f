#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's start against a QCoreApplication program that prints one line: rounds of 200 runs
# of each, interleaved, each program's median of the rounds and the ratio to the yardstick.
#   bench/startup/commandline.sh ROUNDS YARDSTICK PROGRAM [PROGRAM...]
# A PROGRAM is a command line in one word with commas for blanks: build-test/bin/zorvanik,--names.
set -eu
rounds=$1
shift
programs=("$@")
declare -A times
for ((r = 0; r < rounds; r++)); do
    for p in "${programs[@]}"; do
        IFS=, read -r -a command <<<"$p"
        start=$(date +%s%N)
        for ((i = 0; i < 200; i++)); do
            "${command[@]}" >/dev/null 2>&1 </dev/null
        done
        end=$(date +%s%N)
        times[$p]+="$(((end - start) / 200000)) "
    done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
yardstick=$(echo "${times[${programs[0]}]}" | median)
for p in "${programs[@]}"; do
    m=$(echo "${times[$p]}" | median)
    printf '%-60s %7.2f ms  %5.2f x\n' "$p" "$(echo "$m / 1000" | bc -l)" "$(echo "$m / $yardstick" | bc -l)"
done
