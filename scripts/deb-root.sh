#!/usr/bin/env bash
# Runs a command as root inside a minimal root of a Debian release, the way
# Debian's build daemons see the world:
#
#   scripts/deb-root.sh RELEASE MODE DIR COMMAND ...
#
# RELEASE is bookworm, trixie or sid. The base root, made once with
# debootstrap's buildd variant (essential packages and build-essential),
# with an ordinary user "builder", is kept in
# /var/cache/tarnhollow/deb-RELEASE. MODE "fresh" runs the command on a
# throw-away layer over it (overlayfs), so that every run starts from that
# minimal root and leaves it as it was; MODE "base" changes the base itself.
# Downloaded packages are kept beside the root and shared by all its runs.
# DIR is bind-mounted at /pkg. Needs root; namespaces as in debian13.sh.
set -euo pipefail

release=${1:?release}
mode=${2:?mode}
dir=${3:?directory}
shift 3
case $release in bookworm|trixie|sid) ;; *) echo "unknown release '$release'" >&2; exit 2 ;; esac
case $mode in fresh|base) ;; *) echo "mode is fresh or base, not '$mode'" >&2; exit 2 ;; esac
[ $# -gt 0 ] || { echo "no command given" >&2; exit 2; }
if [ "$(id -u)" -ne 0 ]; then
    echo "deb-root.sh makes and enters a root of its own: run it as root." >&2
    exit 1
fi

cache=${TARNHOLLOW_DEB_CACHE:-/var/cache/tarnhollow}
root=$cache/deb-$release
archives=$cache/deb-$release.apt
mirror=${TARNHOLLOW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
dir=$(realpath "$dir")

ensure_host_tools() {
    local missing=()
    command -v debootstrap >/dev/null || missing+=(debootstrap)
    [ -e /usr/share/keyrings/debian-archive-keyring.gpg ] || missing+=(debian-archive-keyring)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing on this machine: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# The suites the root's apt reads. Unstable has no -updates or -security,
# and the registry's copy of its Release file is past its Valid-Until date.
write_apt_config() {
    local r=$1
    case $release in
        sid)
            echo "deb $mirror sid main" >"$r/etc/apt/sources.list"
            echo 'Acquire::Check-Valid-Until "false";' >"$r/etc/apt/apt.conf.d/10no-valid-until"
            ;;
        *)
            printf 'deb %s %s main\ndeb %s %s-updates main\ndeb %s-security %s-security main\n' \
                "$mirror" "$release" "$mirror" "$release" "$mirror" "$release" \
                >"$r/etc/apt/sources.list"
            ;;
    esac
    rm -f "$r/etc/apt/apt.conf.d/docker-clean"
    cat >"$r/etc/apt/apt.conf.d/10tarnhollow" <<'CONF'
Binary::apt::APT::Keep-Downloaded-Packages "true";
APT::Install-Recommends "false";
APT::Get::Assume-Yes "true";
Acquire::Retries "3";
DPkg::Lock::Timeout "600";
CONF
}

# A new root is made beside the kept one and put in its place only once
# complete, so that an interrupted run never leaves half a root to reuse.
make_root() {
    [ -e "$root/.tarnhollow-root" ] && return 0
    ensure_host_tools
    local new=$root.new
    rm -rf "$new"
    mkdir -p "$archives"
    echo "Making a $release root in $root (debootstrap, buildd variant)"
    debootstrap --variant=buildd --cache-dir="$archives" \
        --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        "$release" "$new" "$mirror" >"$new.log" 2>&1 ||
        { echo "debootstrap failed:" >&2; tail -n 20 "$new.log" >&2; exit 1; }
    rm -f "$new.log"
    write_apt_config "$new"
    chroot "$new" useradd --create-home --uid 2001 --shell /bin/bash builder
    mkdir -p "$new/pkg"
    touch "$new/.tarnhollow-root"
    rm -rf "$root"
    mv "$new" "$root"
}

# One run of a release at a time: its runs share the downloaded packages,
# which apt locks while it works.
mkdir -p "$cache"
exec 9>"$root.lock"
flock 9
make_root
mkdir -p "$archives/partial"

layer=
if [ "$mode" = fresh ]; then
    layer=$(mktemp -d "$cache/deb-$release.layer.XXXXXX")
    trap 'rm -rf "$layer"' EXIT
fi

inner=$(cat <<'INNER'
set -euo pipefail
root=$1 layer=$2 archives=$3 dir=$4
shift 4
mount --make-rprivate /
if [ -n "$layer" ]; then
    mkdir -p "$layer/upper" "$layer/work" "$layer/merged"
    mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/merged"
    root=$layer/merged
else
    mount --bind "$root" "$root"
fi
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount --bind "$archives" "$root/var/cache/apt/archives"
mount --bind "$dir" "$root/pkg"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cmd=$(printf '%q ' "$@")
exec chroot "$root" /usr/bin/env -i \
    HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive ${CI:+CI=$CI} \
    /bin/bash -c "cd /pkg && $cmd"
INNER
)
# In braces, read whole before it runs: an edit of this file during a long
# run cannot change what the run goes on to do.
{
    unshare --mount --pid --fork --kill-child -- bash -c "$inner" inner "$root" "$layer" "$archives" "$dir" "$@" 0<&0 &
    inside=$!
    trap 'kill -KILL "$inside" 2>/dev/null; [ -z "$layer" ] || rm -rf "$layer"' TERM INT HUP
    status=0
    wait "$inside" || status=$?
    kill -0 "$inside" 2>/dev/null && { wait "$inside" || status=$?; }
    exit "$status"
}
