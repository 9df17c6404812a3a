#!/usr/bin/env bash
# Builds everything and runs every test headless.
#   scripts/test.sh              the normal build in build/
#   scripts/test.sh --sanitize   the same sources built with AddressSanitizer
#                                and UndefinedBehaviorSanitizer in build-asan/
#                                (any report fails the test that caused it)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=${VORSTI_ASAN_BUILD_DIR:-build-asan}
    ./scripts/setup.sh >/dev/null  # the packages, and the normal build
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSTI_BENCHMARKS=OFF \
          "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
          "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
    cmake --build "$build_dir" --parallel
    cd "$build_dir"
    # Leaks are checked too: Qt under the offscreen platform and the null
    # OpenAL driver leave nothing behind that the checker reports.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null ctest --output-on-failure --parallel 2
    exit
fi
./scripts/setup.sh
build_dir=${VORSTI_BUILD_DIR:-build}
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null ctest --output-on-failure --parallel 2
