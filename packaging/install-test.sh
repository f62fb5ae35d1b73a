#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a folder of its own and has a user who may not
# write there take a multiplication test with the keyboard alone, on a
# virtual screen: the record must land in that user's data folder, in the
# journal's format, and nothing may be written into the install folder.
#   install-test.sh BUILD_DIR
# Run as root, the program runs as user nobody; run as anyone else, it runs
# as that user with the install folder made read-only. Exits with 77 (skip)
# only when the virtual screen cannot start.
set -eu
build=$1
umask 022
for tool in Xvfb xdotool iconv setpriv; do
    command -v "$tool" >/dev/null || {
        echo "install-test: $tool is missing (scripts/test.sh installs it)" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zorvan-install.XXXXXX")
xvfb_pid=""
zorvan_pid=""
cleanup() {
    [ -n "$zorvan_pid" ] && kill "$zorvan_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
    echo "install-test: $*" >&2
    [ -f "$work/zorvan.log" ] && sed 's/^/zorvan: /' "$work/zorvan.log" >&2
    exit 1
}

prefix=$work/prefix
home=$work/home
data=$home/.local/share/Zorvan
chmod 755 "$work"
cmake --install "$build" --prefix "$prefix" --component zorvan >/dev/null
mkdir -p "$data" "$work/runtime" "$work/xdg"
chmod 700 "$work/runtime"
printf 'Маша\r\nПетя\r\n' | iconv -f UTF-8 -t WINDOWS-1251 >"$data/Список.txt"

# The command that runs another as the user; its words split.
runner=""
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$home" "$work/runtime"
    runner="setpriv --reuid=nobody --regid=nogroup --clear-groups"
else
    chmod -R a-w "$prefix"
fi
# shellcheck disable=SC2086
as_user() { $runner "$@"; }
as_user test -x "$prefix/bin/zorvan" || fail "the user may not run $prefix/bin/zorvan"
! as_user test -w "$prefix/bin" || fail "the user may write the install folder $prefix/bin"
listing() { find "$prefix" -printf '%p %s %T@ %m\n' | sort; }
listing >"$work/before"

# A virtual screen on a free display: Xvfb picks the number and writes it
# once it accepts connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -ac -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/display" || true
if [ -z "${display:-}" ]; then
    echo "install-test: Xvfb did not start; skipped" >&2
    cat "$work/xvfb.log" >&2
    exit 77
fi
export DISPLAY=":$display" LC_ALL=C.UTF-8

# Not through as_user: $! must be the program itself.
# shellcheck disable=SC2086
$runner env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_DIRS="$work/xdg" \
    XDG_RUNTIME_DIR="$work/runtime" "$prefix/bin/zorvan" >"$work/zorvan.log" 2>&1 &
zorvan_pid=$!

# The visible window of the program with this exact title, once it is there;
# given the keyboard focus, since no window manager hands it out.
window() {
    found=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$zorvan_pid" --name "^$1\$" || true)
    [ -n "$found" ] || fail "no window \"$1\""
    xdotool windowfocus --sync "$(echo "$found" | head -n 1)"
}

window Zorvan
# The first menu command: the multiplication table.
xdotool key alt Return
window 'Таблица умножения'
# From the first training button past the other seven, "ВСЯ ТАБЛИЦА" to
# "ТЕСТИРОВАНИЕ"; then past the answer box to the pupil picker, the first
# pupil, and "Начать".
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab Tab Down Tab space
answers=""
for _ in $(seq 30); do
    answers="$answers 1 Return"
done
# shellcheck disable=SC2086 # one key a word
xdotool key --delay 10 $answers
window 'Итоги тестирования'
xdotool key Return
kill -0 "$zorvan_pid" 2>/dev/null || fail "the program ended by itself"
kill "$zorvan_pid"
wait "$zorvan_pid" 2>/dev/null || true
zorvan_pid=""

# Exactly one record of four lines, Windows-1251 with CR LF: thirty wrong
# answers, so the error line is there.
journal=$data/СтатистикаТУ.txt
[ -f "$journal" ] || fail "no journal $journal"
count() { tr -cd "$1" <"$journal" | wc -c; }
[ "$(count '\r')" -eq 4 ] && [ "$(count '\n')" -eq 4 ] && [ "$(grep -c "$(printf '\r')\$" "$journal")" -eq 4 ] ||
    fail "$journal does not hold four lines ending CR LF"
[ "$(tail -c 2 "$journal" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$journal does not end with CR LF"
if iconv -f UTF-8 -t UTF-8 "$journal" >/dev/null 2>&1; then
    fail "$journal is not in Windows-1251"
fi
text=$(iconv -f WINDOWS-1251 -t UTF-8 "$journal" | tr -d '\r')
line() { echo "$text" | sed -n "$1p"; }
case "$(line 1)" in
*'   Маша. Ошибок -  30. Результативность -  0%') ;;
*) fail "unexpected first line: $(line 1)" ;;
esac
case "$(line 2)" in
'Допущены ошибки в примерах '*) ;;
*) fail "unexpected error line: $(line 2)" ;;
esac
case "$(line 3)" in
'Затрачено времени: '*' сек. Оценка 2') ;;
*) fail "unexpected time line: $(line 3)" ;;
esac
[ "$(line 4)" = '---------------------------------------' ] || fail "unexpected rule: $(line 4)"

listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the install folder changed"
echo "install-test: one record in $journal, nothing written into $prefix"
