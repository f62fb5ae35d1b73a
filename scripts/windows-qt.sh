#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt for 64-bit Windows from Debian's own source package of the
# Qt that the Linux build uses, with Debian's Qt as the host tools (moc, rcc,
# lrelease), and prints the folder it is installed in.
#
# Only what the programs and their tests use is built: Qt Core, Gui,
# Widgets, Print Support, Concurrent and Test, the Windows platform plugin,
# its style and printer support. The result is kept outside the clone, in
# ~/.cache/zorvan/qt-windows (or $ZORVAN_QT_WINDOWS_CACHE), under a name
# made of the sources' version and this script's and the toolchain's
# contents: a machine builds it once, and again only when one of them
# changes. Its objects also go through ccache.
set -eu
cd "$(dirname "$0")/.."
project=$(pwd)

cache=${ZORVAN_QT_WINDOWS_CACHE:-$HOME/.cache/zorvan/qt-windows}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$(cat scripts/windows-qt.sh packaging/windows/mingw-toolchain.cmake | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-$key
if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi

# The sources: Debian's source package of the version installed, fetched
# through a deb-src line, which is added for bookworm if apt has none.
work=$cache/work-$version-$key
rm -rf "$work"
mkdir -p "$work/source"
cd "$work/source"
if ! apt-get source --download-only "qt6-base=$version" >"$work/source.log" 2>&1; then
    echo "Adding a deb-src line for Debian's sources (/etc/apt/sources.list.d/zorvan-deb-src.sources)" >&2
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
        "Suites: bookworm bookworm-updates" "Components: main" \
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        $as_root tee /etc/apt/sources.list.d/zorvan-deb-src.sources >/dev/null
    $as_root apt-get update -q >/dev/null
    apt-get source --download-only "qt6-base=$version" >"$work/source.log" 2>&1 || {
        cat "$work/source.log" >&2
        exit 1
    }
fi
# Unpacked with Debian's patches applied (its security fixes among them).
dpkg-source --no-check -x qt6-base_*.dsc qtbase >>"$work/source.log" 2>&1
# Debian's sources leave out the Wintab header, which is not free: the
# Windows platform plugin is built without Wintab tablets (pens still work
# through Windows Ink, the plugin's pointer messages).
windows=qtbase/src/plugins/platforms/windows
sed -i 's/QT_CONFIG(tabletevent)/0/' "$windows/qwindowscontext.cpp"
sed -i '/#  include "qwindowstabletsupport.h"/d' "$windows/qwindowspointerhandler.cpp"
sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE/' "$windows/CMakeLists.txt"
# The Direct2D platform plugin, which builds the same sources again, is not
# used: it is left out.
sed -i 's/^if(QT_FEATURE_direct2d1_1 AND QT_FEATURE_directwrite)$/if(FALSE)/' \
    qtbase/src/plugins/platforms/CMakeLists.txt

# The toolchain is copied beside the result, since Qt's own toolchain file,
# which the programs' build goes through, names it.
mkdir -p "$prefix"
cp "$project/packaging/windows/mingw-toolchain.cmake" "$prefix/mingw-toolchain.cmake"

mkdir -p "$work/build"
cd "$work/build"
echo "Configuring Qt $version for Windows (the log is $work/configure.log)" >&2
../source/qtbase/configure -prefix "$prefix" -release -shared \
    -nomake tests -nomake examples -xplatform win32-g++ \
    -qt-host-path /usr -no-opengl -no-dbus -no-icu -no-zstd \
    -no-feature-sql -no-feature-network -no-feature-xml \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
    -- -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    >"$work/configure.log" 2>&1 || {
    tail -40 "$work/configure.log" >&2
    exit 1
}
echo "Building Qt for Windows (the log is $work/build.log)" >&2
started=$(date +%s)
# Paths below the work folder, whose name changes with the key, are
# hashed as relative ones, so that a new key finds the objects it shares.
CCACHE_BASEDIR=$work CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
    cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
    tail -40 "$work/build.log" >&2
    exit 1
}
cmake --install . >"$work/install.log" 2>&1
echo "Qt for Windows built in $(($(date +%s) - started)) s" >&2
touch "$prefix/.built"
rm -rf "$work"
echo "$prefix"
