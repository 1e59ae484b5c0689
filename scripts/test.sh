#!/usr/bin/env bash
# Builds (installing what is missing) and runs every test suite: first the normal build,
# then the suites again built with address, undefined-behaviour and leak sanitizers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/bootstrap.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

"$root/scripts/bootstrap.sh" "$root/build-sanitize" -DMAKEOVER_SANITIZE=ON \
    -DMAKEOVER_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs")

# The file readers under libFuzzer for a short while (clang build).
"$root/scripts/fuzz.sh"
