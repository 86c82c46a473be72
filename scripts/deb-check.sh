#!/usr/bin/env bash
# Debian's checks on a package that `scripts/deb.sh build RELEASE` built,
# each in a fresh minimal root of that release (scripts/deb-root.sh):
#
#   scripts/deb-check.sh RELEASE autopkgtest   # debian/tests on the installed package
#   scripts/deb-check.sh RELEASE piuparts      # install, purge, nothing left
#   scripts/deb-check.sh RELEASE appstream     # appstreamcli compose on its files
#   scripts/deb-check.sh RELEASE appstream-fault   # the same without the icons: must fail
#   scripts/deb-check.sh RELEASE reprotest     # a build that differs, the same bytes
#   scripts/deb-check.sh RELEASE reprotest-fault   # the same, on a build made
#                                              # unreproducible on purpose: must differ
#
# The packages are read from $OUT/RELEASE ($TARNHOLLOW_DEB_OUT, by default
# build/deb in the source tree); each check writes its log there. Needs root.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${TARNHOLLOW_DEB_OUT:-$source_dir/build/deb}
jobs=${JOBS:-4}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number, not '$jobs'" >&2; exit 2; }
usage() { echo "usage: $0 bookworm|trixie|sid autopkgtest|piuparts|appstream[-fault]|reprotest[-fault]" >&2; exit 2; }
[ $# = 2 ] || usage
release=$1 check=$2
case $release in bookworm|trixie|sid) ;; *) usage ;; esac

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
deb=tarnhollow_${version}_amd64.deb
dsc=tarnhollow_$version.dsc
[ -f "$out/$release/$deb" ] && [ -f "$out/$release/$dsc" ] ||
    { echo "No $deb and $dsc in $out/$release: run scripts/deb.sh build $release first." >&2; exit 1; }

in_root() {
    bash "$source_dir/scripts/deb-root.sh" "$release" fresh "$out" bash -c "$1" check "$release" "$version" "$jobs" "${2:-}"
}

# The tests of debian/tests/control, the package installed from the .deb,
# run as the ordinary user "builder" (autopkgtest's null server: in this root).
autopkgtest_check=$(cat <<'INNER'
set -euo pipefail
release=$1 version=$2
apt-get update -qq
apt-get install -qq autopkgtest >/tmp/tools.log 2>&1 || { cat /tmp/tools.log; exit 1; }
rm -rf "/pkg/$release/autopkgtest"
status=0
autopkgtest --user=builder --output-dir="/pkg/$release/autopkgtest" \
    "/pkg/$release/tarnhollow_${version}_amd64.deb" "/pkg/$release/tarnhollow_$version.dsc" -- null \
    >"/pkg/$release/autopkgtest.log" 2>&1 || status=$?
cat "/pkg/$release/autopkgtest/summary" 2>/dev/null || tail -n 20 "/pkg/$release/autopkgtest.log"
echo "autopkgtest on $release: exit $status"
# 2: a test was skipped (there are no flaky ones); anything else but 0 fails.
[ $status = 0 ] || [ $status = 2 ]
INNER
)

# What a software centre gets: the catalog that appstreamcli composes from
# the package's files, with the icon and the translated texts, and no hint
# of an error or a warning. No network: the screenshots stay where they are.
appstream_check=$(cat <<'INNER'
set -euo pipefail
release=$1 version=$2
apt-get update -qq
apt-get install -qq appstream appstream-compose >/tmp/tools.log 2>&1 || { cat /tmp/tools.log; exit 1; }
work=/tmp/compose
mkdir -p "$work/root"
dpkg-deb -x "/pkg/$release/tarnhollow_${version}_amd64.deb" "$work/root"
# The fault: the package without its icons, which no catalog may take.
[ "$4" != fault ] || rm -r "$work/root/usr/share/icons"
status=0
appstreamcli compose --no-net --origin=tarnhollow --result-root="$work/out" --hints-dir="$work/hints" \
    --data-dir="$work/out/data" --icons-dir="$work/out/icons" "$work/root" >"$work/compose.log" 2>&1 || status=$?
cat "$work/compose.log"
mkdir -p "/pkg/$release/appstream"
cp -r "$work/out" "$work/hints" "/pkg/$release/appstream/" 2>/dev/null || true
[ $status = 0 ] || { echo "appstreamcli compose: exit $status"; exit 1; }
catalog=$(find "$work/out/data" -name '*.xml.gz' | head -n1)
[ -n "$catalog" ] || { echo "no catalog composed"; exit 1; }
zcat "$catalog" >"$work/catalog.xml"
[ -n "$(find "$work/hints" -name '*.hints.yaml')" ] || { echo "no hints file written"; exit 1; }
# The hints file defines each tag with its severity, then lists the hints.
hints=$(awk '/^- Tag: /{t=$3} /^  Severity: /{sev[t]=$2} /^    - tag: /{print $3 " (" sev[$3] ")"}' \
    "$work"/hints/*.hints.yaml)
echo "appstream hints: ${hints:-none}" | tr '\n' ' '; echo
if grep -Eq '\((error|warning)\)$' <<<"$hints"; then
    echo "appstream hints with errors or warnings:"; echo "$hints"; exit 1
fi
# Stored as PNG, or as JPEG XL by newer composers (unstable's).
grep -Eq '<icon type="cached"[^>]*>[^<]*tarnhollow[^<]*\.(png|jxl)</icon>' "$work/catalog.xml" ||
    { echo "the catalog entry has no cached icon:"; cat "$work/catalog.xml"; exit 1; }
[ "$(find "$work/out/icons" -name '*tarnhollow*.png' -o -name '*tarnhollow*.jxl' | wc -l)" -ge 1 ] ||
    { echo "no icon stored beside the catalog"; exit 1; }
languages=$(grep -o '<summary xml:lang="[^"]*"' "$work/catalog.xml" | wc -l)
[ "$languages" -ge 5 ] || { echo "the catalog entry has $languages translated summaries:"; cat "$work/catalog.xml"; exit 1; }
echo "appstream on $release: one component, cached icon, $languages translated summaries, no errors or warnings"
INNER
)

# A second build of the source package, compared byte for byte with the
# one `deb.sh build` made (reprotest's control: /build/tarnhollow-VERSION,
# the user builder, UTC, C.UTF-8, umask 022, today, the tests run). The
# second differs in build path, time (by a year and more), time zone,
# locale, umask, user and group, file order (disorderfs), home folder and
# environment. It takes its outputs into its own tree, as reprotest's
# builds share a parent folder that its other user could not write over. The
# fault variant writes the build's time into the program: its builds must
# differ, or the check proves nothing.
reprotest_check=$(cat <<'INNER'
set -euo pipefail
release=$1 version=$2 jobs=$3 fault=$4
apt-get update -qq
apt-get install -qq reprotest disorderfs faketime diffoscope-minimal fuse3 sudo >/tmp/tools.log 2>&1 ||
    { cat /tmp/tools.log; exit 1; }
apt-get build-dep -qq "/pkg/$release/tarnhollow_$version.dsc" >/tmp/build-dep.log 2>&1 ||
    { cat /tmp/build-dep.log; exit 1; }
work=/tmp/reprotest
mkdir -p "$work"
cp "/pkg/$release"/tarnhollow_"${version%-*}".orig.tar.* "/pkg/$release"/tarnhollow_"$version".* "$work/"
cd "$work"
dpkg-source -x "tarnhollow_$version.dsc" src >/dev/null 2>&1
if [ "$fault" = 1 ]; then
    cat >>src/debian/rules <<'RULES'

execute_after_dh_auto_install:
	date +%s%N >debian/build-stamp
	objcopy --add-section .note.stamp=debian/build-stamp debian/tarnhollow/usr/games/tarnhollow
RULES
fi
# fusermount (disorderfs) reads the mounts there; sudo (the other user)
# looks its host up.
ln -sf /proc/self/mounts /etc/mtab
echo "127.0.0.1 $(hostname)" >>/etc/hosts
name=reprotest$([ "$fault" = 1 ] && echo -fault || true)
control=/tmp/reprotest-control
mkdir -p "$control/source-root/debian/out"
cp "/pkg/$release"/tarnhollow*_"$version"_amd64.deb "$control/source-root/debian/out/"
rm -rf "/pkg/$release/$name"
status=0
DEB_BUILD_OPTIONS="nocheck parallel=$jobs" unshare --net -- \
    reprotest --vary=-all,+build_path,+time,+timezone,+locales,+umask,+user_group,+fileordering,+home,+environment \
    --vary=user_group.available+=builder:builder \
    --store-dir="/pkg/$release/$name" --control-build="$control" \
    -c 'dpkg-buildpackage --no-sign -b; s=$?; mkdir -p debian/out; mv ../tarnhollow*_amd64.* debian/out/; exit $s' \
    src 'debian/out/*.deb' -- null \
    >"/pkg/$release/$name.log" 2>&1 || status=$?
tail -n 15 "/pkg/$release/$name.log"
echo "reprotest on $release$([ "$fault" = 1 ] && echo ', a time stamp in the program' || true): exit $status"
exit $status
INNER
)

piuparts_check() {
    command -v piuparts >/dev/null || {
        echo "Installing on this machine: piuparts"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
            --no-install-recommends piuparts >/dev/null
    }
    local cache=${TARNHOLLOW_DEB_CACHE:-/var/cache/tarnhollow} status=0
    # The base root holds nothing but the release's essential packages and
    # build-essential; piuparts works on a copy of it and keeps its apt
    # settings (unstable's out-of-date Release file).
    bash "$source_dir/scripts/deb-root.sh" "$release" base "$out" true
    # Unstable's debconf leaves its own cache folder behind on any install,
    # which this machine's (Debian 12's) piuparts does not know to ignore.
    piuparts --existing-chroot="$cache/deb-$release" --distribution="$release" --keep-sources-list \
        --ignore=/var/cache/debconf/tmp.ci/ \
        --mirror="${TARNHOLLOW_DEBIAN_MIRROR:-http://deb.debian.org/debian}" \
        --log-file="$out/$release/piuparts.log" "$out/$release/$deb" >/dev/null 2>&1 || status=$?
    tail -n 5 "$out/$release/piuparts.log"
    echo "piuparts on $release: exit $status"
    return $status
}

{
    case $check in
        autopkgtest) in_root "$autopkgtest_check" ;;
        appstream) in_root "$appstream_check" ;;
        appstream-fault)
            if in_root "$appstream_check" fault; then
                echo "appstream-fault: a package without icons passed" >&2; exit 1
            fi
            echo "appstream-fault: the package without icons was refused"
            ;;
        reprotest) bash "$source_dir/scripts/deb-root.sh" "$release" fresh "$out" \
                       bash -c "$reprotest_check" check "$release" "$version" "$jobs" 0 ;;
        reprotest-fault)
            status=0
            bash "$source_dir/scripts/deb-root.sh" "$release" fresh "$out" \
                bash -c "$reprotest_check" check "$release" "$version" "$jobs" 1 || status=$?
            # reprotest's exit 1 is "the builds differ"; anything else is no answer.
            if [ $status = 1 ]; then echo "reprotest-fault: the unreproducible build was caught"; exit 0; fi
            echo "reprotest-fault: expected the builds to differ (exit 1), got exit $status" >&2
            exit 1
            ;;
        piuparts) piuparts_check ;;
        *) usage ;;
    esac
    exit
}
