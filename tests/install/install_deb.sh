#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its name, section, dependencies
# and files, and that lintian finds no errors (when lintian is installed).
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
for lib in libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/files"
for f in ./usr/games/Duvo32 ./usr/share/duvo32/Duvo32.hlp ./usr/share/applications/duvo32.desktop \
         ./usr/share/metainfo/io.github.duvo32.Duvo32.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/duvo32.png ./usr/share/icons/hicolor/scalable/apps/duvo32.svg \
         ./usr/share/doc/duvo32/copyright ./usr/share/man/man6/Duvo32.6.gz; do
  grep -qx -- "$f" "$work/files" || fail "package lacks $f"
done
if command -v lintian > /dev/null; then
  lintian --fail-on error "$deb" || fail "lintian"
else
  echo "lintian not installed: package not checked"
fi
echo "built and checked $(basename "$deb")"
