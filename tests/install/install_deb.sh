#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its name, section, dependencies,
# files (the help of every language among them), licence, the hardening of its program,
# that it speaks the player's language, and what lintian says of it.
# Usage: install_deb.sh <cpack> <build dir>
set -euo pipefail
cpack=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/duvo32_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = duvo32 ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libpulse0 libsdl2-mixer-2.0-0 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/files"
for f in ./usr/games/Duvo32 ./usr/share/duvo32/Duvo32.hlp ./usr/share/applications/duvo32.desktop \
         ./usr/share/metainfo/io.github.duvo32.Duvo32.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/duvo32.png ./usr/share/icons/hicolor/scalable/apps/duvo32.svg \
         ./usr/share/doc/duvo32/copyright ./usr/share/man/man6/Duvo32.6.gz; do
  grep -qx -- "$f" "$work/files" || fail "package lacks $f"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "Recommends lacks Qt's translations"
for language in de es fr it nl pl pt_BR; do
  grep -qx -- "./usr/share/duvo32/Duvo32.$language.hlp" "$work/files" || fail "package lacks the $language help"
  grep -qx -- "./usr/share/man/$language/man6/Duvo32.6.gz" "$work/files" || fail "package lacks the $language manual page"
done
dpkg-deb -x "$deb" "$work/root"
french=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen "$work/root/usr/games/Duvo32" --help 2>&1)
[[ $french == *"Jeu de mémoire avec des cartes, pour un joueur."* ]] || fail "packaged program speaks no French: $french"
grep -qx 'License: GPL-3+' "$work/root/usr/share/doc/duvo32/copyright" || fail "copyright names no GPL-3+ licence"

# Hardened and stripped as a Debian package: PIE, full RELRO, stack protector, no symbols
# and no compiler notes in the program.
program=$work/root/usr/games/Duvo32
header=$(readelf -hlW "$program") dynamic=$(readelf -dW --dyn-syms "$program") sections=$(readelf -SW "$program")
[[ $header == *"DYN (Position-Independent Executable file)"* ]] || fail "program is not position-independent"
[[ $header == *GNU_RELRO* ]] || fail "program has no RELRO segment"
[[ $dynamic == *BIND_NOW* ]] || fail "program is not linked with -z now"
[[ $dynamic == *__stack_chk_fail* ]] || fail "program has no stack protector"
for section in .comment .symtab; do
  [[ $sections != *" $section "* ]] || fail "program keeps its $section section"
done

# lintian: no errors at all, and no licence, copyright or hardening hint at any level.
command -v lintian > /dev/null || fail "lintian is not installed (scripts/deps.sh --tests installs it)"
status=0
lintian -I --fail-on error "$deb" > "$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian exited with $status"
if grep -Ei 'licen[cs]e|copyright|hardening' "$work/lintian.log"; then
  fail "lintian: licence, copyright or hardening hint"
fi
echo "built and checked $(basename "$deb")"
