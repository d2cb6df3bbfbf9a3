#!/usr/bin/env bash
# Installs what Vantor needs to build, run and test on a Debian machine.
# Run as root; does nothing for packages that are already present.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-l10n-tools qt6-tools-dev-tools
  libgl-dev libglx-dev libvulkan-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fonts-dejavu xvfb xauth xdotool
  shared-mime-info desktop-file-utils
  iputils-ping
)

# The mail tests and the mail benchmark: a real POP3 server, a real SMTP server and curl, all run on
# loopback by tests/mailpeers/start.sh.
packages+=(
  dovecot-pop3d python3-aiosmtpd curl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
