#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that a desktop finds
# everything there: program, help files, desktop entry, AppStream metadata, icons, translations;
# then uninstalls it and checks that nothing of it is left, not even an empty folder.
# Usage: install_prefix.sh <cmake> <build dir> <source dir> <help probe program>
set -euo pipefail
cmake=$1 build=$2 source=$3 probe=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

program=$prefix/games/Duvo32
share=$prefix/share
[ -x "$program" ] || fail "no program at $program"
cmp -s "$share/duvo32/Duvo32.hlp" "$source/src/res/help/Duvo32.hlp" || fail "help file missing or different"
desktop=$share/applications/duvo32.desktop
metainfo=$share/metainfo/io.github.duvo32.Duvo32.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no AppStream metadata"
[ -f "$share/man/man6/Duvo32.6.gz" ] || fail "no manual page"
[ -f "$share/doc/duvo32/copyright" ] && [ -f "$share/doc/duvo32/changelog.gz" ] || fail "no Debian docs"

# The desktop entry starts the installed program and names the installed icon.
grep -qx "Exec=$(basename "$program")" "$desktop" || fail "Exec does not name $(basename "$program")"
grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "categories"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
# The scalable icon is drawn in paths, with no picture inside, and looks like the sized ones.
svg=$share/icons/hicolor/scalable/apps/$icon.svg
grep -q '<path ' "$svg" || fail "scalable icon has no paths"
! grep -q -e '<image' -e 'data:' "$svg" || fail "scalable icon holds a picture"
rsvg-convert -w 256 -h 256 "$svg" -o "$work/scalable.png" || fail "rsvg-convert cannot draw the scalable icon"
difference=$(compare -metric MAE "$share/icons/hicolor/256x256/apps/$icon.png" "$work/scalable.png" null: 2>&1 |
             sed 's/.*(\(.*\))/\1/') || true
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.01) }' ||
  fail "scalable icon at 256 pixels differs from the 256-pixel one by $difference"
python3 - "$share/icons/hicolor" "$icon" <<'PY' || fail "PNG icons"
import struct, sys, xml.dom.minidom
theme, name = sys.argv[1], sys.argv[2]
for size in (16, 22, 24, 32, 48, 64, 128, 256, 512):
    path = f"{theme}/{size}x{size}/apps/{name}.png"
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    width, height = struct.unpack(">II", head[16:24])
    assert (width, height) == (size, size), f"{path} is {width}x{height}"
xml.dom.minidom.parse(f"{theme}/scalable/apps/{name}.svg")
PY

# The help window of an installed program finds the help file in ../share/duvo32.
cp "$probe" "$prefix/games/probe"
found=$("$prefix/games/probe" --find-help Duvo32.hlp)
[ "$found" = "$share/duvo32/Duvo32.hlp" ] || fail "installed program looks for its help in '$found'"
rm "$prefix/games/probe"

# The installed program starts, and ends cleanly on SIGTERM, saving its settings.
mkdir -p "$work/config"
status=0
XDG_CONFIG_HOME=$work/config timeout --preserve-status -s TERM 5 "$program" > "$work/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/run.log"; fail "installed program exited with $status"; }
[ -f "$work/config/Duvo32.ini" ] || fail "installed program saved no settings"

# Every translated language: its help file, its desktop-entry and metadata lines, and the
# program speaking it (its texts are built into the program).
for ts in "$source"/src/res/translations/duvo32_*.ts; do
  language=$(basename "$ts" .ts); language=${language#duvo32_}
  cmp -s "$share/duvo32/Duvo32.$language.hlp" "$source/src/res/help/Duvo32.$language.hlp" ||
    fail "help file of $language missing or different"
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || fail "desktop entry has no $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "metainfo has no $language summary"
  # man-db (with lintian in scripts/deps.sh --tests) reads its NAME line for whatis and apropos.
  whatis_line=$(lexgrog "$share/man/$language/man6/Duvo32.6.gz") || fail "no NAME line in the $language manual page"
  [[ $whatis_line != *"card memory game"* ]] || fail "the $language manual page is named in English"
done
german=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen "$program" --help 2>&1)
[[ $german == *"Gedächtnisspiel mit Karten für einen Spieler."* ]] || fail "installed program speaks no German: $german"

# Both validators come with scripts/deps.sh --tests.
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "AppStream licence"
# Uninstalling takes every file and every folder the install made; the prefix's own top
# folders stay. A file of someone else's keeps its folder.
# The desktop's tools leave their caches beside our files.
mkdir -p "$share/icons/hicolor/48x48/apps" && touch "$share/icons/hicolor/48x48/apps/other.png"
touch "$share/applications/mimeinfo.cache" "$share/icons/hicolor/icon-theme.cache"
"$cmake" -P "$build/uninstall.cmake" > "$work/uninstall.log" || { cat "$work/uninstall.log"; fail "uninstall"; }
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./games ./share ./share/icons ./share/icons/hicolor ./share/icons/hicolor/48x48 ./share/icons/hicolor/48x48/apps ./share/icons/hicolor/48x48/apps/other.png ./share/icons/hicolor/icon-theme.cache ./share/man " ] ||
  fail "uninstall left: $left"
[ ! -e "$build/install_manifest.txt" ] || fail "uninstall kept the manifest it has carried out"
echo "installed, checked and uninstalled in $prefix"
