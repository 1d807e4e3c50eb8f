#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""No source file of the repository is longer than 600 lines: a longer one is split by meaning (a unit
per concern, a test file per behaviour group), not cut. Every C and C++ file git tracks counts, tests
included; build folders are not tracked.
Usage: file_lengths_test.py path/to/source/tree"""
import os
import subprocess
import sys

LIMIT = 600


def lines(text):
    """Lines as an editor numbers them: a last line without its line break counts, an empty file has none."""
    return len(text.splitlines())


def main():
    # The counting itself, at the limit's edge.
    assert lines("x\n" * LIMIT) == LIMIT and lines("x\n" * LIMIT + "x") == LIMIT + 1 and lines("") == 0
    root = sys.argv[1]
    files = subprocess.run(["git", "-C", root, "ls-files", "*.c", "*.cpp", "*.h"], capture_output=True,
                           text=True, check=True).stdout.split()
    if not files:
        print(f"no tracked source files under {root}")
        return 1
    faults = []
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as handle:
            count = lines(handle.read())
        if count > LIMIT:
            faults.append(f"{f}: {count} lines (at most {LIMIT}; split it by meaning)")
    for fault in sorted(faults):
        print(fault)
    print(f"{len(files)} files, {len(faults)} over {LIMIT} lines")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
