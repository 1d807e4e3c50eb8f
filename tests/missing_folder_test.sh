#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A source or test folder that is missing stops the configure step (its tests are never dropped without
# a word). Configures copies of the tree, each without one folder, and expects the step to fail and to
# name the folder.
# Usage: missing_folder_test.sh path/to/source/tree
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in calendar/sky tests/calendar/sky tests/reminder; do
    tree=$work/tree
    rm -rf "$tree" "$work/build"
    mkdir "$tree"
    # The sources only: no build folders, no version control.
    (cd "$source" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name '.git' -exec cp -r {} "$tree"/ \;)
    rm -rf "${tree:?}/$folder"
    if cmake -S "$tree" -B "$work/build" -G Ninja -DZORVANIK_TESTS=ON >"$work/log" 2>&1; then
        echo "FAIL: the configure step passed without $folder" >&2
        exit 1
    fi
    tr '\n' ' ' <"$work/log" | tr -s ' ' | grep -q "given source \"$(basename "$folder")\" which is not an existing directory" ||
        { echo "FAIL: the error does not name $folder:" >&2; cat "$work/log" >&2; exit 1; }
done
echo "missing folder test: passed"
