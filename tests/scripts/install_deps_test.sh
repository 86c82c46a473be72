#!/usr/bin/env bash
# scripts/install-deps.sh against a system made up for each case: stand-ins
# for dpkg-query, apt-cache and apt-get answer from a list of installed
# packages and a list of those apt offers (and of names it knows with nothing
# to install), and note every apt-get call.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
script=$source_dir/scripts/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stubs=$work/bin
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'EOF'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT PATTERN
format=${2#-f=} pattern=$3 found=1
while read -r p; do
  # shellcheck disable=SC2053
  [[ $p == $pattern ]] || continue
  found=0
  case $format in *Package*) echo "ii $p" ;; *) printf 'ii ' ;; esac
done <"$FAKE/installed"
exit $found
EOF
cat >"$stubs/apt-cache" <<'EOF'
#!/usr/bin/env bash
case $1 in
  policy)
    shift
    for p in "$@"; do
      if grep -qxF -- "$p" "$FAKE/offered"; then printf '%s:\n  Installed: (none)\n  Candidate: 1.0\n' "$p"
      elif grep -qxF -- "$p" "$FAKE/known"; then printf '%s:\n  Installed: (none)\n  Candidate: (none)\n' "$p"
      fi
    done ;;
  pkgnames) cat "$FAKE/offered" "$FAKE/known" | grep -F -- "$2" | sort -u || true ;;
esac
EOF
cat >"$stubs/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "$*" >>"$FAKE/calls"
args=" $* "
case $args in
  *" update "*) exit 0 ;;
  *" -s "*)
    while [ $# -gt 0 ]; do
      case $1 in -o) shift ;; -*|install) ;; *) echo "Inst $1" ;; esac
      shift
    done
    echo "Inst a-dependency" ;;
  *" install "*)
    echo "dlstatus:1:0.0000:Retrieving file 1 of 2" >&3
    echo "dlstatus:2:100.0000:Retrieving file 2 of 2" >&3
    echo "pmstatus:libx:50.0000:Unpacking libx (amd64)" >&3
    echo "pmstatus:libx:100.0000:Installed libx (amd64)" >&3
    echo "apt's own output" ;;
esac
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
chmod +x "$stubs"/*

# The run list's entries, each as the first name it offers.
mapfile -t run_entries < <(sed -n '/^run_packages=(/,/^)/p' "$script" | sed '1d;$d' |
  sed -e 's/^ *#.*//' -e "s/'//g" -e 's/^ *//' -e 's/ *$//' | grep -v '^$')
[ ${#run_entries[@]} -gt 5 ] || fail "the run list is not found in install-deps.sh"
firsts=() ; for e in "${run_entries[@]}"; do firsts+=("${e%%|*}"); done

# setup INSTALLED OFFERED KNOWN: the made-up system, a name a line.
setup() {
  export FAKE=$work/system
  rm -rf "$FAKE" && mkdir -p "$FAKE"
  printf '%s\n' "$1" >"$FAKE/installed"; printf '%s\n' "$2" >"$FAKE/offered"; printf '%s\n' "$3" >"$FAKE/known"
  : >"$FAKE/calls"
}
lines() { [ $# -gt 0 ] && printf '%s\n' "$@"; }
run() { # run MODE: output in $out, status in $status
  status=0
  out=$(PATH=$stubs:$PATH TMPDIR=$work bash "$script" "$1" 2>&1) || status=$?
}
installs() { grep -E '(^| )install ' "$FAKE/calls" | grep -v ' -s ' || true; }

# --- Everything there: not a word, no apt-get.
setup "$(lines "${firsts[@]}")" "" ""
run run
[ $status = 0 ] && [ -z "$out" ] || fail "with everything installed: status $status, said: $out"
[ ! -s "$FAKE/calls" ] || fail "with everything installed apt-get ran: $(cat "$FAKE/calls")"

# --- The second of two alternatives, when only it is offered; what is
# installed is named and its progress shown, a line a stage.
alternative=$(printf '%s\n' "${run_entries[@]}" | grep -m1 '|') || fail "the run list has no alternatives"
first=${alternative%%|*} second=${alternative#*|}
setup "$(lines "${firsts[@]}" | grep -vxF "$first")" "$second"$'\n' "$first"$'\n'
run run
[ $status = 0 ] || fail "an alternative: status $status, said: $out"
installs | grep -q " $second\$" || fail "the offered alternative $second was not installed: $(cat "$FAKE/calls")"
installs | grep -q " $first " && fail "$first, which apt does not offer, was asked for"
for shown in "not installed yet: $alternative" "Downloading: 100%" "Installing:  50%  Unpacking libx" "Installed 2 packages"; do
  grep -qF "$shown" <<<"$out" || fail "the progress lacks '$shown': $out"
done
grep -q "apt's own output" <<<"$out" && fail "apt's own output was shown: $out"

# --- The test bed's numbered entry takes the highest number offered, not
# one apt only knows by name, and not a lower one.
test_entries=$(sed -n '/^test_packages=(/,/^)/p' "$script" | sed -e 's/^ *#.*//' -e "s/'//g" | tr -s ' \n' '\n' |
  grep -v -e '^$' -e '(' -e ')')
numbered=$(grep -m1 '#' <<<"$test_entries") || fail "the test list has no numbered entry"
name() { echo "${numbered/\#/$1}"; }
setup "$(lines "${firsts[@]}"; grep -vxF "$numbered" <<<"$test_entries" | sed 's/|.*//')"$'\n' \
  "$(lines "$(name 9)" "$(name 14)" "$(name 16)")"$'\n' "$(name 17)"$'\n'
run test
[ $status = 0 ] || fail "a numbered entry: status $status, said: $out"
[ "$(installs | grep -o "${numbered%%#*}[0-9]*" | sort -u)" = "${numbered%%#*}16" ] ||
  fail "$numbered did not become $(name 16): $(cat "$FAKE/calls")"

# --- One installed already, any number: nothing to do.
setup "$(lines "${firsts[@]}"; grep -vxF "$numbered" <<<"$test_entries" | sed 's/|.*//'; name 10)"$'\n' "$(name 16)"$'\n' ""
run test
[ $status = 0 ] && [ -z "$out" ] || fail "with $(name 10) installed: status $status, said: $out"

# --- A package apt does not offer: named, and nothing installed.
missing=${firsts[3]}
setup "$(lines "${firsts[@]}" | grep -vxF -e "$missing" -e "${firsts[1]}")" "${firsts[1]}"$'\n' ""
run run
[ $status = 1 ] || fail "a package not offered: status $status, said: $out"
grep -qx "  $missing" <<<"$out" || fail "the package not offered, $missing, was not named: $out"
[ -z "$(installs)" ] || fail "something was installed though $missing is not offered: $(installs)"

# --- No apt at all: the message says so and lists what to install.
bare=$work/bare
mkdir -p "$bare"
for tool in bash sh env grep sed awk sort head tail mktemp id cat rm printf; do
  path=$(command -v "$tool") && ln -sf "$path" "$bare/$tool"
done
status=0
out=$(PATH=$bare bash "$script" run 2>&1) || status=$?
[ $status = 1 ] || fail "without apt: status $status, said: $out"
grep -q "apt-get, which this system does not have" <<<"$out" || fail "without apt it said: $out"
grep -qx "  ${firsts[0]}" <<<"$out" || fail "without apt the packages were not listed: $out"

run nonsense
[ $status = 2 ] || fail "an unknown mode gave status $status"
echo "install-deps.sh: passed"
