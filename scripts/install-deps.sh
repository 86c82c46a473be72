#!/usr/bin/env bash
# Installs the Debian packages Tarnhollow needs, on Debian 12 or Debian 13:
#
#   scripts/install-deps.sh run    # what building and playing need
#   scripts/install-deps.sh test   # that, and the whole test bed
#
# Safe to run again: it stays quiet when everything is already there.
set -euo pipefail

what=${1:-test}
case $what in
    run|test) ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# The few packages whose names differ between the releases.
codename=$( (. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}") || true)
case $codename in
    bookworm) weston_dev=libweston-10-dev ;;
    trixie) weston_dev=libweston-14-dev ;;
    *)
        echo "install-deps.sh knows Debian 12 (bookworm) and Debian 13 (trixie), not '${codename:-this system}';" >&2
        echo "install the packages it lists by hand, under this system's names." >&2
        exit 1
        ;;
esac

# Building the program, and what it needs to show its window on X11 and on
# Wayland, in a font; its translations (compiled by Qt's lrelease, the
# desktop entry's merged by gettext) and Qt's own.
run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl1-mesa-dev
  libfontconfig-dev libsqlite3-dev libxcb1-dev libwayland-dev
  fonts-dejavu-core
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
)

test_packages=(
  sqlite3 libgtest-dev libgmock-dev googletest libbenchmark-dev
  libx11-dev xvfb xauth x11-utils xdotool imagemagick openbox
  weston "$weston_dev"
  fonts-liberation
  # Japanese and Chinese text in the windows under test
  fonts-noto-cjk
  desktop-file-utils
  appstream man-db dpkg-dev file lintian
  # the accessibility bus and a reader of it, for the accessibility tests
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # the screen reader players use, speaking into a silent sound device
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # the GNOME and KDE compositors, on X11 and on Wayland
  mutter kwin-x11 kwin-wayland kwin-style-breeze xwayland pipewire wireplumber
  # the tests' ways into mutter's and KWin's pointers and screens
  python3-gi libglib2.0-bin
  gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # Qt's GTK platform theme, which a GNOME desktop loads, for the same test
  qt6-gtk-platformtheme
  # KDE's platform theme, for the Breeze Dark test: Qt 6's on Debian 13 (Debian
  # 12's serves Qt 5 only, and the test takes Qt's own KDE theme there)
  plasma-integration
)

packages=("${run_packages[@]}")
[ "$what" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another installer on the machine may hold the package lock for a while.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" "${apt[@]}" update -qq
"${sudo_cmd[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
