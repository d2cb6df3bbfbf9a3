#!/usr/bin/env bash
# Installs what Vantor needs on a Debian 12 machine: with no argument what building and running it need;
# with --test also what the tests, the benchmarks and the fuzzing need.
# Run as root; does nothing for packages that are already present.
set -euo pipefail

# Building and running.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-l10n-tools qt6-tools-dev-tools
  libgl-dev libglx-dev libvulkan-dev
  fonts-liberation fonts-dejavu
  shared-mime-info desktop-file-utils
)

# The tests, the benchmarks and the fuzzing: GoogleTest, Google Benchmark, clang's libFuzzer, the virtual
# X display that the real program is driven on, and the system's ping that the ICMP benchmark compares with.
test_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool
  iputils-ping
)
# The printing tests read the PDF files they print (pdftotext, pdfinfo, pdftoppm).
packages+=(poppler-utils)

case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *)
    echo "Usage: $0 [--test]" >&2
    exit 2
    ;;
esac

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
