#!/usr/bin/env bash
# Builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build_dir=${VORSTI_BUILD_DIR:-build}
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null ctest --output-on-failure --parallel 2
