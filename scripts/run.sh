#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvan (installing what is missing) and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh qt6-translations-l10n
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
echo "Zorvan keeps its files in $(pwd)/build/release; the teacher's program is build/release/zorvan-journal"
exec build/release/zorvan
