#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvan and runs every test headless (installing what is missing),
# in stages, and stops at the first that fails:
#   tests  every test in one build under AddressSanitizer and
#          UndefinedBehaviorSanitizer (build/asan): the suites, the format,
#          licence, layer and translation checks, the packaging checks and the
#          test on a real file server
#   fuzz   the fuzzers alone (build/fuzz, clang): each replays its corpus
#          and fuzzes a few seconds
#   tidy   clang-tidy over every source, each file checked again only when
#          it changed since it last passed (the cache is ~/.cache/zorvan/tidy);
#          the slowest stage on a new machine, so a step of its own; named
#          together with tests, it runs beside them at the lowest priority
#          and is reported last
#
#   scripts/test.sh                 tests and fuzz
#   scripts/test.sh tidy            tidy alone
#   scripts/test.sh tests tidy      the stages named, in that order
# The compiler's cache is ccache's, under ~/.cache/ccache: any clone of the
# project shares it and the tidy cache.
set -eu
cd "$(dirname "$0")/.."
stages=${*:-tests fuzz}
for stage in $stages; do
    case "$stage" in
    tests | fuzz | tidy) ;;
    *)
        echo "test.sh: the stages are tests, fuzz and tidy" >&2
        exit 2
        ;;
    esac
done

# The teacher's program's PDF checks: poppler-utils.
teacher="poppler-utils"
# The packaging tests: the desktop's validators, the package tools, a virtual screen.
packaging="desktop-file-utils appstream dpkg-dev file xvfb xdotool x11-utils"
# The journals on a real file server (tests/smb/smb-test.sh): a samba server,
# the FUSE client smbnetfs and fusermount, and ip for the test's own network.
server="samba smbnetfs fuse3 iproute2"
# The fuzzers (clang and its runtime) and the style checks.
style="clang libclang-rt-14-dev clang-format clang-tidy reuse git python3"
# shellcheck disable=SC2086 # the lists are meant to split into words
scripts/install-deps.sh $style $teacher $packaging $server

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
started=$(date +%s)
took() {
    echo "== $1: $(($(date +%s) - started)) s since the start =="
}

build_tests() {
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j"$jobs"
}

# Tidy, the slowest stage, runs beside the others once the build is done,
# at the lowest priority: it takes the time the tests spend waiting.
tidy_log=""
tidy_pid=""
start_tidy() {
    tidy_log=$(mktemp)
    # In a process group of its own, so that a stage that fails ends it too.
    setsid nice -n 19 ctest --preset asan --label-regex tidy >"$tidy_log" 2>&1 &
    tidy_pid=$!
    trap 'kill -- -"$tidy_pid" 2>/dev/null; rm -f "$tidy_log"' EXIT
}
finish_tidy() {
    echo "== tidy =="
    status=0
    wait "$tidy_pid" || status=$?
    trap - EXIT
    cat "$tidy_log"
    rm -f "$tidy_log"
    took tidy
    return $status
}

for stage in $stages; do
    case "$stage" in
    tests)
        echo "== tests =="
        build_tests
        case " $stages " in *" tidy "*) start_tidy ;; esac
        ctest --preset asan -j"$jobs" --label-exclude tidy
        took tests
        ;;
    fuzz)
        echo "== fuzz =="
        cmake --preset fuzz >/dev/null
        cmake --build --preset fuzz -j"$jobs"
        ctest --preset fuzz -j"$jobs"
        took fuzz
        ;;
    tidy)
        if [ -z "$tidy_pid" ]; then
            build_tests
            start_tidy
        fi
        finish_tidy
        ;;
    esac
done
