#!/usr/bin/env bash
# The Debian package, built from this build tree as `make package` builds it:
# its control fields and files, lintian's verdict, and the program started
# from a throw-away root that the package was unpacked into.
#   deb_test.sh <build-dir> <version>
source "$(dirname "$0")/../e2e/lib.sh"
build=$1
version=$2

out=$E2E_TMP/package
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$E2E_TMP/cpack.log")"
deb=$out/tarnhollow_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb"), only: $(ls "$out")"

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
dpkg-deb --info "$deb" >/dev/null || fail "dpkg-deb cannot read the package"
for expected in Package=tarnhollow "Version=$version" Architecture=amd64 Section=games Priority=optional \
                Homepage=https://korvane-hub.example/tarnhollow/; do
    [ "$(field "${expected%%=*}")" = "${expected#*=}" ] ||
        fail "${expected%%=*} is '$(field "${expected%%=*}")', expected '${expected#*=}'"
done
[[ "$(field Maintainer)" =~ ^Korvane-Hub\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "maintainer '$(field Maintainer)'"
# Worked out from the shared libraries the program links: each names, with
# a lowest version, the package that holds the library on this release
# (Debian 13 renamed some for its 64-bit time: libqt6core6t64 for Debian
# 12's libqt6core6).
depends=$(field Depends)
for lib in libc.so.6 libstdc++.so.6 libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libsqlite3.so.0; do
    owner=$(dpkg-query -S "*/x86_64-linux-gnu/$lib" 2>/dev/null | cut -d: -f1 | sort -u)
    [[ $owner =~ ^[a-z0-9][a-z0-9.+-]+$ ]] || fail "no one package holds $lib here: '$owner'"
    [[ ", $depends," == *", $owner ("* ]] || fail "Depends lacks $owner (for $lib): $depends"
done
# The window-system plugins, which no shared library of the program names.
[[ ", $depends," == *", qt6-qpa-plugins,"* ]] || fail "Depends lacks qt6-qpa-plugins: $depends"
recommends="qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-noto-cjk | fonts-wqy-microhei"
[ "$(field Recommends)" = "$recommends" ] || fail "Recommends is '$(field Recommends)'"
[ "$(field Description | sed -n 2p | cut -c1-12)" = " Tarnhollow " ] || fail "no long description"

# Exactly these files, owned by root, the program alone executable.
dpkg-deb --contents "$deb" >"$E2E_TMP/contents"
files=$(awk '$1 !~ /^d/ {print $6}' "$E2E_TMP/contents" | sort)
expected=$(sort <<'LIST'
./usr/games/tarnhollow
./usr/share/applications/tarnhollow.desktop
./usr/share/doc/tarnhollow/changelog.gz
./usr/share/doc/tarnhollow/copyright
./usr/share/icons/hicolor/16x16/apps/tarnhollow.png
./usr/share/icons/hicolor/24x24/apps/tarnhollow.png
./usr/share/icons/hicolor/32x32/apps/tarnhollow.png
./usr/share/icons/hicolor/48x48/apps/tarnhollow.png
./usr/share/icons/hicolor/64x64/apps/tarnhollow.png
./usr/share/icons/hicolor/128x128/apps/tarnhollow.png
./usr/share/icons/hicolor/256x256/apps/tarnhollow.png
./usr/share/man/man6/tarnhollow.6.gz
./usr/share/metainfo/example.korvane_hub.tarnhollow.metainfo.xml
LIST
)
[ "$files" = "$expected" ] || fail "files differ from the expected list:
$(diff <(echo "$expected") <(echo "$files"))"
awk '$2 != "root/root" {bad = 1} END {exit bad}' "$E2E_TMP/contents" || fail "an entry not owned by root"
awk '($1 ~ /^d/ && $1 != "drwxr-xr-x") || ($1 ~ /^-/ && $6 != "./usr/games/tarnhollow" && $1 != "-rw-r--r--") ||
     ($6 == "./usr/games/tarnhollow" && $1 != "-rwxr-xr-x") {print; bad = 1} END {exit bad}' \
    "$E2E_TMP/contents" || fail "wrong permissions"

# The metadata names the package's version.
root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root" || fail "cannot unpack the package"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "metadata does not name release $version"
[ "$(zcat "$root/usr/share/doc/tarnhollow/changelog.gz" | head -n1 | cut -d' ' -f2)" = "($version)" ] ||
    fail "changelog does not start with version $version"
head -n1 "$root/usr/share/doc/tarnhollow/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "copyright file is not in the machine-readable format"

# Debian's package checker finds no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_TMP/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$E2E_TMP/lintian.log")"

# The unpacked program starts, shows its window and carries its icon in the
# sizes window managers ask for.
start_x
start_app "$root/usr/games/tarnhollow"
id=$(wait_window "[KH]-Tarnhollow")
icons=$(xprop -len 1000000 -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 24 32 48; do
    [[ "$icons" == *"Icon ($size x $size)"* ]] || fail "window icon lacks ${size}px: $icons"
done
echo "package: passed"
