#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks for the suite, by group:
#   scripts/deps.sh build run    what building the programs and running them need (scripts/start.sh)
#   scripts/deps.sh build package  what scripts/package.sh needs besides
#   scripts/deps.sh              every group: also the tests' tools (scripts/test.sh)
# As root it uses apt-get; otherwise it prints the exact command to run.
set -euo pipefail

declare -A groups
# The compilers, CMake, the Qt and fontconfig development files (with the translation tools: the suite's own
# catalogue of Qt's texts is compiled at build time).
groups[build]="build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libfontconfig-dev
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    qtkeychain-qt6-dev"
# What the programs use when they run: Qt's texts in Slovak and Czech, the desktop's opener for the
# exports, a font, Wayland support.
groups[run]="qt6-translations-l10n xdg-utils fonts-dejavu-core qt6-wayland"
# The Debian packages, lintian, the installation trial on a display of its own, the reproducibility check.
groups[package]="dpkg-dev lintian xvfb xauth openbox xdotool wmctrl imagemagick libglib2.0-bin
    diffoscope-minimal"
# The tests: frameworks, sanitizers and fuzzers, the test builds' linker (lld), validators, the browsers,
# desktops, servers and clients the tests drive; the X extensions the start-up benchmarks watch and type with.
groups[test]="libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev lld
    libical-dev
    chromium fonts-liberation
    desktop-file-utils appstream librsvg2-bin x11-utils
    qt6-base-private-dev
    libsecret-1-0 libsecret-tools gnome-keyring dbus-daemon
    radicale apache2-utils openssl python3-caldav vdirsyncer khal
    weston sway waybar grim dunst libnotify-bin trayer
    python3-pyatspi at-spi2-core poppler-utils python3-numpy
    libxcb-damage0-dev libxcb-xtest0-dev
    reuse reprotest"

chosen=("$@")
((${#chosen[@]})) || chosen=(build run package test)
packages=()
for group in "${chosen[@]}"; do
    [[ -n ${groups[$group]:-} ]] || { echo "deps.sh: no group \"$group\" (build, run, package, test)" >&2; exit 2; }
    read -r -a listed <<<"$(echo ${groups[$group]})"
    packages+=("${listed[@]}")
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
