#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while (FUZZ_SECONDS, 15 by
# default). Fails when a target finds a crash. Corpora are seeded from the asset pack of the
# normal build (build/assets, or MAKEOVER_ASSET_ROOT) and from tests/fuzz/seeds/; they grow in
# build-fuzz/corpus/, and findings go to build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-15}"
pack="${MAKEOVER_ASSET_ROOT:-$root/build/assets}"
build="$root/build-fuzz"
"$root/scripts/bootstrap.sh" --deps-only
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMAKEOVER_FUZZ=ON
fi
cmake --build "$build" --parallel "$(nproc)"
shopt -s nullglob
# Small files of the pack, by pattern, into a corpus (libFuzzer cuts inputs at -max_len).
seed_files() {
    local corpus="$1" prefix="$2"
    shift 2
    [ -d "$pack" ] || return 0
    find "$pack" -type f \( "$@" \) -size -16k -print0 | while IFS= read -r -d '' file; do
        local seed
        seed="$corpus/pack-$(echo "${file#"$pack"/}" | tr '/ ' '__')"
        { printf '%b' "$prefix"; cat "$file"; } >"$seed"
    done
}

# A skeleton as the Spine targets read it: its atlas, \x01, its JSON.
seed_skeletons() {
    local corpus="$1"
    [ -d "$pack" ] || return 0
    find "$pack" -type f -name '*.atlas' -print0 | while IFS= read -r -d '' atlas; do
        local json="${atlas%.atlas}.json"
        [ -f "$json" ] || continue
        { cat "$atlas"; printf '\001'; cat "$json"; } \
            >"$corpus/pack-$(echo "${json#"$pack"/}" | tr '/ ' '__')"
    done
}

seed() {
    local name="$1" corpus="$2"
    case "$name" in
        layout_reader_fuzz) seed_files "$corpus" "" -name '*.csb' ;;
        particle_plist_fuzz) seed_files "$corpus" "" -name '*.plist' ;;
        armature_reader_fuzz) seed_files "$corpus" "" -name '*.ExportJson' ;;
        csv_reader_fuzz) seed_files "$corpus" "" -name '*.csv' ;;
        image_decoding_fuzz) seed_files "$corpus" '\000' -name '*.png' -o -name '*.jpg' ;;
        spine_readers_fuzz | spine_pose_fuzz) seed_skeletons "$corpus" ;;
    esac
    if [ -d "$root/tests/fuzz/seeds/$name" ]; then
        cp "$root/tests/fuzz/seeds/$name"/* "$corpus"/
    fi
}

for target in "$build"/tests/fuzz/*_fuzz; do
    name="$(basename "$target")"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    seed "$name" "$corpus"
    echo "fuzz: $name for ${seconds}s"
    (cd "$build" && "$target" -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 \
        -print_final_stats=0 "$corpus" >"$build/$name.log" 2>&1) || {
        tail -n 40 "$build/$name.log"
        echo "fuzz: $name failed"
        exit 1
    }
done
