#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a source file includes from a folder its layer may not use.
#   check-layers.sh SOURCE_ROOT
# Each folder may include its own headers and those of the folders listed
# after it here, which lie below it; nothing includes upwards.
set -eu
root=$1

layers="
problems:
files: problems
platform: files
drill: problems files platform
records: drill platform files problems
gui: records drill platform files problems
teacher: records gui drill platform files problems
app: teacher records gui drill platform files problems
"

allowed() { # folder -> the folders it may include from, or "unknown"
    printf '%s\n' "$layers" | while IFS=: read -r folder below; do
        [ "$folder" = "$1" ] && { echo "$1 $below"; return; }
    done
}

status=0
checked=0
for dir in "$root"/*/; do
    folder=$(basename "$dir")
    case "$folder" in build | tests | assets | LICENSES | scripts | packaging | docs) continue ;; esac
    sources=$(find "$dir" -name '*.h' -o -name '*.cpp' | sort)
    [ -n "$sources" ] || continue
    may=$(allowed "$folder")
    if [ -z "$may" ]; then
        echo "$folder/: a folder of sources with no layer; give it one in $0"
        status=1
        continue
    fi
    for file in $sources; do
        checked=$((checked + 1))
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' "$file" |
            sed 's/^\([0-9]*\):.*"\([^"/]*\)\/\([^"]*\)".*/\1 \2 \3/' |
            while read -r line target header; do
                case " $may " in
                    *" $target "*) ;;
                    *)
                        echo "${file#"$root"/}:$line: includes \"$target/$header\", but $folder/ may include only from: $may"
                        exit 1
                        ;;
                esac
            done || status=1
    done
done
[ $status -eq 0 ] && echo "layers: $checked files, no include from above"
exit $status
