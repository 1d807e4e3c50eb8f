#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every source, script and build file of the repository that lacks one the suite's SPDX header,
in the comment form of its kind; files whose bytes are data (documents, pictures, fixtures, corpora) are
covered by .reuse/dep5 instead and left alone. Running it again changes nothing.

    scripts/spdx-headers.py           add the missing headers to the files git knows
    scripts/spdx-headers.py --check   only list the files that lack one; status 1 when any does
"""
import os
import subprocess
import sys

# REUSE-IgnoreStart
COPYRIGHT = "SPDX-FileCopyrightText: 2026 The Zorvanik developers"
LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
# The AppStream metadata is CC0-1.0, as its metadata_license says.
OTHER_LICENCES = {"data/metainfo/": "SPDX-License-Identifier: CC0-1.0"}
# REUSE-IgnoreEnd

# The comment form of each kind of file: a line prefix, or an opening and a closing.
LINE = {"//": (".cpp", ".cc", ".c", ".h", ".hpp"),
        "#": (".cmake", ".sh", ".py", ".desktop", ".toml", ".supp", ".yml", ".yaml", ".conf", ".cfg"),
        '.\\"': (".1", ".1.in")}
BLOCK = {("<!--", "-->"): (".qrc", ".ts", ".xml", ".xml.in"),
         ("/*", "*/"): (".css", ".map")}
HASH_NAMES = ("CMakeLists.txt", ".gitignore", ".gitattributes", ".clang-format", "lintian-overrides")
# Data: its bytes are the content (embedded documents, pictures, test fixtures, fuzz corpora), so
# .reuse/dep5 holds its licence.
DATA_FOLDERS = ("fuzz/corpus/", "tests/calendar/core/fixtures/", "tests/calendar/notes/fixtures/",
                "tests/reminder/fixtures/", "tests/calendar/tools/golden/", "tests/platform/golden/",
                "tests/calendar/exports/golden/",
                "calendar/docs/sk/", "calendar/docs/cz/", "calendar/docs/help/", "calendar/documents/sk/",
                "calendar/documents/cz/", "calendar/documents/help/", "rules/documents/",
                "data/icons/", "data/screenshots/", "data/doc/")
SKIPPED = ("LICENSE", "REUSE.toml")


def comment_style(path):
    name = os.path.basename(path)
    if path.startswith(DATA_FOLDERS) or path.startswith("LICENSES/") or name in SKIPPED:
        return None
    if name in HASH_NAMES:
        return ("#", "")
    for prefix, endings in LINE.items():
        if name.endswith(endings):
            return (prefix, "")
    for (opening, closing), endings in BLOCK.items():
        if name.endswith(endings):
            return (opening, closing)
    try:
        with open(path, "rb") as f:
            if f.read(2) == b"#!":
                return ("#", "")
    except OSError:
        pass
    return None


def has_header(text):
    head = "\n".join(text.splitlines()[:15])
    return "SPDX-License-Identifier:" in head and "SPDX-FileCopyrightText:" in head


def with_header(path, text, style):
    opening, closing = style
    licence = next((l for folder, l in OTHER_LICENCES.items() if path.startswith(folder)), LICENCE)
    if closing:
        header = f"{opening} {COPYRIGHT} {closing}\n{opening} {licence} {closing}\n"
    else:
        header = f"{opening} {COPYRIGHT}\n{opening} {licence}\n"
    lines = text.splitlines(keepends=True)
    # The header goes after what must stay first: a #! line, an XML declaration and its DOCTYPE.
    at = 0
    while at < len(lines) and (lines[at].startswith("#!") or lines[at].startswith("<?xml")
                               or lines[at].startswith("<!DOCTYPE")):
        at += 1
    if at and not lines[at - 1].endswith("\n"):
        lines[at - 1] += "\n"
    return "".join(lines[:at]) + header + "".join(lines[at:])


def main():
    check = "--check" in sys.argv[1:]
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
                            capture_output=True)
    if listed.returncode == 0:
        files = listed.stdout.decode().split("\0")
    else:
        # A tree without git (an unpacked release): every file but the build folders'.
        files = []
        for folder, subfolders, names in os.walk("."):
            subfolders[:] = [d for d in subfolders if not (folder == "." and (d.startswith("build") or d == ".git"))]
            files += [os.path.relpath(os.path.join(folder, n)) for n in names]
    lacking = []
    for path in sorted(f for f in files if f and os.path.isfile(f) and not os.path.islink(f)):
        style = comment_style(path)
        if style is None:
            continue
        with open(path, "rb") as f:
            raw = f.read()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError:
            continue
        if has_header(text):
            continue
        lacking.append(path)
        if not check:
            mode = os.stat(path).st_mode
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(with_header(path, text, style))
            os.chmod(path, mode)
    for path in lacking:
        print(("lacks a header: " if check else "header added: ") + path)
    return 1 if check and lacking else 0


if __name__ == "__main__":
    sys.exit(main())
