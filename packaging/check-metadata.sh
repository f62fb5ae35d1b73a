#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop entries and the AppStream metadata as the desktop's own tools
# read them, and the metadata naming this version as its newest release:
#   check-metadata.sh VERSION METAINFO DESKTOP_FILE...
set -eu
version=$1
metainfo=$2
shift 2

# A warning or a hint fails the check too: the validator itself passes them.
for desktop in "$@"; do
    findings=$(desktop-file-validate "$desktop" 2>&1) || {
        echo "$findings" >&2
        exit 1
    }
    if [ -n "$findings" ]; then
        echo "$findings" >&2
        exit 1
    fi
    echo "valid: $desktop"
done

appstreamcli validate --no-net --explain "$metainfo"

newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "$metainfo: the newest release is \"$newest\", the program is $version" >&2
    exit 1
fi
echo "newest release: $version"
