#!/usr/bin/env bash
# Builds (installing what is missing) and runs every benchmark program against the build's
# asset pack. Extra arguments go to each program (e.g. --benchmark_min_time=0.5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/bootstrap.sh" "$root/build"
export MAKEOVER_ASSET_ROOT="$root/build/assets"
writable="$(mktemp -d)"
trap 'rm -rf "$writable"' EXIT
export XDG_DATA_HOME="$writable"
for program in "$root"/build/bench/*_bench; do
    echo "== $(basename "$program")"
    "$program" "$@"
done
