#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for
# FUZZ_RUNS inputs or FUZZ_SECONDS seconds, whichever comes first, seeded
# with the game's own files from build/game (run scripts/setup.sh first) and
# the hand-made inputs of tests/fuzz/seeds. Prints executions and crashes per
# target. A crash leaves its input in build-fuzz/crashes/<target>/: mend the
# fault, then keep the input in tests/fuzz/regressions/<target>/ so that
# every test run replays it.
# Needs: clang and libclang-rt-14-dev (apt-get install clang libclang-rt-14-dev), and
# qt6-base-dev for the car-picture and decoded-picture targets.
# Usage: scripts/fuzz.sh [target...]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${FUZZ_RUNS:-1000000}
seconds=${FUZZ_SECONDS:-120}
out=${FUZZ_BUILD_DIR:-build-fuzz}
game=${VORSTI_BUILD_DIR:-build}/game
targets=("$@")
((${#targets[@]})) || targets=(text_file settings division_names folder_lookup picture_header garage
                               wav_sample music_module saved_game topten car_picture statistics
                               decoded_picture race_keys)

cmake -S tests/fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$out" || exit 1

# Seeds: copies of the game's files, cut to what each reader looks at.
seed() {  # target, max bytes, files...
    local t=$1 max=$2
    shift 2
    mkdir -p "$out/corpus/$t"
    local f
    for f in "$@"; do
        [ -f "$f" ] && head -c "$max" "$f" >"$out/corpus/$t/seed-$(basename "$f")"
    done
    [ -d "tests/fuzz/seeds/$t" ] && cp tests/fuzz/seeds/"$t"/* "$out/corpus/$t/"
    [ -d "tests/fuzz/regressions/$t" ] && cp tests/fuzz/regressions/"$t"/* "$out/corpus/$t/" 2>/dev/null
    return 0
}
shopt -s nullglob globstar nocaseglob
seed text_file 4096 "$game"/data/*.* "$game"/Ohjekirja.htm
seed settings 256 "$game"/data/*.dat
seed race_keys 256 "$game"/data/nappaimet.dat
seed division_names 4096 "$game"/data/*.div
seed folder_lookup 256
seed garage 4096 "$game"/Data/Talli/*.tal
seed topten 4096 "$game"/Topten.dat
seed picture_header 4096 "$game"/kuvat/**/*.png "$game"/kuvat/**/*.jpg
seed wav_sample 65536 "$game"/äänet/*.wav
seed music_module 262144 "$game"/Musa/*.mo3
seed saved_game 65536 "$game"/Data/Tilanteet/*.sav
seed car_picture 65536 "$game"/*.bmp
seed statistics 4096 "$game"/Data/tilasto.txt
seed decoded_picture 65536
mkdir -p "$out/corpus/folder_lookup"
for name in "Äijä" "田中" "ÄIJÄ" "../x" "C:\\x" "a/b\\c" "Pelaaja 1" ""; do
    printf '%s' "$name" >"$out/corpus/folder_lookup/seed-$(printf '%s' "$name" | md5sum | cut -c1-8)"
done

max_len() {
    case $1 in
        wav_sample) echo 65536 ;;
        music_module) echo 262144 ;;
        saved_game) echo 16384 ;;
        car_picture) echo 65536 ;;
        *) echo 4096 ;;
    esac
}

printf '\n%-16s %12s %10s %8s\n' target executions seconds crashes
status=0
for t in "${targets[@]}"; do
    mkdir -p "$out/crashes/$t" "$out/logs"
    log="$out/logs/$t.log"
    start=$(date +%s)
    ASAN_OPTIONS=detect_leaks=1 "$out/fuzz_$t" -runs="$runs" -max_total_time="$seconds" \
        -max_len="$(max_len "$t")" -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$out/crashes/$t/" "$out/corpus/$t" >"$log" 2>&1
    rc=$?
    took=$(($(date +%s) - start))
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    crashes=$(find "$out/crashes/$t" -type f | wc -l)
    printf '%-16s %12s %10s %8s\n' "$t" "${execs:-?}" "$took" "$crashes"
    if [ "$rc" -ne 0 ] || [ "$crashes" -ne 0 ]; then
        status=1
        grep -m3 -E 'ERROR|broken|SUMMARY' "$log" | sed 's/^/    /'
    fi
done
exit $status
