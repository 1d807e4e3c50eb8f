#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each one.
#   scripts/fuzz.sh smoke            each target for a few seconds on its seed corpus (the test command does this)
#   scripts/fuzz.sh long [SECONDS]   every target side by side for SECONDS (default 600), corpora kept in build-fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-smoke}
seconds=${2:-600}
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZORVANIK_TESTS=OFF -DZORVANIK_BENCHMARKS=OFF -DZORVANIK_FUZZ=ON \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --target fuzz_all --parallel "$jobs"

[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm  # the record-file targets save through real files
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
status=0
pids=()
smoked=()
for exe in build-fuzz/fuzzers/fuzz_*; do
    [[ -f $exe && -x $exe ]] || continue
    name=${exe##*/fuzz_}
    seeds=fuzz/corpus/$name
    work=build-fuzz/corpus/$name
    mkdir -p "$work" build-fuzz/artifacts/$name
    # The RTF reader's time per byte is a property of its target: only large inputs show it.
    limits=()
    [[ $name == rtf ]] && limits=(-max_len=262144)
    if [[ $mode == smoke ]]; then
        # As many targets at once as there are cores, each on one for its 5 s; said in order below.
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        rm -f build-fuzz/$name.status
        ( rc=0
          "$exe" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 "${limits[@]}" \
              -artifact_prefix=build-fuzz/artifacts/$name/ "$work" "$seeds" >build-fuzz/$name.log 2>&1 || rc=$?
          echo $rc >build-fuzz/$name.status ) &
        smoked+=("$name")
    else
        "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${limits[@]}" \
            -artifact_prefix=build-fuzz/artifacts/$name/ "$work" "$seeds" >build-fuzz/$name.log 2>&1 &
        pids+=($!)
    fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
wait
for name in "${smoked[@]}"; do
    echo "fuzz $name: 5 s"
    if [[ $(cat build-fuzz/$name.status 2>/dev/null) != 0 ]]; then
        echo "fuzz $name FAILED:"; tail -40 build-fuzz/$name.log; status=1
    else
        grep -E '^#[0-9]+.*DONE' build-fuzz/$name.log | tail -1 || true
    fi
done
if [[ $mode != smoke ]]; then
    for log in build-fuzz/*.log; do
        echo "== ${log##*/}"; grep -E 'stat::number_of_executed_units|stat::peak_rss|cov:' "$log" | tail -3
        grep -E 'ERROR|Assertion|deadly' "$log" | head -3 || true
    done
fi
exit $status
