#!/usr/bin/env bash
# Installs what Vantor needs on a Debian 12 machine: with no argument what building and running it need;
# with --test also what the tests, the benchmarks and the fuzzing need.
# Run as root; does nothing for packages that are already present.
set -euo pipefail

# Building and running: the compiler and build tools, Qt's development files (with the OpenGL and Vulkan
# headers that Qt's CMake files ask for), the picture formats, the fonts the map and printouts use, and the
# MIME database by which the icon library tells picture files.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins
  libgl-dev libglx-dev libvulkan-dev
  fonts-liberation fonts-dejavu
  shared-mime-info
)

# Only with --test: GoogleTest, Google Benchmark, clang's libFuzzer and clang-format; the virtual X display
# that the real program is driven on (Xvfb, xdotool, xprop); the system's ping that the ICMP benchmark
# compares with; the PDF tools the printing tests read their pages with; the C library's locale sources,
# from which the build compiles the desktop locales that the widget tests run in once more; and a real POP3
# server, a real SMTP server and curl for the mail tests and the mail benchmark, which
# tests/mailpeers/start.sh runs on loopback only. None of these is needed to build or run Vantor: installing
# the POP3 server package may start a mail server on the machine.
test_packages=(
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils
  iputils-ping
  poppler-utils
  locales
  dovecot-pop3d python3-aiosmtpd curl
)

case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *)
    echo "Usage: $0 [--test]" >&2
    exit 2
    ;;
esac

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
