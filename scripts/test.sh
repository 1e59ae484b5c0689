#!/usr/bin/env bash
# Builds (installing what is missing) and runs every test suite: first the normal build,
# then the suites again built with address, undefined-behaviour and leak sanitizers, then the
# file readers under libFuzzer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/bootstrap.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

"$root/scripts/bootstrap.sh" "$root/build-sanitize" -DMAKEOVER_SANITIZE=ON \
    -DMAKEOVER_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# A test that fails here is run once more before it counts: this toolchain's leak checker now
# and then crashes in its own end-of-process scan while Mesa's threads wind down (the test has
# passed by then). A real fault fails both runs.
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs" --repeat until-pass:2)

# The file readers under libFuzzer for a short while (clang build).
"$root/scripts/fuzz.sh"
