#!/usr/bin/env bash
# Builds (installing what is missing) and runs the game: in a window when a display exists,
# otherwise headless through the tour script, writing screenshots to a folder it names.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/bootstrap.sh" "$root/build"
assets="$root/build/assets"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$root/build/hosts/makeover" ]; then
    exec "$root/build/hosts/makeover" --assets "$assets" "$@"
fi
shots="$root/build/screenshots"
mkdir -p "$shots"
echo "No display: playing the tour script headless; screenshots go to $shots"
exec "$root/build/hosts/makeover-headless" --assets "$assets" --script "$root/hosts/headless/tour.script" \
    --out "$shots" "$@"
