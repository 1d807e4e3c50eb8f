#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the suite with its tests and runs every test: first a normal build, then the same tests built
# with AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of every fuzz target, then the
# Debian packages with lintian.
# ZORVANIK_QUICK=1 runs the normal build only (for a quick look while developing).
#
# The test builds are builds from scratch on machines of two cores: each target's files compile in
# batches (ZORVANIK_UNITY_BUILD), with line tables only for debugging (-g1: the sanitizers' and a
# debugger's backtraces keep their files and lines), linked by lld; the package keeps its full debug
# symbols and the system's linker.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
lld=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
     -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)

# build FOLDER: builds a configured folder. A target whose batch fails to compile (two of its files
# define the same name in an anonymous namespace, say) is then compiled file by file, and the build
# goes on; the message names it, so that the clashing file can get SKIP_UNITY_BUILD_INCLUSION.
build() {
    local dir=$1 failed
    if cmake --build "$dir" --parallel "$jobs" -- -k 0 2>&1 | tee "$dir/build.log"; then
        return 0
    fi
    failed=$(sed -n 's|^FAILED: .*CMakeFiles/\([^/]*\)\.dir/Unity/.*|\1|p' "$dir/build.log" | sort -u | paste -sd';')
    [[ -n $failed ]] || return 1
    echo "== $dir: the batches of ${failed//;/, } did not compile: those are compiled file by file" \
         "(a file whose names clash with another's of its target wants SKIP_UNITY_BUILD_INCLUSION)"
    cmake -S . -B "$dir" "-DZORVANIK_UNITY_BUILD_EXCEPT=$failed" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

echo "== tests"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANIK_TESTS=ON \
    -DZORVANIK_UNITY_BUILD=ON -DZORVANIK_UNITY_BUILD_EXCEPT= -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${lld[@]}" >/dev/null
build build-test
ctest --test-dir build-test --output-on-failure --parallel "$jobs" --timeout 300 | tee build-test/ctest.log

# "N tests failed out of M" of each CTest run, added up into one closing line.
summary() {
    local passed=0 failed=0 line total bad
    for log in "$@"; do
        line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
        bad=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
        total=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    done
    echo "summary: $passed passed, $failed failed"
}

if [[ ${ZORVANIK_QUICK:-0} == 1 ]]; then
    summary build-test/ctest.log
    exit 0
fi

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVANIK_TESTS=ON -DZORVANIK_BENCHMARKS=OFF \
    -DZORVANIK_SANITIZE=ON -DZORVANIK_UNITY_BUILD=ON -DZORVANIK_UNITY_BUILD_EXCEPT= \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" "${lld[@]}" >/dev/null
build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600 | tee build-asan/ctest.log

echo "== fuzz smoke runs"
scripts/fuzz.sh smoke

# The Debian packages as a distribution would take them: lintian --pedantic over both (the desktop
# entries, the AppStream metadata and the licence of every file are checked by the tests above).
echo "== Debian packages and lintian"
scripts/package.sh
summary build-test/ctest.log build-asan/ctest.log
