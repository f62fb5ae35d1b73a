#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvan for 64-bit Windows on Debian 12 (installing what is
# missing): Qt cross-built from Debian's sources once a machine
# (scripts/windows-qt.sh), then both programs with the `windows` preset, and
# from them, in build/windows/:
#   zorvan-setup-VERSION.exe       the installer (packaging/windows/zorvan.nsi)
#   zorvan-VERSION-windows.zip     the same folder to unpack and run as it is
#
#   scripts/windows.sh          the installer and the zip
#   scripts/windows.sh test     and then the Windows tests under wine: the
#                               layers' suites, and the installer, the pupils'
#                               program and the teacher's on a virtual screen
#                               (packaging/windows/wine-test.sh)
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
"" | test) ;;
*)
    echo "windows.sh: say nothing, or test" >&2
    exit 2
    ;;
esac

# The cross-compiler, Debian's source tools (for Qt's sources), the
# installer's maker, Qt's Russian texts to ship, and for the tests wine, a
# virtual screen and what drives and photographs it.
scripts/install-deps.sh g++-mingw-w64-x86-64-posix dpkg-dev nsis qt6-translations-l10n \
    wine wine64 xvfb xdotool x11-utils imagemagick poppler-utils
jobs=$(nproc)
started=$(date +%s)
took() {
    echo "== $1: $(($(date +%s) - started)) s since the start =="
}

ZORVAN_QT_WINDOWS=$(scripts/windows-qt.sh)
export ZORVAN_QT_WINDOWS
took "Qt for Windows"

# The build machine's own zorvan-rasterize draws the pictures and the icon.
cmake --preset host >/dev/null
cmake --build --preset host -j"$jobs"
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"
took "the Windows build"

build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
image=$build/image
rm -rf "$image"
cmake --install "$build" --prefix "$image" --component zorvan >/dev/null
zip=$build/zorvan-$version-windows.zip
rm -f "$zip"
(cd "$image" && cmake -E tar cf "../zorvan-$version-windows.zip" --format=zip .)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$(pwd)/$image" \
    -DICON="$(pwd)/$build/packaging/windows/zorvan.ico" \
    -DOUTPUT="$(pwd)/$build/zorvan-setup-$version.exe" packaging/windows/zorvan.nsi
echo "Made $build/zorvan-setup-$version.exe and $zip"
took "the installer and the zip"

[ "${1:-}" = test ] || exit 0

echo "== the layers' suites under wine =="
# The suites' wine prefix, made before two of them could make it at once.
WINEPREFIX=$(pwd)/$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init
WINEPREFIX=$(pwd)/$build/wineprefix wineserver -w
ctest --preset windows -j"$jobs"
took "the suites under wine"

# The Linux programs the Windows ones are compared with: the test build's.
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs" --target zorvan-journal rewrite_journal
echo "== installed under wine, on a virtual screen =="
packaging/windows/wine-test.sh "$build/zorvan-setup-$version.exe" build/asan
took "the Windows stage"
