#!/usr/bin/env bash
# How long a newcomer waits: clones the current commit into a scratch folder
# and times, from clean build folders, pinned to two cores,
#   1. ./scripts/test.sh            (the normal build and its tests)
#   2. .ci/run                      (the same, then the sanitizer pass)
# and prints the wall time and the CPU time (user + system) of each.
# The developer's own build folders are never touched.
#
#   scripts/build_timing.sh [--cores LIST] [--keep] [--quick]
#     --cores LIST   cores to pin to (taskset -c), default 0,1 (or $VORSTI_TIMING_CORES)
#     --keep         keep the scratch folder (its path is printed)
#     --quick        time .ci/run as its two steps in one clone: test.sh, then
#                    test.sh --sanitize on top of it. That is what .ci/run
#                    does, one clean build fewer.
# ccache is switched off for the timed runs, so an earlier build cannot help,
# and the build folders are the clone's own (VORSTI_BUILD_DIR and
# VORSTI_ASAN_BUILD_DIR are not passed on).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

cores=${VORSTI_TIMING_CORES:-0,1}
keep=0
quick=0
while (($#)); do
    case $1 in
        --cores) cores=$2; shift 2 ;;
        --cores=*) cores=${1#--cores=}; shift ;;
        --keep) keep=1; shift ;;
        --quick) quick=1; shift ;;
        -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

command -v taskset >/dev/null || { echo "taskset (util-linux) is needed" >&2; exit 1; }

commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "note: uncommitted changes are not timed; timing commit ${commit:0:12}" >&2
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorsti-timing.XXXXXX")
cleanup() { if ((keep)); then echo "scratch folder kept: $scratch"; else rm -rf "$scratch"; fi; }
trap cleanup EXIT

fresh_clone() {  # $1: folder
    git clone --quiet --no-checkout "$repo" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}

# Runs "$@" in folder $1 pinned to the cores; leaves wall and CPU seconds in
# the globals wall and cpu, the log in $scratch/<name>.log.
timed() {  # $1: folder, $2: name, then the command
    local dir=$1 name=$2
    shift 2
    local log=$scratch/$name.log times=$scratch/$name.time
    echo "== $name: $* (cores $cores) in $dir"
    local TIMEFORMAT='%R %U %S' status=0
    # bash's own time: wall, then user and system time of all the children.
    { time (cd "$dir" && CCACHE_DISABLE=1 env -u VORSTI_BUILD_DIR -u VORSTI_ASAN_BUILD_DIR \
        taskset -c "$cores" "$@" >"$log" 2>&1); } \
        2>"$times" || status=$?
    if ((status)); then
        tail -n 40 "$log" >&2
        echo "$name failed; log: $log" >&2
        keep=1
        exit 1
    fi
    read -r wall user sys <"$times"
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')
    wall=$(awk -v w="$wall" 'BEGIN { printf "%.0f", w }')
}

minsec() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

fresh_clone "$scratch/a"
timed "$scratch/a" test.sh ./scripts/test.sh
test_wall=$wall test_cpu=$cpu
if ((quick)); then
    timed "$scratch/a" sanitize ./scripts/test.sh --sanitize
    ci_wall=$((test_wall + wall)) ci_cpu=$((test_cpu + cpu))
    ci_how="test.sh + test.sh --sanitize in one clone"
else
    fresh_clone "$scratch/b"
    timed "$scratch/b" ci .ci/run
    ci_wall=$wall ci_cpu=$cpu
    ci_how="a fresh clone"
fi

echo
echo "commit ${commit:0:12}, pinned to cores $cores ($(taskset -c "$cores" nproc) seen), no ccache"
printf '%-22s wall %8s   CPU %6.1f min\n' "./scripts/test.sh" "$(minsec "$test_wall")" \
    "$(awk -v c="$test_cpu" 'BEGIN { print c / 60 }')"
printf '%-22s wall %8s   CPU %6.1f min   (%s)\n' ".ci/run" "$(minsec "$ci_wall")" \
    "$(awk -v c="$ci_cpu" 'BEGIN { print c / 60 }')" "$ci_how"
