#!/usr/bin/env bash
# Installs what the build needs (Debian packages), configures and builds.
# Usage: scripts/setup.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-webengine-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
    openjdk-17-jdk-headless
    clang libclang-rt-14-dev
    xvfb xauth xdg-utils
    ccache hyperfine git
    nodejs chromium
    # Checking and packaging the installation: launcher entry, metainfo,
    # manual page, the Debian package, and the window driven by keyboard.
    desktop-file-utils appstream groff-base dpkg-dev file xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get -o DPkg::Lock::Timeout=600 update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

# Debian's own nodejs comes without npm (the machine's usually has it).
if ! command -v npm >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends npm
fi

# The browser tests' tools, pinned by package-lock.json (no browser download:
# they drive Debian's chromium).
if [ -f package-lock.json ] && { [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; }; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
    touch node_modules
fi

# ccache with paths taken relative to the tree, so several checkouts share it.
launcher=()
if command -v ccache >/dev/null; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;ccache")
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build "$BUILD_DIR" -j "$(nproc)"
