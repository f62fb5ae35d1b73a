#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Zorvan from a release build of the programs
# alone (installing what is missing), into build/package/:
#   scripts/package.sh
#   sudo apt install ./build/package/zorvan_<version>_<architecture>.deb
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file
cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)"
cpack --preset package
