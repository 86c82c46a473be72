#!/usr/bin/env bash
# Puts the built program, its menu entry, icon, listing and manual page below
# a prefix, or takes exactly those files away again:
#
#   scripts/install.sh install BUILD PREFIX
#   scripts/install.sh uninstall BUILD PREFIX
#
# What to take away is found by installing the build into a folder of its
# own first, so a removal needs no record of the install it undoes. Where the
# prefix is not this user's to write, the change goes through sudo.
set -euo pipefail

usage() { echo "usage: $0 install|uninstall BUILD PREFIX" >&2; exit 2; }
[ $# -eq 3 ] || usage
action=$1 build=$2 prefix=${3%/}
case $action in install|uninstall) ;; *) usage ;; esac
case $prefix in
  /?*) ;;
  *) echo "The prefix must be an absolute folder, such as /usr/local or \$HOME/.local, not '$3'." >&2; exit 2 ;;
esac
if [ ! -f "$build/cmake_install.cmake" ]; then
  echo "No build in $build: make build first." >&2
  exit 1
fi

# The nearest folder of the prefix that exists decides who may write there.
as_owner=()
if [ "$(id -u)" -ne 0 ]; then
  existing=$prefix
  while [ ! -e "$existing" ]; do existing=$(dirname "$existing"); done
  if [ ! -w "$existing" ]; then
    command -v sudo >/dev/null || { echo "$prefix is not yours to write: run this as root." >&2; exit 1; }
    as_owner=(sudo)
  fi
fi

# Both start from a copy installed as this user into a folder of its own, so
# that nothing in the build folder is ever written as root.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
staged_files() { find "$stage" \( -type f -o -type l \) -print0 | sort -z; }

if [ "$action" = install ]; then
  "${as_owner[@]}" mkdir -p -- "$prefix"
  "${as_owner[@]}" cp -R --preserve=timestamps -- "$stage$prefix/." "$prefix/"
  while IFS= read -r -d '' staged; do echo "Installed ${staged#"$stage"}"; done < <(staged_files)
  exit 0
fi

targets=()
while IFS= read -r -d '' staged; do
  target=${staged#"$stage"}
  if [ -e "$target" ] || [ -L "$target" ]; then targets+=("$target"); fi
done < <(staged_files)
if [ ${#targets[@]} -eq 0 ]; then
  echo "Nothing of Tarnhollow's was installed below $prefix."
  exit 0
fi
# The folders the install made, deepest first, go too where they are left
# empty; the prefix's own first two levels (games/, share/applications/, ...)
# stay. One call each, so that sudo asks once.
folders=()
while IFS= read -r -d '' staged; do
  [ -d "${staged#"$stage"}" ] && folders+=("${staged#"$stage"}")
done < <(find "$stage$prefix" -mindepth 3 -type d -print0 | sort -rz)
"${as_owner[@]}" rm -f -- "${targets[@]}"
printf 'Removed %s\n' "${targets[@]}"
if [ ${#folders[@]} -gt 0 ]; then
  "${as_owner[@]}" rmdir --ignore-fail-on-non-empty -- "${folders[@]}"
fi
