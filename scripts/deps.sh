#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build, test and look at the suite.
# As root it uses apt-get; otherwise it prints the exact command to run.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl1-mesa-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    libical-dev
    xvfb xauth openbox imagemagick xdotool chromium
    fonts-dejavu-core fonts-liberation
    desktop-file-utils appstream dpkg-dev lintian libglib2.0-bin wmctrl librsvg2-bin x11-utils
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-wayland qt6-base-private-dev
    qtkeychain-qt6-dev libsecret-1-0 libsecret-tools gnome-keyring dbus-daemon
    radicale apache2-utils openssl python3-caldav vdirsyncer khal
    weston sway waybar grim dunst libnotify-bin trayer
    python3-pyatspi at-spi2-core poppler-utils python3-numpy xdg-utils
    reuse reprotest diffoscope-minimal
)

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
