#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (installing what is missing) and runs each for as long
# as asked, keeping what they find in build/fuzz-corpus/:
#   scripts/fuzz.sh               ten minutes each
#   scripts/fuzz.sh 3600          an hour each
#   scripts/fuzz.sh --runs 10000000   ten million inputs each
# A finding is printed and stops the run; add its input to tests/fuzz/<harness>/.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-14-dev

limit="-max_total_time=600"
if [ $# -ge 2 ] && [ "$1" = "--runs" ]; then
    limit="-runs=$2"
elif [ $# -ge 1 ]; then
    limit="-max_total_time=$1"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
for harness in answer pupillist journal answerlog; do
    echo "== $harness =="
    corpus=build/fuzz-corpus/$harness
    mkdir -p "$corpus" build/fuzz-artifacts
    build/fuzz/tests/fuzz/fuzz_$harness "$limit" -print_final_stats=1 \
        -artifact_prefix=build/fuzz-artifacts/ "$corpus" "tests/fuzz/$harness"
done
