#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Zorvan for Windows as a school meets it, under wine on a virtual screen:
#   wine-test.sh SETUP.exe LINUX_BUILD
# installs SETUP silently for the whole computer with a class folder of a
# Russian name, checks the installed folder, the Start menu, the setting
# and the uninstall entry; starts zorvan.exe and sees its main window
# «Zorvan» (a screenshot goes to $ZORVAN_SCREENSHOTS, build/windows by
# default); has a pupil take a multiplication test with the keyboard alone;
# checks that the record is what the Linux writer writes for the same test
# (LINUX_BUILD's rewrite_journal) and that zorvan-journal.exe --csv gives
# the CSV the Linux zorvan-journal gives over the same folder; and last
# uninstalls, which must leave the class folder as it was.
# Exits with 77 (skip) only when the virtual screen cannot start.
set -eu
setup=$(realpath "$1")
linux=$(realpath "$2")
screenshots=$(realpath "${ZORVAN_SCREENSHOTS:-$(dirname "$setup")}")
for tool in wine wineserver Xvfb xdotool import iconv; do
    command -v "$tool" >/dev/null || {
        echo "wine-test: $tool is missing (scripts/windows.sh installs it)" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvan-wine.XXXXXX")
xvfb_pid=""
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
    echo "wine-test: $*" >&2
    [ -f "$work/wine.log" ] && tail -n 30 "$work/wine.log" | sed 's/^/wine: /' >&2
    exit 1
}

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -ac -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/display" || true
if [ -z "${display:-}" ]; then
    echo "wine-test: Xvfb did not start; skipped" >&2
    exit 77
fi
export DISPLAY=":$display" WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ru_RU.UTF-8 LC_ALL=

# A new computer: its first start makes the prefix.
wineboot --init >"$work/wine.log" 2>&1 || fail "wine could not make a computer"
wineserver -w

# The class folder, with its class list, as a teacher prepares it.
class_windows='C:\Класс 2а'
class="$WINEPREFIX/drive_c/Класс 2а"
mkdir -p "$class"
printf 'Маша\r\nПетя\r\n' | iconv -f UTF-8 -t WINDOWS-1251 >"$class/Список.txt"

echo "wine-test: installing silently for every user, with the class folder $class_windows"
wine "$setup" /S "/CLASSFOLDER=$class_windows" >>"$work/wine.log" 2>&1 || fail "the installer failed"
wineserver -w
program="$WINEPREFIX/drive_c/Program Files/Zorvan"
for file in zorvan.exe zorvan-journal.exe Qt6Core.dll Qt6Widgets.dll qt.conf plugins/platforms/qwindows.dll \
    fonts/LiberationSans-Regular.ttf fonts/Carlito-Regular.ttf translations/qtbase_ru.qm uninstall.exe; do
    [ -f "$program/$file" ] || fail "the installer did not put $file in $program"
done
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvan"
for entry in 'Zorvan' 'Zorvan — повторение' 'Журнал Zorvan'; do
    [ -f "$menu/$entry.lnk" ] || fail "no Start menu entry «$entry»"
done
wine reg query 'HKLM\Software\Zorvan\Zorvan' /v ClassFolder /reg:64 2>/dev/null | tr -d '\r' >"$work/setting"
grep -q "ClassFolder.*$class_windows\$" "$work/setting" || fail "the ClassFolder setting is not $class_windows: $(cat "$work/setting")"

echo "wine-test: starting zorvan.exe"
(cd "$program" && exec wine zorvan.exe) >>"$work/wine.log" 2>&1 &

# The visible window with this exact title, once it is there, given the
# keyboard focus (no window manager hands it out).
window() {
    found=$(timeout 60 xdotool search --sync --all --onlyvisible --name "^$1\$" || true)
    [ -n "$found" ] || fail "no window \"$1\""
    xdotool windowactivate --sync "$(echo "$found" | head -n 1)" 2>/dev/null ||
        xdotool windowfocus --sync "$(echo "$found" | head -n 1)"
}
window Zorvan
# A moment for wine to paint it before the picture is taken.
sleep 2
import -window root "$screenshots/windows-main.png" || fail "no screenshot"
echo "wine-test: the main window «Zorvan» is up: $screenshots/windows-main.png"

# The first menu command, the multiplication table; then from the first
# training button past the other seven, "ВСЯ ТАБЛИЦА" to "ТЕСТИРОВАНИЕ",
# past the answer box to the pupil picker, the first pupil, and "Начать";
# thirty answers of 1, all wrong.
xdotool key alt Return
window 'Таблица умножения'
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab Tab Down Tab space
answers=""
for _ in $(seq 30); do
    answers="$answers 1 Return"
done
# shellcheck disable=SC2086 # one key a word
xdotool key --delay 30 $answers
window 'Итоги тестирования'
import -window root "$screenshots/windows-results.png" || true
xdotool key Return
# Closed as a pupil closes it (Alt+F4, which Windows itself turns into a
# close), the exercise window and then the program's.
xdotool key alt+F4
sleep 1
xdotool key alt+F4
timeout 30 wineserver -w || fail "zorvan.exe did not end when its windows were closed"

journal="$class/СтатистикаТУ.txt"
[ -f "$journal" ] || fail "no journal $journal"
[ "$(grep -c . "$journal")" -eq 4 ] || fail "$journal does not hold one record of four lines"
"$linux/tests/rewrite_journal" "$journal" >"$work/linux-record" || fail "the Linux reader cannot read $journal"
cmp "$journal" "$work/linux-record" ||
    fail "the record differs from the Linux writer's: $(od -c "$journal" | head -5)"
answers_log="$class/Ответы.csv"
[ -f "$answers_log" ] || fail "no answer log $answers_log"
[ "$(grep -c . "$answers_log")" -eq 31 ] || fail "$answers_log does not hold its heading and the 30 answers"
echo "wine-test: one record in $journal, as the Linux writer writes it"

# The teacher's program over the class folder, under wine and on Linux.
(cd "$class" && wine "$program/zorvan-journal.exe" --csv 'C:\windows.csv' .) >>"$work/wine.log" 2>&1 ||
    fail "zorvan-journal.exe --csv failed"
(cd "$class" && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$linux/zorvan-journal" --csv "$work/linux.csv" .) ||
    fail "the Linux zorvan-journal --csv failed"
# The last column names the folder each row came from, as its own system
# writes its name: the one difference allowed.
sed 's|C:[\\/]Класс 2а|КЛАСС|g' "$WINEPREFIX/drive_c/windows.csv" >"$work/windows.csv"
sed "s|$class|КЛАСС|g" "$work/linux.csv" >"$work/linux-named.csv"
[ "$(grep -c 'КЛАСС' "$work/windows.csv")" -ge 1 ] || fail "the Windows CSV names no class folder"
cmp "$work/windows.csv" "$work/linux-named.csv" || {
    diff "$work/windows.csv" "$work/linux-named.csv" >&2 || true
    fail "zorvan-journal.exe --csv differs from Linux's"
}
echo "wine-test: zorvan-journal.exe --csv gives Linux's CSV"

# Uninstalled, the class folder stays as it was.
find "$class" -type f -exec md5sum {} + | sort >"$work/class-before"
wine "$program/uninstall.exe" /S >>"$work/wine.log" 2>&1 || fail "the uninstaller failed"
wineserver -w
find "$class" -type f -exec md5sum {} + | sort >"$work/class-after"
cmp -s "$work/class-before" "$work/class-after" || fail "uninstalling changed the class folder"
[ ! -e "$program/zorvan.exe" ] || fail "the uninstaller left zorvan.exe"
[ ! -e "$menu" ] || fail "the uninstaller left the Start menu entries"
echo "wine-test: uninstalled; the class folder is untouched"
