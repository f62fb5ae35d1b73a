#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The style contract of the sources:
#   check-style.sh format SOURCE_ROOT             every C++ file as .clang-format has it
#   check-style.sh tidy SOURCE_ROOT BUILD_DIR     no clang-tidy finding (.clang-tidy), each file
#                                                 checked again only when it changed (tidy-cached.py)
#   check-style.sh reuse SOURCE_ROOT              every file says its licence (reuse lint)
set -eu
what=$1
root=$2
cd "$root"

sources() { # the C++ files git keeps
    git ls-files '*.cpp' '*.h' | grep -v '^tests/layers-fixture/'
}

case "$what" in
format)
    # shellcheck disable=SC2046 # one word a file name; no name has blanks
    clang-format --dry-run --Werror $(sources)
    echo "format: $(sources | wc -l) files as .clang-format has them"
    ;;
tidy)
    build=$3
    # Only the files the build compiles: the fuzzers' are built by clang
    # alone, Windows's own (*_windows.cpp) by the Windows build alone.
    # shellcheck disable=SC2046 # one word a file name; no name has blanks
    "$root/tests/tidy-cached.py" "$root" "$build" $(sources | grep '\.cpp$' | grep -v '^tests/fuzz/' |
        grep -v '_windows\.cpp$')
    ;;
reuse)
    reuse lint
    ;;
*)
    echo "check-style.sh: format, tidy or reuse" >&2
    exit 2
    ;;
esac
