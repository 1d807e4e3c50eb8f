#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the suite (build-deb/zorvanik_VERSION_ARCH.deb) and checks it with lintian.
#   scripts/package.sh              build and check
#   scripts/package.sh --try-install  then (as root) install it, start zorvanik from its desktop entry
#                                     under Xvfb, remove it again and check that no file is left behind
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

# The distribution's hardening flags (PIE, RELRO, BIND_NOW, fortified functions, stack protector).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS)
CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS)
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DZORVANIK_TESTS=OFF -DZORVANIK_BENCHMARKS=OFF -DZORVANIK_DEBIAN_PACKAGE=ON \
    "-DCMAKE_C_FLAGS=$CFLAGS $CPPFLAGS" "-DCMAKE_CXX_FLAGS=$CXXFLAGS $CPPFLAGS" \
    "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" "-DCMAKE_SHARED_LINKER_FLAGS=$LDFLAGS" >/dev/null
cmake --build build-deb --parallel "$(nproc)"
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/*.deb)
echo "== package: $deb"
dpkg-deb --field "$deb"

echo "== lintian"
lintian --info --display-info --fail-on error "$deb" && echo "lintian: no errors"

[[ ${1:-} == --try-install ]] || exit 0
if [[ $(id -u) -ne 0 ]]; then
    echo "--try-install installs the package with dpkg and must run as root" >&2
    exit 1
fi
echo "== install"
dpkg -i "$deb"
files=$(dpkg -L zorvanik | while read -r f; do [[ -f $f ]] && echo "$f"; done)
test -x /usr/bin/zorvanik && test -f /usr/share/applications/sk.zorvanik.Zorvanik.desktop

echo "== start zorvanik from its desktop entry"
home=$(mktemp -d)
shot=${SHOT:-build-deb/installed-zorvanik.png}
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    openbox & sleep 1
    gio launch /usr/share/applications/sk.zorvanik.Zorvanik.desktop &
    for i in $(seq 50); do xdotool search --name "Zorvanik" >/dev/null 2>&1 && break; sleep 0.2; done
    xdotool search --name "Zorvanik" >/dev/null || { echo "zorvanik did not show its window" >&2; exit 1; }
    sleep 1; import -window root "'"$shot"'"
    wmctrl -c "Zorvanik" || xdotool search --name "Zorvanik" windowclose
    sleep 1; pkill -x zorvanik || true'
echo "screenshot: $shot"
rm -rf "$home"

echo "== remove"
dpkg --purge zorvanik
left=0
while read -r f; do
    if [[ -e $f ]]; then echo "left behind: $f" >&2; left=1; fi
done <<<"$files"
((left == 0)) && echo "removed: no file of the package is left"
exit $left
