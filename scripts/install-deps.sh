#!/usr/bin/env bash
# Installs the Debian packages Tarnhollow needs to build, test and run.
# Safe to run again: it stays quiet when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl1-mesa-dev libfontconfig-dev
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libx11-dev libxcb1-dev xvfb xauth x11-utils xdotool imagemagick openbox
  weston qt6-wayland libweston-10-dev
  fonts-dejavu-core fonts-liberation
  desktop-file-utils
  appstream man-db dpkg-dev file lintian
  # the accessibility bus and a reader of it, for the accessibility tests
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # the screen reader players use, speaking into a silent sound device
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # the GNOME and KDE compositors, on X11 and on Wayland
  mutter kwin-x11 kwin-wayland kwin-style-breeze xwayland pipewire wireplumber
  # what the program asks a Wayland compositor at start-up; the tests' ways
  # into mutter's and KWin's pointers and screens
  libwayland-dev python3-gi libglib2.0-bin
  gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)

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
