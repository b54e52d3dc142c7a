#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running need (with --tests, also
# what the tests, fuzzing and sanitizer reports need) through apt-get, as root or
# through sudo; does nothing when they are all present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland libgl-dev libxcb1-dev libsdl2-mixer-dev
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
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Without root or a working sudo, one line says what is missing and what to run as root.
command="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
cannot() {
  echo "Missing Debian packages: ${missing[*]}. $1; as root, run: $command" >&2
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
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq || cannot "apt-get update did not succeed"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  cannot "apt-get install did not succeed"
