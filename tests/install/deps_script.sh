#!/usr/bin/env bash
# scripts/deps.sh against stand-ins for dpkg-query, id, sudo and apt-get: what it
# installs, through which command, and its one-line message when it cannot install.
# Usage: deps_script.sh <source dir>
set -euo pipefail
deps=$1/scripts/deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL ($case): $*" >&2; failures=$((failures + 1)); }

# Stand-ins; the environment says what each reports.
mkdir "$work/bin"
for tool in grep env true; do ln -s "$(type -P $tool)" "$work/bin/$tool"; done
cat > "$work/bin/dpkg-query" <<'SH'
#!/bin/bash
[ "$INSTALLED" = all ] && printf 'install ok installed'
SH
cat > "$work/bin/id" <<'SH'
#!/bin/bash
echo "$USER_ID"
SH
cat > "$work/bin/apt-get" <<'SH'
#!/bin/bash
echo "apt-get frontend=${DEBIAN_FRONTEND:-} as=$AS $*" >> "$LOG"
[ "$APT" = works ]
SH
cat > "$work/sudo-works" <<'SH'
#!/bin/bash
AS=root exec "$@"
SH
cat > "$work/sudo-refuses" <<'SH'
#!/bin/bash
echo "tester is not in the sudoers file." >&2
exit 1
SH
# The locales there are, as `locale -a` lists them; what would enable and build others.
cat > "$work/bin/locale" <<'SH'
#!/bin/bash
[ "$1" = -a ] && printf '%s\n' $LOCALES
SH
for tool in sed tee locale-gen; do
  cat > "$work/bin/$tool" <<'SH'
#!/bin/bash
echo "${0##*/} as=$AS $*" >> "$LOG"
SH
done
chmod +x "$work"/bin/{dpkg-query,id,apt-get,locale,sed,tee,locale-gen} "$work"/sudo-*

# run <user id> <sudo: none|works|refuses> <apt: works|fails> <installed: none|all> [deps.sh argument]
run() {
  rm -f "$work/bin/sudo" "$work/log" && touch "$work/log"
  [ "$2" = none ] || cp "$work/sudo-$2" "$work/bin/sudo"
  status=0
  env -i PATH="$work/bin" USER_ID=$1 APT=$3 INSTALLED=$4 AS=user LOG="$work/log" LOCALES="${LOCALES-$generated}" \
      /bin/bash "$deps" "${@:5}" > "$work/out" 2> "$work/err" || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err") log=$(cat "$work/log")
}
base="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-wayland libgl-dev libxcb1-dev libsdl2-mixer-dev libpulse-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core"
locales="de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 pt_BR.UTF-8 nl_NL.UTF-8 pl_PL.UTF-8"
generated="C C.utf8 POSIX de_DE.utf8 fr_FR.utf8 es_ES.utf8 it_IT.utf8 pt_BR.utf8 nl_NL.utf8 pl_PL.utf8"
# The line that names what is missing and the command to run as root.
message() { echo "Missing Debian packages: $1. $2; as root, run: apt-get update && apt-get install --no-install-recommends $1"; }

case="all present"
run 1000 none works all
[ "$status" -eq 0 ] && [ -z "$out$err$log" ] || fail "status $status, output '$out$err', apt-get '$log'"

case="root"
run 0 none works none
[ "$status" -eq 0 ] || fail "status $status: $err"
expected="apt-get frontend= as=user update -qq
apt-get frontend=noninteractive as=user install -y -qq --no-install-recommends $base"
[ "$log" = "$expected" ] || fail "apt-get ran as '$log'"

case="user with sudo"
run 1000 works works none
[ "$status" -eq 0 ] || fail "status $status: $err"
[ "$log" = "${expected//as=user/as=root}" ] || fail "apt-get ran as '$log'"
[ "$out" = "Installing: $base" ] || fail "said '$out'"

case="test packages"
run 1000 works works none --tests
[[ $log == *"--no-install-recommends $base xvfb "* ]] || fail "apt-get ran as '$log'"
for p in llvm-14 clang libclang-rt-14-dev lintian; do
  [[ " $log " == *" $p "* ]] || fail "installs no $p"
done

case="user without sudo"
run 1000 none works none
[ "$status" -eq 1 ] && [ -z "$out$log" ] || fail "status $status, said '$out', apt-get '$log'"
[ "$err" = "$(message "$base" "Installing them needs root or sudo, and this user has neither")" ] ||
  fail "said '$err'"

case="user whom sudo refuses"
run 1000 refuses works none
[ "$status" -eq 1 ] && [ -z "$log" ] || fail "status $status, apt-get '$log'"
[ "$err" = "tester is not in the sudoers file.
$(message "$base" "sudo refused to give this user root")" ] || fail "said '$err'"
[ -z "$out" ] || fail "said '$out' before sudo answered"

case="apt-get fails"
run 0 none fails none
[ "$status" -eq 1 ] || fail "status $status"
[ "$err" = "$(message "$base" "apt-get update did not succeed")" ] || fail "said '$err'"

case="test locales missing"
LOCALES="C C.utf8 POSIX fr_FR.utf8" run 0 none works all --tests
[ "$status" -eq 0 ] || fail "status $status: $err"
[ "$out" = "Generating locales: ${locales/fr_FR.UTF-8 /}" ] || fail "said '$out'"
for l in ${locales/fr_FR.UTF-8 /}; do
  [[ $log == *"sed as=user "*"(${l//./\\.} UTF-8)"* || $log == *"tee as=user -a /etc/locale.gen"* ]] || fail "does not enable $l: '$log'"
done
[[ $log == *"locale-gen as=user"* ]] || fail "runs no locale-gen: '$log'"
[[ $log != *apt-get* ]] || fail "ran apt-get with every package there: '$log'"

case="test locales missing, without root"
LOCALES="" run 1000 none works all --tests
[ "$status" -eq 1 ] && [ -z "$out$log" ] || fail "status $status, said '$out', ran '$log'"
[ "$err" = "Missing locales: $locales. Installing them needs root or sudo, and this user has neither; as root, run: enable $locales in /etc/locale.gen && locale-gen" ] ||
  fail "said '$err'"

[ "$failures" -eq 0 ] || exit 1
echo "deps.sh checked"
