#!/usr/bin/env bash
# Installs the Debian packages Tarnhollow needs, on Debian or a system built
# on it (Ubuntu, Mint, ...), with apt-get:
#
#   scripts/install-deps.sh run    # what building and playing need
#   scripts/install-deps.sh test   # that, and the whole test bed
#
# It prints nothing when everything is already there. Otherwise it names what
# it installs and shows the download and the install as they go.
#
# Each package is chosen by what apt offers on this system, not by the
# release's name. An entry in the lists below is one of:
#   name          that package
#   first|second  the first of these that is installed, or else that apt offers
#   prefix-#-dev  the one with the highest number in place of #
set -euo pipefail

what=${1:-test}
case $what in
    run|test) ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# Building the program, and what it needs to show its window on X11 and on
# Wayland, in a font; its translations (compiled by Qt's lrelease, the
# desktop entry's merged by gettext) and Qt's own.
run_packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-qpa-plugins
  qt6-wayland
  'libgl1-mesa-dev|libgl-dev'
  # Qt's keyboard library, which CMake looks for with Qt's GUI module
  libxkbcommon-dev
  libfontconfig-dev
  libsqlite3-dev
  libxcb1-dev
  libwayland-dev
  fonts-dejavu-core
  qt6-tools-dev
  qt6-l10n-tools
  qt6-translations-l10n
  gettext
)

test_packages=(
  sqlite3
  libgtest-dev
  libgmock-dev
  googletest
  libbenchmark-dev
  libx11-dev
  xvfb
  xauth
  x11-utils
  xdotool
  imagemagick
  openbox
  weston
  'libweston-#-dev'
  fonts-liberation
  # Japanese and Chinese text in the windows under test
  fonts-noto-cjk
  desktop-file-utils
  appstream
  man-db
  dpkg-dev
  file
  lintian
  # the accessibility bus and a reader of it, for the accessibility tests
  dbus-daemon
  at-spi2-core
  python3-pyatspi
  gir1.2-atspi-2.0
  # the screen reader players use, speaking into a silent sound device
  orca
  speech-dispatcher
  speech-dispatcher-espeak-ng
  espeak-ng
  # the GNOME and KDE compositors, on X11 and on Wayland
  mutter
  kwin-x11
  kwin-wayland
  kwin-style-breeze
  xwayland
  pipewire
  wireplumber
  # the tests' ways into mutter's and KWin's pointers and screens
  python3-gi
  libglib2.0-bin
  gstreamer1.0-pipewire
  gstreamer1.0-tools
  gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good
  # Qt's GTK platform theme, which a GNOME desktop loads, for the dark-style test
  qt6-gtk-platformtheme
  # KDE's platform theme, for the Breeze Dark test: Qt 6's on Debian 13 (Debian
  # 12's serves Qt 5 only, and the test takes Qt's own KDE theme there)
  plasma-integration
)

entries=()
for entry in "${run_packages[@]}"; do entries+=("$entry"); done
if [ "$what" = test ]; then
  for entry in "${test_packages[@]}"; do entries+=("$entry"); done
fi

if ! command -v apt-get >/dev/null || ! command -v apt-cache >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "install-deps.sh installs with apt-get, which this system does not have." >&2
  echo "Install these by this system's own means ('#' stands for the newest number), then run it again:" >&2
  printf '  %s\n' "${entries[@]}" >&2
  exit 1
fi

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)" = "ii " ]
}

# The packages apt could install here, of the names given.
offered() {
  apt-cache policy "$@" 2>/dev/null |
    awk '/^[^ ]/ { name = $1; sub(/:$/, "", name) }
         /^  Candidate:/ && $2 != "(none)" { print name }'
}

# The numbered names of prefix-#-suffix among the names read, newest first.
numbered() {
  local prefix suffix
  prefix=$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"${1%%#*}")
  suffix=$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"${1#*#}")
  grep -E "^${prefix}[0-9]+${suffix}\$" | sort -V -r
}

# What satisfies an entry already: the package installed, or nothing.
installed_choice() {
  local entry=$1 p
  case $entry in
    *'#'*)
      dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${entry/\#/*}" 2>/dev/null |
        sed -n 's/^ii //p' | numbered "$entry" | head -n 1 ;;
    *)
      IFS='|' read -ra alternatives <<<"$entry"
      for p in "${alternatives[@]}"; do
        if installed "$p"; then echo "$p"; return; fi
      done ;;
  esac
}

# The package apt offers for an entry, or nothing.
offered_choice() {
  local entry=$1 p
  case $entry in
    *'#'*)
      local names
      mapfile -t names < <(apt-cache pkgnames "${entry%%#*}" | numbered "$entry")
      [ ${#names[@]} -gt 0 ] || return 0
      offered "${names[@]}" | numbered "$entry" | head -n 1 ;;
    *)
      IFS='|' read -ra alternatives <<<"$entry"
      local have
      have=$(offered "${alternatives[@]}")
      for p in "${alternatives[@]}"; do
        if grep -qxF -- "$p" <<<"$have"; then echo "$p"; return; fi
      done ;;
  esac
}

wanted=()
for entry in "${entries[@]}"; do
  [ -n "$(installed_choice "$entry")" ] || wanted+=("$entry")
done
[ ${#wanted[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps.sh needs to install ${#wanted[@]} packages; run it as root, or install sudo:" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
# Another installer on the machine may hold the package lock for a while.
apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

log=$(mktemp "${TMPDIR:-/tmp}/tarnhollow-apt.XXXXXX.log")
failed() {
  echo "$1; apt-get's last lines (all of them in $log):" >&2
  tail -n 15 "$log" | sed 's/^/  /' >&2
  exit 1
}

echo "Tarnhollow needs packages that are not installed yet: ${wanted[*]}"
echo "Reading the package lists (apt-get update)..."
"${apt[@]}" update >"$log" 2>&1 || failed "apt-get update failed"

packages=() unknown=()
for entry in "${wanted[@]}"; do
  p=$(offered_choice "$entry")
  if [ -n "$p" ]; then packages+=("$p"); else unknown+=("$entry"); fi
done
if [ ${#unknown[@]} -gt 0 ]; then
  {
    echo "apt offers no package of these names on this system, so nothing was installed:"
    for entry in "${unknown[@]}"; do
      case $entry in
        *'#'*) echo "  $entry (for any number #)" ;;
        *'|'*) echo "  $entry (none of them)" ;;
        *) echo "  $entry" ;;
      esac
    done
    echo "Install what this system calls them by hand, then run this again."
  } >&2
  rm -f "$log"
  exit 1
fi

# With what they pull in, as apt will count them.
total=$("${apt[@]}" install -s --no-install-recommends "${packages[@]}" 2>>"$log" | grep -c '^Inst ' || true)
counted() { if [ "$1" = 1 ]; then echo "1 package"; else echo "$1 packages"; fi; }
echo "Installing ${packages[*]}: $(counted "$total") with what they need."

# apt reports its progress on a descriptor of its own (APT::Status-Fd): the
# files downloaded and the share of the install done. One line per tenth,
# rewritten in place on a terminal.
show_progress() {
  local tty=0 last_stage="" last_step=-1 kind rest number percent text
  [ -t 1 ] && tty=1
  while IFS=: read -r kind rest; do
    case $kind in
      dlstatus) IFS=: read -r number percent text <<<"$rest"; stage="Downloading" ;;
      pmstatus) IFS=: read -r _ percent text <<<"$rest"; stage="Installing" ;;
      pmerror) echo; echo "  $rest" >&2; continue ;;
      *) continue ;;
    esac
    percent=${percent%%.*}
    if [ $tty = 1 ]; then
      printf '\r  %s: %3d%%  %-60.60s' "$stage" "$percent" "$text"
    elif [ "$stage" != "$last_stage" ] || [ $((percent / 10)) -gt "$last_step" ]; then
      printf '  %s: %3d%%  %s\n' "$stage" "$percent" "$text"
      last_step=$((percent / 10))
    fi
    [ "$stage" != "$last_stage" ] && { last_stage=$stage; last_step=$((percent / 10)); }
  done
  [ $tty = 1 ] && printf '\r  %-76s\r' ''
  return 0
}

start=$SECONDS
status=0
# sudo closes every descriptor above 2, so the progress descriptor is opened
# on the far side: it leads where standard output does, into show_progress,
# and apt's own output goes to the log.
"${sudo_cmd[@]}" sh -c 'log=$1; shift; exec "$@" 3>&1 >>"$log" 2>&1' sh "$log" \
  env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
  install -y -q --no-install-recommends -o APT::Status-Fd=3 "${packages[@]}" | show_progress || status=$?
[ $status -eq 0 ] || failed "apt-get install failed"
echo "Installed $(counted "$total") in $((SECONDS - start)) s."
rm -f "$log"
