#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, if any is
# missing: with apt-get as root, through sudo otherwise.
set -eu

# Every build of the programs: the compiler, Qt, Qt's translation tools
# (lupdate and lrelease, and their CMake commands) and the fonts.
packages="g++ cmake ninja-build ccache qt6-base-dev qt6-svg-dev"
packages="$packages qt6-l10n-tools qt6-tools-dev"
# Qt TextToSpeech, whose CMake package and headers need QtQmlIntegration from
# qt6-declarative-dev, which Debian's qt6-speech-dev does not depend on.
packages="$packages qt6-speech-dev qt6-declarative-dev"
packages="$packages fonts-liberation2 fonts-crosextra-carlito $*"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -q
# shellcheck disable=SC2086 # the list is meant to split into words
$as_root apt-get install -y -q --no-install-recommends $missing
