#!/usr/bin/env bash
# Builds Tarnhollow's Debian source package and builds it the way Debian's
# build daemons do, then checks what came out:
#
#   scripts/deb.sh source                 # the source package only
#   scripts/deb.sh build RELEASE          # bookworm, trixie or sid
#   scripts/deb.sh host                   # the .deb for this machine's release
#
# "source" makes the orig tarball from the commit (git archive, the debian/
# folder left out) and the source package around it, in $OUT/source. The
# working tree's changes to tracked files are taken too, as a commit of
# their own (git stash create), so that a build shows what is in the tree.
#
# "build" makes the source package, then, in a fresh minimal root of the
# release (scripts/deb-root.sh): installs only its Build-Depends, builds it
# as the ordinary user "builder" with dpkg-buildpackage, the network cut off
# (unshare -n), the build-time tests run by dh_auto_test; then lintian
# --pedantic on the .changes (the .dsc, the .deb files and the .buildinfo
# it lists), blhc on the verbose build log, and tests/package/deb_test.sh
# on the .deb. Any error or warning fails the build. The results go to
# $OUT/RELEASE. Needs root.
#
# "host" builds the same source package's binary package on this machine,
# for its own release (what `make package` does): the missing Build-Depends
# installed (as root), dpkg-buildpackage in $OUT/host, the .deb checked by
# tests/package/deb_test.sh and copied to $OUT/.. (the build folder).
#
# OUT is $TARNHOLLOW_DEB_OUT, by default build/deb in the source tree; JOBS
# the build's parallel jobs (4); $TARNHOLLOW_DEB_BUILD_OPTIONS more of
# DEB_BUILD_OPTIONS for "build" ("nocheck" leaves the build-time tests out).
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${TARNHOLLOW_DEB_OUT:-$source_dir/build/deb}
jobs=${JOBS:-4}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number, not '$jobs'" >&2; exit 2; }
options=${TARNHOLLOW_DEB_BUILD_OPTIONS:-}
[[ $options =~ ^[a-z0-9=\ ]*$ ]] || { echo "TARNHOLLOW_DEB_BUILD_OPTIONS: words of a-z, 0-9 and '=' only" >&2; exit 2; }

usage() { echo "usage: $0 source | build bookworm|trixie|sid | host" >&2; exit 2; }

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${version%-*}
project_version=$(sed -n 's/^project(Tarnhollow VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
if [ "$upstream" != "$project_version" ]; then
    echo "debian/changelog names version $upstream, CMakeLists.txt $project_version: make them agree." >&2
    exit 1
fi

make_source() {
    local dest=$out/source tree work
    cd "$source_dir"
    tree=$(git stash create 2>/dev/null || true)
    tree=${tree:-HEAD}
    rm -rf "$dest"
    mkdir -p "$dest"
    work=$(mktemp -d)
    # The orig tarball is the upstream tree as a release tag gives it; its
    # bytes depend only on the commit (git archive's times are the commit's).
    git archive --format=tar --prefix="tarnhollow-$upstream/" "$tree" -- . ':(exclude)debian' |
        gzip -9 -n >"$dest/tarnhollow_$upstream.orig.tar.gz"
    cp "$dest/tarnhollow_$upstream.orig.tar.gz" "$work/"
    tar -xzf "$work/tarnhollow_$upstream.orig.tar.gz" -C "$work"
    git archive --format=tar "$tree" debian | tar -x -C "$work/tarnhollow-$upstream"
    # Untracked files of debian/ are not in a stash: say so rather than
    # build without them.
    local untracked
    untracked=$(git ls-files --others --exclude-standard debian)
    [ -z "$untracked" ] || echo "Left out, not known to git: $untracked" >&2
    (cd "$work" && dpkg-source --build "tarnhollow-$upstream" >"$dest/dpkg-source.log" 2>&1) ||
        { cat "$dest/dpkg-source.log" >&2; rm -rf "$work"; exit 1; }
    rm "$dest/tarnhollow_$upstream.orig.tar.gz"
    mv "$work"/tarnhollow_* "$dest/"
    rm -rf "$work"
    echo "Source package: $dest/tarnhollow_$version.dsc"
}

# Run as root inside the fresh root: the build, lintian, blhc.
inner_build=$(cat <<'INNER'
set -euo pipefail
release=$1 version=$2 upstream=$3 jobs=$4 options=$5
dsc=tarnhollow_$version.dsc
apt-get update -qq
apt-get build-dep -qq "/pkg/$release.in/$dsc" >/tmp/build-dep.log 2>&1 ||
    { cat /tmp/build-dep.log; exit 1; }
install -d -o builder -g builder /build
cp "/pkg/$release.in"/tarnhollow_* /build/
chown builder:builder /build/*
runuser -u builder -- dpkg-source -x "/build/$dsc" "/build/tarnhollow-$upstream" >/dev/null
log=/build/tarnhollow_${version}_amd64.build
start=$(date +%s)
status=0
unshare --net -- runuser -u builder -- bash -c \
    'cd "$1" && DEB_BUILD_OPTIONS="parallel=$2 $3" dpkg-buildpackage -us -uc' build "/build/tarnhollow-$upstream" \
    "$jobs" "$options" \
    >"$log" 2>&1 || status=$?
echo "dpkg-buildpackage on $release: exit $status after $(( $(date +%s) - start )) s"
mkdir -p "/pkg/$release"
rm -rf "/pkg/$release"/*
cp "$log" /build/*.deb /build/*.changes /build/*.buildinfo /build/*.dsc /build/*.tar.* "/pkg/$release/" 2>/dev/null || true
if [ $status != 0 ]; then
    tail -n 60 "$log"
    exit 1
fi
grep -E '^(Total Test time|[0-9]+% tests passed)' "$log" || true
bash "/build/tarnhollow-$upstream/tests/package/deb_test.sh" "/pkg/$release/tarnhollow_${version}_amd64.deb"
apt-get install -qq lintian blhc >/tmp/tools.log 2>&1 || { cat /tmp/tools.log; exit 1; }
echo "lintian $(dpkg-query -W -f='${Version}' lintian) --pedantic:"
cd "/pkg/$release"
status=0
runuser -u builder -- lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 \
    "tarnhollow_${version}_amd64.changes" >lintian.log 2>&1 || status=$?
cat lintian.log
echo "lintian: exit $status, $(grep -c '^[EW]:' lintian.log || true) errors and warnings"
bstatus=0
blhc --bindnow "tarnhollow_${version}_amd64.build" >blhc.log 2>&1 || bstatus=$?
cat blhc.log
echo "blhc: exit $bstatus, $(wc -l <blhc.log) lines"
[ $status = 0 ] && [ $bstatus = 0 ]
INNER
)

build() {
    local release=$1
    local start=$SECONDS
    mkdir -p "$out"
    # Builds for other releases may run at the same time: each takes its
    # own copy of the source package.
    (
        flock 8
        make_source
        rm -rf "$out/$release.in"
        cp -r "$out/source" "$out/$release.in"
    ) 8>"$out/.source.lock"
    bash "$source_dir/scripts/deb-root.sh" "$release" fresh "$out" \
        bash -c "$inner_build" inner "$release" "$version" "$upstream" "$jobs" "$options"
    echo "Built and checked on $release in $((SECONDS - start)) s: $out/$release"
}

host() {
    local work=$out/host
    mkdir -p "$out"
    (
        flock 8
        make_source
        rm -rf "$work"
        cp -r "$out/source" "$work"
    ) 8>"$out/.source.lock"
    cd "$work"
    dpkg-source -x "tarnhollow_$version.dsc" "tarnhollow-$upstream" >/dev/null 2>&1
    if ! (cd "tarnhollow-$upstream" && dpkg-checkbuilddeps) 2>/dev/null; then
        [ "$(id -u)" = 0 ] || { (cd "tarnhollow-$upstream" && dpkg-checkbuilddeps); exit 1; }
        echo "Installing the Build-Depends"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 build-dep -y -qq \
            --no-install-recommends "./tarnhollow_$version.dsc" >/dev/null
    fi
    local start=$SECONDS status=0
    (cd "tarnhollow-$upstream" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc) \
        >"tarnhollow_${version}_amd64.build" 2>&1 || status=$?
    if [ $status != 0 ]; then tail -n 60 "tarnhollow_${version}_amd64.build"; exit 1; fi
    bash "$source_dir/tests/package/deb_test.sh" "tarnhollow_${version}_amd64.deb"
    cp "tarnhollow_${version}_amd64.deb" "$out/.."
    echo "Built in $((SECONDS - start)) s: $(cd "$out/.." && pwd)/tarnhollow_${version}_amd64.deb"
}

# In braces, read whole before it runs: an edit of this file during a long
# build cannot change what the build goes on to do.
{
    case ${1:-} in
        source) make_source ;;
        build) [ $# = 2 ] || usage; build "$2" ;;
        host) host ;;
        *) usage ;;
    esac
    exit
}
