#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the two application icons from their SVG sources (data/icons/*.svg) into
# data/icons/NxN/. Run it after changing an SVG and commit the PNGs with it; the build only copies them.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
command -v rsvg-convert >/dev/null || { echo "icons.sh: rsvg-convert is missing (package librsvg2-bin)" >&2; exit 1; }
for svg in *.svg; do
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "${size}x${size}"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/${svg%.svg}.png"
    done
done
