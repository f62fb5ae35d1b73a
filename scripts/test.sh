#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvan and runs every test headless (installing what is missing):
# once in a plain debug build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzzer for a short while.
set -eu
cd "$(dirname "$0")/.."
# The teacher's program's PDF checks: poppler-utils.
teacher="poppler-utils"
# The packaging tests: the desktop's validators, the package tools, a virtual screen.
packaging="desktop-file-utils appstream dpkg-dev file xvfb xdotool x11-utils"
# The journals on a real file server (tests/smb/smb-test.sh): a samba server,
# the FUSE client smbnetfs and fusermount, and ip for the test's own network.
server="samba smbnetfs fuse3 iproute2"
# shellcheck disable=SC2086 # the lists are meant to split into words
scripts/install-deps.sh clang libclang-rt-14-dev clang-format clang-tidy reuse git $teacher $packaging $server

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

for preset in debug asan fuzz; do
    echo "== $preset =="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done
