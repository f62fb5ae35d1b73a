#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvan and runs every test headless (installing what is missing):
# once in a plain debug build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzzer for a short while.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh qt6-charts-dev libqt6opengl6-dev poppler-utils clang libclang-rt-14-dev clang-format clang-tidy reuse git

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

for preset in debug asan fuzz; do
    echo "== $preset =="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done
