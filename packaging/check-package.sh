#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from a build folder, unpacks it and checks its
# control data and its files:
#   check-package.sh BUILD_DIR VERSION WITH_JOURNAL
# WITH_JOURNAL is 1 when the build has the teacher's program, 0 otherwise.
set -eu
build=$1
version=$2
with_journal=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

# Quickly packed: what is checked is the files and the control data.
cpack --config "$build/CPackConfig.cmake" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
arch=$(dpkg --print-architecture)
deb=$work/out/zorvan_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"

# The control data.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zorvan ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no Maintainer or Description"
# Every dependency by name, without its version.
depends=$(field Depends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | sort)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-liberation2 \
    fonts-crosextra-carlito; do
    echo "$depends" | grep -qx "$needed" || fail "Depends lacks $needed: $(field Depends)"
done
# ... and no Qt Charts, nor the OpenGL it brings: the marks chart is painted
# by the teacher's program itself.
for unwanted in libqt6charts6 libqt6opengl6 libqt6openglwidgets6; do
    if echo "$depends" | grep -qx "$unwanted"; then fail "Depends names $unwanted: $(field Depends)"; fi
done
recommends=$(field Recommends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | sort)
for wanted in qt6-translations-l10n qt6-speech-speechd-plugin speech-dispatcher-espeak-ng espeak-ng-data; do
    echo "$recommends" | grep -qx "$wanted" || fail "Recommends lacks $wanted: $(field Recommends)"
done
# ... each a package this machine has: the names are real, not guessed.
for package in $depends; do
    dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not installed here"
done

# The files: the programs and their data, nothing else, owned by root.
icon=org.zorvan.Zorvan
{
    echo ./usr/bin/zorvan
    echo ./usr/share/applications/$icon.desktop
    echo ./usr/share/applications/org.zorvan.ZorvanPractice.desktop
    echo ./usr/share/metainfo/$icon.metainfo.xml
    echo ./usr/share/doc/zorvan/copyright
    echo ./usr/share/doc/zorvan/examples/Zorvan.conf
    for size in 16 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
    done
    echo ./usr/share/icons/hicolor/scalable/apps/$icon.svg
    if [ "$with_journal" = 1 ]; then
        echo ./usr/bin/zorvan-journal
        echo ./usr/share/applications/org.zorvan.ZorvanJournal.desktop
    fi
} | sort >"$work/expected"
dpkg-deb --contents "$deb" >"$work/contents"
grep -v '^d' "$work/contents" | awk '{ print $6 }' | sort >"$work/files"
diff "$work/expected" "$work/files" >&2 || fail "unexpected files in the package (< missing, > extra)"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" >&2 ||
    fail "files not owned by root"
awk '$1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print; bad = 1 }
     $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print; bad = 1 } END { exit bad }' \
    "$work/contents" >&2 || fail "programs not 0755 or data not 0644"

# Unpacked: the program starts, the icons have their sizes, the entries
# name what the package holds.
root=$work/root
dpkg-deb --extract "$deb" "$root"
[ "$("$root/usr/bin/zorvan" --version)" = "Zorvan $version" ] || fail "the packaged zorvan does not start"
for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    # The PNG header: the signature, then the width and height as 32-bit numbers.
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    [ "$(od -An -j16 -N8 -tu1 "$png" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" = "$size $size" ] ||
        fail "$png is not $size x $size"
done
for desktop in "$root"/usr/share/applications/*.desktop; do
    grep -qx "Icon=$icon" "$desktop" || fail "$(basename "$desktop") does not name the icon $icon"
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$program" ] || fail "$(basename "$desktop") runs $program, which the package lacks"
done
appstreamcli validate-tree --no-net "$root" >&2 || fail "the installed metadata does not hold together"
echo "check-package: $(basename "$deb"), $(wc -l <"$work/files") files, Depends: $(field Depends)"
