#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a libFuzzer harness for a bounded time on top of its seed corpus,
# keeping what it finds out of the committed corpus.
#   run-fuzzer.sh HARNESS SEED_CORPUS SECONDS [WORK_CORPUS]
set -eu
harness=$1
seeds=$2
seconds=$3
if [ $# -ge 4 ]; then
    work=$4
    mkdir -p "$work"
    cleanup=""
else
    work=$(mktemp -d)
    cleanup=$work
fi
artifacts=$(mktemp -d)
trap 'rm -rf $cleanup $artifacts' EXIT
status=0
"$harness" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
    "$work" "$seeds" || status=$?
for crash in "$artifacts"/*; do
    [ -e "$crash" ] || continue
    echo "finding: $crash"
    od -A d -t x1z "$crash" | head -20
done
exit $status
