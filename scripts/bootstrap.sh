#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when missing, then configures and builds.
# Usage: scripts/bootstrap.sh [build-dir] [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps_only=false
if [ "${1:-}" = "--deps-only" ]; then
    deps_only=true
    shift
fi
build="${1:-$root/build}"
shift || true

packages=(
    build-essential cmake ninja-build pkg-config clang
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libsdl2-dev libsdl2-mixer-dev
    libstb-dev nlohmann-json3-dev libpugixml-dev zlib1g-dev libtiff-dev
    libfreetype-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth lame
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "bootstrap: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

$deps_only && exit 0

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
