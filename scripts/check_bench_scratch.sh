#!/bin/sh
# Runs every program of bench/ that plays the game once, briefly, and checks
# that the game folder is left exactly as it was (the same files, sizes and
# modification times), that no scratch copy of it is left behind, and that
# every program ends cleanly (a crash on the way out is a fault too).
#   scripts/check_bench_scratch.sh [build folder]
set -u
build=${1:-build}
game=$build/game
bench=$build/bench
if [ ! -d "$game" ]; then
    echo "no game folder $game: build the target vorsti first"
    exit 2
fi
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null VORSTI_BENCH_RACES=1
unset VORSTI_SCRATCH_GAME

listing() { (cd "$game" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
copies() { find "${TMPDIR:-/tmp}" -maxdepth 1 -name 'vorsti-bench-*' 2>/dev/null | LC_ALL=C sort; }

before=$(mktemp)
after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
listing >"$before"
copies_before=$(copies)
status=0
ran=0
# Every screen of the screen timing on its own, then two together, each in a
# process of its own as a run of them all does.
screens=$("$bench/screen_timing" --list 2>/dev/null | cut -d' ' -f1)
if [ -x "$bench/screen_timing" ] && [ -z "$screens" ]; then
    echo "screen_timing --list names no screens"
    status=1
fi
runs=""
for screen in $screens; do runs="$runs|screen_timing $screen"; done
runs="$runs|screen_timing kauppa spon|start_timing 1|start_timing --memory 1|intro_timing 1"
runs="$runs|vorsti_bench --benchmark_filter=caledRace --benchmark_min_time=0.01"
IFS='|'
# shellcheck disable=SC2086
set -- $runs
unset IFS
for run in "$@"; do
    [ -n "$run" ] || continue
    # shellcheck disable=SC2086
    set -- $run
    program=$bench/$1
    shift
    if [ ! -x "$program" ]; then
        echo "not built: $run"
        continue
    fi
    timeout 600 "$program" "$@" >/dev/null 2>&1
    code=$?
    ran=$((ran + 1))
    listing >"$after"
    if cmp -s "$before" "$after"; then
        echo "unchanged after $run (exit $code)"
    else
        echo "CHANGED after $run (exit $code):"
        diff "$before" "$after" | head -20
        cp "$after" "$before"
        status=1
    fi
    if [ "$code" != 0 ]; then
        echo "FAILED: $run ended with exit $code"
        status=1
    fi
done
if [ "$(copies)" != "$copies_before" ]; then
    echo "scratch copies left behind:"
    copies
    status=1
fi
echo "$ran programs run, $(if [ $status = 0 ]; then echo "all ended cleanly, game folder unchanged"; else echo "FAULTS above"; fi)"
exit $status
