#!/usr/bin/env bash
# The binary package built from the source package (debian/): its control
# fields, its files and their owners and modes, its dependencies as the
# release it was built on names the libraries, and the metadata's version.
#   deb_test.sh <tarnhollow_VERSION_amd64.deb>
# Run where the package was built (scripts/deb.sh runs it in the build
# root), so that the libraries' packages are the ones installed there.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
deb=${1:?the .deb to check}
[ -f "$deb" ] || fail "no package $deb"
version=$(dpkg-deb --field "$deb" Version)
upstream=${version%-*}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
for expected in Package=tarnhollow Architecture=amd64 Section=games Priority=optional \
                Homepage=https://korvane-hub.example/tarnhollow/; do
    [ "$(field "${expected%%=*}")" = "${expected#*=}" ] ||
        fail "${expected%%=*} is '$(field "${expected%%=*}")', expected '${expected#*=}'"
done
[[ $version =~ ^[0-9][0-9.]*-[0-9]+$ ]] || fail "version '$version' has no Debian revision"
[[ "$(field Maintainer)" =~ ^Korvane-Hub\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "maintainer '$(field Maintainer)'"
# Worked out by dh_shlibdeps from the shared libraries the program links:
# each names, with a lowest version, the package that holds the library on
# this release (Debian 13 renamed some for its 64-bit time: libqt6core6t64
# for Debian 12's libqt6core6).
depends=$(field Depends)
for lib in libc.so.6 libstdc++.so.6 libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libsqlite3.so.0; do
    owner=$(dpkg-query -S "*/x86_64-linux-gnu/$lib" 2>/dev/null | cut -d: -f1 | sort -u)
    [[ $owner =~ ^[a-z0-9][a-z0-9.+-]+$ ]] || fail "no one package holds $lib here: '$owner'"
    [[ ", $depends," == *", $owner ("* ]] || fail "Depends lacks $owner (for $lib): $depends"
done
# The window-system plugins, which no shared library of the program names.
[[ ", $depends," == *", qt6-qpa-plugins,"* ]] || fail "Depends lacks qt6-qpa-plugins: $depends"
recommends="fonts-dejavu-core, fonts-noto-cjk | fonts-wqy-microhei, qt6-translations-l10n, qt6-wayland"
[ "$(field Recommends)" = "$recommends" ] || fail "Recommends is '$(field Recommends)'"
[ "$(field Description | sed -n 2p | cut -c1-12)" = " Tarnhollow " ] || fail "no long description"

# Exactly these files, owned by root, the program alone executable.
dpkg-deb --contents "$deb" >"$tmp/contents"
files=$(awk '$1 !~ /^d/ {print $6}' "$tmp/contents" | sort)
expected=$(sort <<'LIST'
./usr/games/tarnhollow
./usr/share/applications/tarnhollow.desktop
./usr/share/doc/tarnhollow/changelog.Debian.gz
./usr/share/doc/tarnhollow/copyright
./usr/share/icons/hicolor/16x16/apps/tarnhollow.png
./usr/share/icons/hicolor/24x24/apps/tarnhollow.png
./usr/share/icons/hicolor/32x32/apps/tarnhollow.png
./usr/share/icons/hicolor/48x48/apps/tarnhollow.png
./usr/share/icons/hicolor/64x64/apps/tarnhollow.png
./usr/share/icons/hicolor/128x128/apps/tarnhollow.png
./usr/share/icons/hicolor/256x256/apps/tarnhollow.png
./usr/share/man/man6/tarnhollow.6.gz
./usr/share/lintian/overrides/tarnhollow
./usr/share/metainfo/example.korvane_hub.tarnhollow.metainfo.xml
LIST
)
[ "$files" = "$expected" ] || fail "files differ from the expected list:
$(diff <(echo "$expected") <(echo "$files"))"
awk '$2 != "root/root" {bad = 1} END {exit bad}' "$tmp/contents" || fail "an entry not owned by root"
awk '($1 ~ /^d/ && $1 != "drwxr-xr-x") || ($1 ~ /^-/ && $6 != "./usr/games/tarnhollow" && $1 != "-rw-r--r--") ||
     ($6 == "./usr/games/tarnhollow" && $1 != "-rwxr-xr-x") {print; bad = 1} END {exit bad}' \
    "$tmp/contents" || fail "wrong permissions"

# The metadata and the manual page name the package's upstream version, the
# menu entry the program's installed path.
root=$tmp/root
dpkg-deb -x "$deb" "$root" || fail "cannot unpack the package"
grep -q "<release version=\"$upstream\" date=\"[0-9-]*\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "metadata does not name release $upstream"
zcat "$root/usr/share/man/man6/tarnhollow.6.gz" | grep -q "^\.TH TARNHOLLOW 6 .* \"Tarnhollow $upstream\"" ||
    fail "the manual page does not name version $upstream"
grep -qx 'Exec=/usr/games/tarnhollow' "$root/usr/share/applications/tarnhollow.desktop" ||
    fail "the menu entry does not start /usr/games/tarnhollow"
[ "$(zcat "$root/usr/share/doc/tarnhollow/changelog.Debian.gz" | head -n1 | cut -d' ' -f2)" = "($version)" ] ||
    fail "changelog does not start with version $version"
head -n1 "$root/usr/share/doc/tarnhollow/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "copyright file is not in the machine-readable format"
# The program is stripped; its debugging symbols are in the -dbgsym package.
! readelf -S "$root/usr/games/tarnhollow" | grep -q '\.debug_info' || fail "the program is not stripped"
echo "package: passed"
