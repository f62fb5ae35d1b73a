#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a translation lacks a text the sources mark for translation,
# leaves one unfinished, or still holds one the sources no longer have.
#   check-translations.sh LUPDATE SOURCE_ROOT FOLDER...
# lupdate brings a copy of each translations/*.ts up to date with the
# sources; what it then calls unfinished, vanished or obsolete is named.
set -eu
lupdate=$1
root=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    (cd "$root" && "$lupdate" -silent -locations none -I . -extensions cpp,h "$@" -ts "$copy") >/dev/null
    # Each message's source (its first line) and the kind of a translation
    # that is not finished.
    bad=$(awk '
        /<name>/ { context = $0; sub(/.*<name>/, "", context); sub(/<\/name>.*/, "", context) }
        /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation/ && /type="(unfinished|vanished|obsolete)"/ {
            kind = $0; sub(/.*type="/, "", kind); sub(/".*/, "", kind)
            printf "  %s: %s: %s\n", kind, context, source
        }' "$copy")
    if [ -n "$bad" ]; then
        echo "$(basename "$ts"): texts to translate or remove (update it with: cmake --build --preset debug --target update_translations):"
        printf '%s\n' "$bad"
        status=1
    fi
done
exit $status
