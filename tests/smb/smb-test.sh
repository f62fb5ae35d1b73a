#!/bin/bash
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The journals on a real file server. A samba server on 127.0.0.1 shares a
# temporary class folder; smbnetfs mounts it twice through FUSE, the two
# mounts standing for two computers. Under each mount several copies of the
# pupils' journal writer (share_journals write), each in a UTS namespace
# with its computer's host name and a mount namespace with its computer's
# machine ID, save records at once, and some are killed with SIGKILL at
# random moments. Then the teacher's reader (share_journals check) must
# find every record told saved in its computer's folder, whole and once,
# and nothing else but what a killed writer was saving; and the teacher's
# program, given the class folder alone through a mount (zorvan-journal
# --csv), must export every one of them with its computer's folder.
#
#   smb-test.sh SHARE_JOURNALS ZORVAN_JOURNAL
#
# Everything runs in network and mount namespaces of its own: the server
# listens on that namespace's 127.0.0.1 only, and the mounts are seen by
# no other process. Needs root and /dev/fuse; skips (exit 77) without them.
set -euo pipefail
export PATH="$PATH:/usr/sbin:/sbin"

skip() {
    echo "SKIP: $*"
    exit 77
}

if [ -z "${ZORVAN_SMB_NAMESPACES:-}" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 SHARE_JOURNALS ZORVAN_JOURNAL" >&2; exit 2; }
    [ "$(id -u)" -eq 0 ] || skip "needs root: it starts a server and mounts its share"
    [ -c /dev/fuse ] || skip "/dev/fuse is missing, so no FUSE file system can be mounted here"
    for command in smbd smbpasswd smbnetfs fusermount unshare ip mount hostname; do
        command -v "$command" >/dev/null ||
            skip "$command is missing (scripts/test.sh installs samba, smbnetfs, fuse3 and iproute2)"
    done
    unshare --net --mount --uts true 2>/dev/null || skip "namespaces are not permitted here"
    export ZORVAN_SMB_NAMESPACES=1
    exec unshare --net --mount --propagation private "$0" "$(realpath "$1")" "$(realpath "$2")"
fi

tool=$1
teacher=$2
steady_writers=3   # per computer, each saving steady_records records
steady_records=200
victims=15         # per computer, one after another, each killed within half a second

work=$(mktemp -d /tmp/zorvan-smb.XXXXXX)
smbd_pid=""
cleanup() {
    set +e
    # Every writer started, by its process ID.
    if [ -f "$work/pids" ]; then
        while read -r pid; do kill -9 "$pid" 2>/dev/null; done <"$work/pids"
        while read -r pid; do wait "$pid" 2>/dev/null; done <"$work/pids"
    fi
    for computer in 1 2; do
        if mountpoint -q "$work/m$computer"; then
            fusermount -u "$work/m$computer" 2>/dev/null || umount -l "$work/m$computer"
        fi
    done
    if [ -n "$smbd_pid" ]; then
        kill -TERM -- "-$smbd_pid" 2>/dev/null || kill -TERM "$smbd_pid"
        wait "$smbd_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/log/*; do
        [ -f "$log" ] && [ -s "$log" ] && { echo "== $log"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

# Waits up to 20 s for a command to succeed.
await() {
    for _ in $(seq 200); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

ip link set lo up
mkdir -p "$work"/{share,private,state,lock,cache,pid,log,writers,etc,config}

# The server: its own configuration and state, one share, one user.
password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
cat >"$work/smb.conf" <<CONF
[global]
    interfaces = 127.0.0.1
    bind interfaces only = yes
    smb ports = 445
    disable netbios = yes
    server role = standalone server
    server min protocol = SMB2
    private dir = $work/private
    state directory = $work/state
    lock directory = $work/lock
    cache directory = $work/cache
    pid directory = $work/pid
    log file = $work/log/smbd.log
    log level = 1
    load printers = no
    printing = bsd
    printcap name = /dev/null
    disable spoolss = yes
[class]
    path = $work/share
    read only = no
    valid users = root
CONF
printf '%s\n%s\n' "$password" "$password" | smbpasswd -c "$work/smb.conf" -s -a root >>"$work/log/smbpasswd" 2>&1 ||
    fail "smbpasswd cannot add the user"
smbd -s "$work/smb.conf" -F </dev/null >>"$work/log/smbd.out" 2>&1 &
smbd_pid=$!
await bash -c 'exec 3<>/dev/tcp/127.0.0.1/445' || fail "smbd does not listen on 127.0.0.1:445"

# Two computers: a mount each, a host name and a machine ID each.
for computer in 1 2; do
    home="$work/home$computer"
    mkdir -p "$home/.smb" "$work/m$computer"
    cat >"$home/.smb/smbnetfs.conf" <<CONF
smb_query_browsers "false"
use_libsecret "false"
auth "127.0.0.1" "root" "$password"
host 127.0.0.1 visible=true
CONF
    chmod 600 "$home/.smb/smbnetfs.conf"
    HOME=$home smbnetfs "$work/m$computer" \
        -o "config=$home/.smb/smbnetfs.conf,log_file=$work/log/smbnetfs$computer.log" \
        </dev/null >>"$work/log/smbnetfs$computer.out" 2>&1
    await ls "$work/m$computer/127.0.0.1/class" >/dev/null || fail "the share is not reached through mount $computer"
    od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$work/machine-id$computer"
    echo >>"$work/machine-id$computer"
done
[ "$(stat -f -c %t "$work/m1/127.0.0.1/class")" = 65735546 ] || fail "the mount is no FUSE file system"

# Where the system keeps its machine ID: Qt reads D-Bus's copy first.
machine_id_files=""
for candidate in /var/lib/dbus/machine-id /etc/machine-id; do
    [ -f "$candidate" ] && machine_id_files="$machine_id_files $candidate"
done

# One writer of a computer, in the background: its own host name and machine
# ID, and no settings but the defaults.
start_writer() {
    local computer=$1 writer=$2 count=$3
    # shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
    HOME="$work/config" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/etc" \
        unshare --uts --mount sh -c '
            hostname "$1"
            for file in $2; do mount --bind "$3" "$file" || exit 3; done
            exec "$4" write "$5" "$6" "$7"' \
        sh "pc-$computer" "$machine_id_files" "$work/machine-id$computer" "$tool" \
        "$work/m$computer/127.0.0.1/class" "$writer" "$count" \
        >"$work/writers/$writer" 2>>"$work/log/$writer.err" &
    last_pid=$!
    echo "$last_pid" >>"$work/pids"
}

steady=()
for computer in 1 2; do
    for w in $(seq "$steady_writers"); do
        start_writer "$computer" "pc${computer}w$w" "$steady_records"
        steady+=("$last_pid")
    done
done
# Meanwhile on each computer, writers that are killed at random moments.
killer() {
    local computer=$1
    for v in $(seq "$victims"); do
        start_writer "$computer" "pc${computer}v$v" 100000
        sleep "$(printf '0.%02d' $((RANDOM % 50)))"
        kill -9 "$last_pid"
        echo "killed pc${computer}v$v" >>"$work/writers/killed$computer"
        wait "$last_pid" 2>/dev/null || true
    done
}
killer 1 &
killer1=$!
killer 2 &
killer2=$!
for pid in "${steady[@]}"; do
    wait "$pid" || fail "a writer ended with status $?"
done
wait "$killer1" "$killer2"

# What the class folder holds: the two computer folders, each with its
# journal, and nothing else (no lock file either).
listing() {
    find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '
}
if [ -n "$machine_id_files" ]; then
    expected="pc-1-$(head -c 6 "$work/machine-id1") pc-2-$(head -c 6 "$work/machine-id2") "
else
    expected="pc-1-000000 pc-2-000000 "
fi
[ "$(listing "$work/share")" = "$expected" ] ||
    fail "the class folder holds $(listing "$work/share"), not the computer folders $expected"
for folder in $expected; do
    [ "$(listing "$work/share/$folder")" = "СтатистикаТУ.txt " ] ||
        fail "$folder holds $(listing "$work/share/$folder")"
done

# The teacher's program on the first computer, given the class folder alone.
HOME="$work/config" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/etc" \
    "$teacher" --csv "$work/teacher.csv" "$work/m1/127.0.0.1/class" 2>>"$work/log/teacher.err" ||
    fail "zorvan-journal --csv over the class folder ended with status $?"
"$tool" check "$work/share" "$work/teacher.csv" "$work"/writers/* ||
    fail "the journals do not hold what the writers were told"
