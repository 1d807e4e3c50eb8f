#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every include names its file from the repository root, and no include runs back up: a folder includes
only its own files and those of lower floors, never a neighbour on its own floor nor anything above.
The floors are those of docs/ARCHITECTURE.md. Tests, benchmarks and fuzz targets may include anything.
Usage: include_floors_test.py path/to/source/tree"""
import os
import re
import subprocess
import sys

FLOORS = {
    "platform": 1,
    "rules": 2, "zodiac": 2, "namedays": 2, "desktop": 2, "tools": 2,
    # The calendar program: what several features share, then the shared window parts, then the
    # features, then the program that wires them together.
    "calendar/model": 3, "calendar/settings": 3, "calendar/documents": 3,
    "calendar/dialogs": 4,
    "calendar": 5,
    "calendar/app": 6,
    "reminder/alerts": 3,
    "reminder": 6,
    "greeter": 6,
}
EXEMPT = ("tests/", "bench/", "fuzz/")
# Headers the build writes (embedded documents) and moc output.
GENERATED = re.compile(r"^[a-z_]+_documents\.h$|\.moc$|^moc_")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """The folder a file counts as: the longest FLOORS key that holds it, one level deeper for a
    feature folder of the calendar (each feature is its own neighbour)."""
    parts = path.split("/")
    best = None
    for key in FLOORS:
        k = key.split("/")
        if parts[: len(k)] == k and (best is None or len(k) > len(best.split("/"))):
            best = key
    if best == "calendar" and len(parts) > 2:
        return "calendar/" + parts[1], FLOORS["calendar"]
    return best, FLOORS.get(best)


def main():
    root = sys.argv[1]
    files = subprocess.run(["git", "-C", root, "ls-files", "*.c", "*.cpp", "*.h"], capture_output=True,
                           text=True, check=True).stdout.split()
    faults = []
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8") as handle:
            text = handle.read()
        here, here_floor = folder_of(f)
        for name in INCLUDE.findall(text):
            if GENERATED.search(name):
                continue
            if not os.path.isfile(os.path.join(root, name)):
                faults.append(f"{f}: \"{name}\" is not a path from the repository root")
                continue
            if f.startswith(EXEMPT) or here is None:
                continue
            there, there_floor = folder_of(name)
            if there is None or there == here or f.startswith(there + "/") and there_floor < here_floor:
                continue
            if there_floor is None or there_floor >= here_floor:
                faults.append(f"{f} ({here}, floor {here_floor}) includes {name} ({there}, floor {there_floor})")
    for fault in faults:
        print(fault)
    print(f"{len(files)} files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
