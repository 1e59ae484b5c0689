#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while (FUZZ_SECONDS, 20 by
# default). Fails when a target finds a crash. Corpora start empty; findings go to build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-20}"
build="$root/build-fuzz"
"$root/scripts/bootstrap.sh" --deps-only
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMAKEOVER_FUZZ=ON
fi
cmake --build "$build" --parallel "$(nproc)"
shopt -s nullglob
for target in "$build"/tests/fuzz/*_fuzz; do
    name="$(basename "$target")"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    echo "fuzz: $name for ${seconds}s"
    (cd "$build" && "$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
        -print_final_stats=0 "$corpus" >"$build/$name.log" 2>&1) || {
        tail -n 40 "$build/$name.log"
        echo "fuzz: $name failed"
        exit 1
    }
done
