#!/usr/bin/env bash
# Runs a command on Debian 13 (trixie) inside a root of its own, from this
# Debian 12 machine, the source tree bind-mounted at /src:
#
#   scripts/debian13.sh [COMMAND ...]      # default: make test
#
# The root is made once with debootstrap, as a fresh minimal Debian 13 with
# only git and make added, and kept (in $TARNHOLLOW_DEBIAN13_ROOT, by default
# /var/cache/tarnhollow/debian13) together with what the command installs
# into it and the build folder, so that a later run pays only for what
# changed. Remove the folder to start from scratch.
#
# The command runs in namespaces of its own (unshare): mounts, so that the
# root's /proc, /dev and /tmp are its own and the tests' own `unshare -m`
# works; process ids, so that nothing it starts outlives it. The root is
# bind-mounted onto itself, which makes it a mount point: a plain chroot
# into a folder lets no one inside change the propagation of "/".
# Needs root.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=${TARNHOLLOW_DEBIAN13_ROOT:-/var/cache/tarnhollow/debian13}
mirror=${TARNHOLLOW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ $# -gt 0 ] || set -- make test

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13.sh makes and enters a root of its own: run it as root." >&2
    exit 1
fi

ensure_host_tools() {
    local missing=()
    command -v debootstrap >/dev/null || missing+=(debootstrap)
    command -v unshare >/dev/null || missing+=(util-linux)
    [ -e /usr/share/keyrings/debian-archive-keyring.gpg ] || missing+=(debian-archive-keyring)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing on this machine: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# A new root is made beside the kept one and put in its place only once
# complete, so that an interrupted run never leaves half a root to reuse.
make_root() {
    [ -e "$root/.tarnhollow-root" ] && return 0
    ensure_host_tools
    local new=$root.new
    rm -rf "$new"
    mkdir -p "$(dirname "$root")"
    echo "Making a Debian 13 root in $root (debootstrap, minimal, with git and make)"
    debootstrap --variant=minbase --include=git,make,ca-certificates \
        --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        trixie "$new" "$mirror" >"$new.log" 2>&1 ||
        { echo "debootstrap failed:" >&2; tail -n 20 "$new.log" >&2; exit 1; }
    rm -f "$new.log"
    # Downloaded packages stay, so that a root made again installs from here.
    rm -f "$new/etc/apt/apt.conf.d/docker-clean"
    echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$new/etc/apt/apt.conf.d/10keep-downloads"
    mkdir -p "$new/src"
    touch "$new/.tarnhollow-root"
    rm -rf "$root"
    mv "$new" "$root"
}

# Two runs at once make the root once.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9
make_root
exec 9>&-
cp /etc/resolv.conf "$root/etc/resolv.conf"

# Inside the new namespaces: the mounts, then the command in the root with a
# plain environment (no display, no bus, no desktop of this machine).
inner=$(cat <<'INNER'
set -euo pipefail
root=$1 source_dir=$2
shift 2
mount --make-rprivate /
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount --bind "$source_dir" "$root/src"
cmd=$(printf '%q ' "$@")
exec chroot "$root" /usr/bin/env -i \
    HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI=$CI} \
    /bin/bash -c "cd /src && $cmd"
INNER
)
# unshare ignores SIGTERM and SIGINT while it waits for the command; a stop
# asked of this script ends unshare, and --kill-child then ends everything
# inside.
unshare --mount --pid --fork --kill-child -- bash -c "$inner" inner "$root" "$source_dir" "$@" 0<&0 &
inside=$!
trap 'kill -KILL "$inside" 2>/dev/null' TERM INT HUP
status=0
wait "$inside" || status=$?
# A signal breaks the first wait off; the second collects the status.
kill -0 "$inside" 2>/dev/null && { wait "$inside" || status=$?; }
exit "$status"
