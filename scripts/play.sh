#!/usr/bin/env bash
# Builds the game and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build_dir=${VORSTI_BUILD_DIR:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the game in a virtual one (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$build_dir/game/vorsti"
fi
exec "$build_dir/game/vorsti"
