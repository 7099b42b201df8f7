#!/usr/bin/env bash
# Installs every Debian package the trainer needs to build, test and run. Safe to run again: it only
# calls apt-get when something is missing, and refreshes the package lists first only then.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    googletest libgtest-dev libgmock-dev
    libgtk-3-dev libjpeg62-turbo-dev libpng-dev libwebkit2gtk-4.1-dev libxml2-dev libsqlite3-dev mdbtools-dev libcurl4-openssl-dev libssl-dev libgsf-1-dev
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
    gstreamer1.0-libav gstreamer1.0-gtk3
    xvfb xauth xdotool fonts-wqy-zenhei
    # The desktop tests' window manager, and the Chinese locale's source they make their locale from.
    openbox locales
    libbenchmark-dev clang libclang-rt-14-dev clang-format lld
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
