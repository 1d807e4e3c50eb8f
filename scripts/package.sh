#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of the suite and checks them with lintian (--pedantic; an error, a warning
# or a pedantic remark fails):
#   build-deb/zorvanik_VERSION_ARCH.deb          the programs, libraries and data
#   build-deb/zorvanik-dbgsym_VERSION_ARCH.deb   their debug symbols, as Debian makes them
#
#   scripts/package.sh                  build and check
#   scripts/package.sh --try-install    then (as root) install it, start zorvanik from its desktop entry
#                                       on a display of its own, remove it again and check that no file is
#                                       left behind. It refuses to run where zorvanik is installed already,
#                                       and it ends only the processes it started.
#   BUILD_DIR=folder scripts/package.sh builds in that folder instead of build-deb.
#
# The build is reproducible: the same sources give the same bytes in any folder and at any time. The
# time of every file and of the archives is the changelog's date (SOURCE_DATE_EPOCH), no build path
# gets into a binary (-ffile-prefix-map), the archives list their files in one order and with one owner.
# scripts/reproducible.sh builds twice in different folders and compares the packages.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
src=$PWD
scripts/deps.sh build package

build=$(realpath -m "${BUILD_DIR:-build-deb}")
changelog=data/doc/changelog.Debian.in
version=$(sed -n '1s/^zorvanik (\([^)]*\)).*/\1/p' "$changelog")
[[ -n $version ]] || { echo "no version in $changelog" >&2; exit 1; }
# The time of the release: the changelog's first entry.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -1)" +%s)}
export SOURCE_DATE_EPOCH
# The resource compiler stamps each file it embeds with a time: the same one.
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
export LC_ALL=C.UTF-8 TZ=UTC
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# The distribution's hardening flags (PIE, RELRO, BIND_NOW, fortified functions, stack protector) and
# its reproducibility flags; the build folder is mapped as well when it lies outside the sources.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=+all"
map="-ffile-prefix-map=$src=."
[[ $build == "$src"/* ]] || map="$map -ffile-prefix-map=$build=build"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $map"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $map"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
# No precompiled headers: GCC's depend on the folder they are made in, and the objects compiled with
# them then differ in their debug information (reminder/notifier.cpp's location lists differed between
# two folders, and with them the build IDs of reminder and libzorvanik_windows.so).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DZORVANIK_TESTS=OFF -DZORVANIK_BENCHMARKS=OFF -DZORVANIK_DEBIAN_PACKAGE=ON -DZORVANIK_PRECOMPILED_HEADERS=OFF \
    "-DCMAKE_C_FLAGS=$CFLAGS $CPPFLAGS" "-DCMAKE_CXX_FLAGS=$CXXFLAGS $CPPFLAGS" \
    "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" "-DCMAKE_SHARED_LINKER_FLAGS=$LDFLAGS" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

stage=$build/stage
debug=$build/stage-dbgsym
rm -rf "$stage" "$debug" "$build"/*.deb
DESTDIR=$stage cmake --install "$build" >/dev/null

# Debug symbols into the -dbgsym package by build ID; the programs and libraries stripped as dh_strip
# strips them (.comment and .note too).
build_ids=()
while IFS= read -r -d '' file; do
    [[ $(head -c 4 "$file" | od -An -c | tr -d ' ') == 177ELF ]] || continue
    id=$(readelf -n "$file" | sed -n 's/^ *Build ID: //p')
    [[ -n $id ]] || { echo "$file has no build ID" >&2; exit 1; }
    mkdir -p "$debug/usr/lib/debug/.build-id/${id:0:2}"
    objcopy --only-keep-debug --compress-debug-sections "$file" "$debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    if [[ $file == *.so* ]]; then
        strip --remove-section=.comment --remove-section=.note --strip-unneeded "$file"
    else
        strip --remove-section=.comment --remove-section=.note "$file"
    fi
    build_ids+=("$id")
done < <(find "$stage/usr/bin" "$stage/usr/lib" -type f -print0 | LC_ALL=C sort -z)
mkdir -p "$debug/usr/share/doc"
ln -s zorvanik "$debug/usr/share/doc/zorvanik-dbgsym"

# One tree as a package: modes as Debian's, the control file filled in, the checksums, every time the
# release's, then the archive.
make_package() {
    local root=$1 template=$2 depends=${3:-} out
    mkdir -p "$root/DEBIAN"
    # As dpkg-gencontrol counts: each file in KiB rounded up, each folder and link 1.
    local size
    size=$(find "$root" -path "$root/DEBIAN" -prune -o \( -type f -printf '%s\n' \) -o \( ! -type f -printf '1024\n' \) \
        | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
    sed -e "s/%VERSION%/$version/g" -e "s/%ARCH%/$arch/g" -e "s/%INSTALLED_SIZE%/$size/" \
        -e "s/%DEPENDS%/$depends/" -e "s/%BUILD_IDS%/${build_ids[*]}/" "$template" >"$root/DEBIAN/control"
    (cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 md5sum) \
        >"$root/DEBIAN/md5sums"
    find "$root" -type d -exec chmod 0755 {} +
    find "$root" -type f -exec chmod 0644 {} +
    if [[ -d $root/usr/bin ]]; then chmod 0755 "$root"/usr/bin/*; fi
    find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
    out="$build/$(sed -n 's/^Package: //p' "$root/DEBIAN/control")_${version}_${arch}.deb"
    dpkg-deb --root-owner-group -Zxz --build "$root" "$out" >/dev/null
    echo "$out"
}

# The dependencies from the binaries; the suite's own libraries are found in their private folder.
work=$build/shlibdeps
rm -rf "$work" && mkdir -p "$work/debian"
printf 'Source: zorvanik\n\nPackage: zorvanik\nArchitecture: any\n' >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "-l$stage/usr/lib/$multiarch/zorvanik" \
    "$stage"/usr/bin/* "$stage/usr/lib/$multiarch/zorvanik"/*.so 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[[ -n $depends ]] || { echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }

deb=$(make_package "$stage" "$build/data/debian/control.in" "$depends")
dbgsym=$(make_package "$debug" "$build/data/debian/control-dbgsym.in")
echo "== packages: $deb $dbgsym"
dpkg-deb --field "$deb"

echo "== lintian"
lintian --pedantic --display-info --fail-on error,warning,pedantic "$deb" "$dbgsym" \
    && echo "lintian: no error, warning or pedantic remark"

[[ ${1:-} == --try-install ]] || exit 0
if [[ $(id -u) -ne 0 ]]; then
    echo "--try-install installs the package with dpkg and must run as root" >&2
    exit 1
fi
if status=$(dpkg-query -W -f='${Status} ${Version}' zorvanik 2>/dev/null) && [[ $status != *not-installed* ]]; then
    echo "zorvanik is on this machine already ($status): --try-install leaves it as it is and stops." >&2
    echo "Remove it first (apt remove zorvanik) or try the package on another machine." >&2
    exit 1
fi
echo "== install"
dpkg -i "$deb"
files=$(dpkg -L zorvanik | while read -r f; do [[ -f $f ]] && echo "$f"; done)
test -x /usr/bin/zorvanik && test -f /usr/share/applications/sk.zorvanik.Zorvanik.desktop

echo "== start zorvanik from its desktop entry, on a display of its own"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT # also when the start fails
shot=${SHOT:-$build/installed-zorvanik.png}
# Everything below runs on the private display xvfb-run makes; the program's process is the one that
# owns the window there (its _NET_WM_PID), and only it and the window manager started here are ended.
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data SHOT=$shot \
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    openbox & wm=$!
    trap "kill $wm 2>/dev/null; wait $wm 2>/dev/null" EXIT
    for i in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    gio launch /usr/share/applications/sk.zorvanik.Zorvanik.desktop &
    # The main window is the one of that name that carries its process id (_NET_WM_PID).
    window= pid=
    for i in $(seq 300); do
        for w in $(xdotool search --onlyvisible --name "^Zorvanik" 2>/dev/null); do
            if p=$(xdotool getwindowpid "$w" 2>/dev/null) && [[ -n $p ]]; then window=$w pid=$p; break; fi
        done
        [[ -n $pid ]] && break; sleep 0.2
    done
    [[ -n $pid ]] || { echo "zorvanik did not show its window" >&2; exit 1; }
    sleep 1; import -window root "$SHOT"
    wmctrl -i -c "$window"
    for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then echo "zorvanik did not end when its window closed" >&2; kill "$pid"; exit 1; fi'
echo "screenshot: $shot"

echo "== remove"
dpkg --purge zorvanik
left=0
while read -r f; do
    if [[ -e $f ]]; then echo "left behind: $f" >&2; left=1; fi
done <<<"$files"
((left == 0)) && echo "removed: no file of the package is left"
exit $left
