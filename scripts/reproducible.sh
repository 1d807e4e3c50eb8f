#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian packages are reproducible: copies the sources twice, into folders of different
# names and with different file times, builds the packages in each copy (scripts/package.sh, a few
# minutes each) and compares them byte for byte. On a difference diffoscope says where it lies.
#   scripts/reproducible.sh [WORK]    WORK: the folder for the two copies (default: a new temporary one)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build package
work=${1:-$(mktemp -d)}
mkdir -p "$work"
copies=("$work/first/zorvanik" "$work/second-folder/src")
for copy in "${copies[@]}"; do
    rm -rf "$copy" && mkdir -p "$copy"
    git ls-files --cached --others --exclude-standard -z \
        | while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done \
        | xargs -0 cp --parents -t "$copy"
done
# Other file times in the second copy (older ones: build tools take files from the future for unfinished
# work): only the changelog's date may reach the packages.
find "${copies[1]}" -exec touch --no-dereference --date="2021-06-15 08:30" {} +
for copy in "${copies[@]}"; do
    echo "== building in $copy"
    (cd "$copy" && umask 0077 && scripts/package.sh >"$copy/../package.log" 2>&1) \
        || { tail -30 "$copy/../package.log" >&2; exit 1; }
done
status=0
for deb in "${copies[0]}"/build-deb/*.deb; do
    other=${copies[1]}/build-deb/$(basename "$deb")
    if cmp -s "$deb" "$other"; then
        echo "identical: $(basename "$deb") ($(sha256sum "$deb" | cut -c1-16)...)"
    else
        echo "DIFFERENT: $(basename "$deb")" >&2
        diffoscope "$deb" "$other" >&2 || true
        status=1
    fi
done
((status == 0)) && rm -rf "$work"
exit $status
