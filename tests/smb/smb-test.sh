#!/bin/bash
# SPDX-FileCopyrightText: 2026 Zorvan contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The journals on a real file server. A samba server on 127.0.0.1 shares a
# temporary class folder; smbnetfs mounts it four times through FUSE, the
# mounts standing for four computers: pc-1 and pc-2, and two clones of one
# disk image, which share the host name pc-3 and a machine ID. Under each
# mount several copies of the pupils' journal writer (share_journals write)
# save records at once, and some are killed with SIGKILL at random moments.
# Each writer runs in namespaces that make it its computer: a UTS namespace
# with its host name, a mount namespace with its machine ID and the boot ID
# of its computer's start, and a network namespace whose one card (a dummy,
# or a veth where the kernel has no dummies) has its computer's hardware
# address; the mounts stay reachable from there, since their clients run
# outside. Then the teacher's reader (share_journals check) must find four
# computer folders, the clones' apart, and every record told saved in its
# computer's folder, whole and once,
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
computers=4        # pc-1, pc-2, and pc-3 twice: the clones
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
    for computer in $(seq "$computers"); do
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

# What makes each computer itself: a host name, a machine ID, the hardware
# address of its card and the boot ID of its start. The clones were copied
# from one disk image: pc-3 and the machine ID of the first.
host_of() { echo "pc-$(( $1 < 3 ? $1 : 3 ))"; }
card_of() { printf '02:00:00:00:00:%02x' "$1"; }
for computer in $(seq "$computers"); do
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
    if [ "$computer" -le 3 ]; then
        od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$work/machine-id$computer"
        echo >>"$work/machine-id$computer"
    else
        cp "$work/machine-id3" "$work/machine-id$computer"
    fi
    cat /proc/sys/kernel/random/uuid >"$work/boot-id$computer"
done
[ "$(stat -f -c %t "$work/m1/127.0.0.1/class")" = 65735546 ] || fail "the mount is no FUSE file system"

# Where the system keeps its machine ID: Qt reads D-Bus's copy first.
machine_id_files=""
for candidate in /var/lib/dbus/machine-id /etc/machine-id; do
    [ -f "$candidate" ] && machine_id_files="$machine_id_files $candidate"
done

# One writer of a computer, in the background: its computer's host name,
# machine ID, boot ID and card (/sys shows the cards of the network
# namespace it is mounted in), and no settings but the defaults.
start_writer() {
    local computer=$1 writer=$2 count=$3
    # shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
    HOME="$work/config" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/etc" \
        unshare --uts --mount --net sh -c '
            hostname "$1"
            for file in $2; do mount --bind "$3" "$file" || exit 3; done
            mount --bind "$4" /proc/sys/kernel/random/boot_id || exit 3
            { ip link add d0 type dummy 2>/dev/null || ip link add d0 type veth peer name d1; } || exit 4
            ip link set d0 address "$5" || exit 4
            mount -t sysfs sysfs /sys || exit 5
            exec "$6" write "$7" "$8" "$9"' \
        sh "$(host_of "$computer")" "$machine_id_files" "$work/machine-id$computer" "$work/boot-id$computer" \
        "$(card_of "$computer")" "$tool" "$work/m$computer/127.0.0.1/class" "$writer" "$count" \
        >"$work/writers/$writer" 2>>"$work/log/$writer.err" &
    last_pid=$!
    echo "$last_pid" >>"$work/pids"
}

steady=()
for computer in $(seq "$computers"); do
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
killers=()
for computer in $(seq "$computers"); do
    killer "$computer" &
    killers+=("$!")
done
for pid in "${steady[@]}"; do
    wait "$pid" || fail "a writer ended with status $?"
done
wait "${killers[@]}"

# What the class folder holds: the four computer folders, each with its
# journal and the file of who writes there, and nothing else (no lock file
# either). A folder is named by its computer's host name, machine ID and
# card; the clones' differ in their cards alone.
listing() {
    find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '
}
expected=""
for computer in $(seq "$computers"); do
    id=000000
    [ -n "$machine_id_files" ] && id=$(head -c 6 "$work/machine-id$computer")
    expected="$expected$(host_of "$computer")-$id-$(card_of "$computer" | tr -d :)"$'\n'
done
expected=$(printf '%s' "$expected" | LC_ALL=C sort | tr '\n' ' ')
[ "$(listing "$work/share")" = "$expected" ] ||
    fail "the class folder holds $(listing "$work/share"), not the computer folders $expected"
for folder in $expected; do
    [ "$(listing "$work/share/$folder")" = "Компьютер.txt СтатистикаТУ.txt " ] ||
        fail "$folder holds $(listing "$work/share/$folder")"
done

# The teacher's program on the first computer, given the class folder alone.
HOME="$work/config" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/etc" \
    "$teacher" --csv "$work/teacher.csv" "$work/m1/127.0.0.1/class" 2>>"$work/log/teacher.err" ||
    fail "zorvan-journal --csv over the class folder ended with status $?"
"$tool" check "$work/share" "$work/teacher.csv" "$work"/writers/* ||
    fail "the journals do not hold what the writers were told"
