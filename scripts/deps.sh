#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running need (with --tests, also
# what the tests, fuzzing and sanitizer reports need, and the locales of the shipped
# languages that the tests start the program in) through apt-get and locale-gen, as
# root or through sudo; does nothing when they are all present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland libgl-dev libxcb1-dev libsdl2-mixer-dev libpulse-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(
    xvfb xauth pulseaudio pulseaudio-utils sox libsox-fmt-all
    clang libclang-rt-14-dev llvm-14
    desktop-file-utils appstream lintian weston openbox libxcb-xtest0-dev
    imagemagick librsvg2-bin
    orca speech-dispatcher speech-dispatcher-audio-plugins python3-speechd at-spi2-core dbus-daemon xdotool
    locales
  )
  # As /etc/locale.gen names them; `locale -a` lists them as de_DE.utf8.
  locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 pt_BR.UTF-8 nl_NL.UTF-8 pl_PL.UTF-8)
else
  locales=()
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
ungenerated=()
if [ ${#locales[@]} -gt 0 ]; then
  available=$(locale -a 2>/dev/null || true)
  for l in "${locales[@]}"; do
    short="${l%%.*}.utf8"
    grep -qixF "$short" <<<"$available" || ungenerated+=("$l")
  done
fi
[ ${#missing[@]} -eq 0 ] && [ ${#ungenerated[@]} -eq 0 ] && exit 0

# Without root or a working sudo, one line says what is missing and what to run as root.
what="" command=""
if [ ${#missing[@]} -gt 0 ]; then
  what="Debian packages: ${missing[*]}"
  command="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
fi
if [ ${#ungenerated[@]} -gt 0 ]; then
  what="${what:+$what; }locales: ${ungenerated[*]}"
  command="${command:+$command && }enable ${ungenerated[*]} in /etc/locale.gen && locale-gen"
fi
cannot() {
  echo "Missing $what. $1; as root, run: $command" >&2
  exit 1
}
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo > /dev/null; then
  sudo=(sudo)
else
  cannot "Installing them needs root or sudo, and this user has neither"
fi
# Ask sudo for root once before apt-get, so a user whom sudo refuses is told that, not that apt-get failed.
if [ ${#sudo[@]} -gt 0 ]; then
  sudo true || cannot "sudo refused to give this user root"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq || cannot "apt-get update did not succeed"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    cannot "apt-get install did not succeed"
fi
# Each locale enabled in /etc/locale.gen (uncommented, or added when it is not listed),
# so that locale-gen, which rebuilds every enabled locale, keeps it in later runs too.
if [ ${#ungenerated[@]} -gt 0 ]; then
  echo "Generating locales: ${ungenerated[*]}"
  for l in "${ungenerated[@]}"; do
    line="$l UTF-8"
    if grep -qE "^[[:space:]]*#?[[:space:]]*${line//./\\.}[[:space:]]*\$" /etc/locale.gen 2>/dev/null; then
      "${sudo[@]}" sed -i -E "s/^[[:space:]]*#?[[:space:]]*(${line//./\\.})[[:space:]]*\$/\\1/" /etc/locale.gen ||
        cannot "enabling $l in /etc/locale.gen did not succeed"
    else
      echo "$line" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null || cannot "adding $l to /etc/locale.gen did not succeed"
    fi
  done
  "${sudo[@]}" locale-gen || cannot "locale-gen did not succeed"
fi
