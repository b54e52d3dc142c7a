#!/usr/bin/env bash
# Builds and runs every benchmark, then prints one table of their figures, floors and ratios.
#
#   bench/run.sh [build-dir]
#
# Without a build directory it configures build-bench beside the source tree
# (RelWithDebInfo); either way it turns the benchmarks on. Each benchmark prints its own report and one
# line per figure: "BENCH <name> <figure> <floor> <ratio> <target>", a target
# of "-" meaning none; the table is made of those lines.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$source_dir/build-bench}
if [[ ! -f $build_dir/CMakeCache.txt ]]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUVO_BENCH=ON >/dev/null
else
  cmake -S "$source_dir" -B "$build_dir" -DDUVO_BENCH=ON >/dev/null
fi
benchmarks=(bench_startup bench_repaint bench_bitmap bench_pictures bench_idle bench_settings bench_sound bench_wave)
cmake --build "$build_dir" -j "${DUVO_BENCH_JOBS:-4}" --target "${benchmarks[@]}" >/dev/null

# Headless, silent, and away from the player's own settings.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QT_QPA_OFFSCREEN_NO_GLX=1 SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime

results=$scratch/results
: >"$results"
status=0
for name in "${benchmarks[@]}"; do
  program=$(find "$build_dir/bench" -type f -name "$name" -perm -u+x | head -n 1)
  echo "== $name"
  if ! "$program" | tee -a "$results"; then
    echo "$name failed" >&2
    status=1
  fi
done

# Start-up once more on a real X server: what the window system asks of it at
# once is paid before the first paint there.
echo "== bench_startup on X11 (Xvfb)"
program=$(find "$build_dir/bench" -type f -name bench_startup -perm -u+x | head -n 1)
if ! xvfb-run -a -s "-screen 0 1024x768x24" env DUVO_BENCH_PLATFORM=xcb "$program" | tee -a "$results"; then
  echo "bench_startup on X11 failed" >&2
  status=1
fi

echo
awk '
  BEGIN {
    printf "%-34s | %12s | %12s | %7s | %6s | %s\n", "name", "figure", "floor", "ratio", "target", "met"
    printf "%s\n", "-----------------------------------+--------------+--------------+---------+--------+-----"
  }
  $1 == "BENCH" {
    met = $6 == "-" ? "" : ($5 <= $6 ? "yes" : "NO")
    printf "%-34s | %12s | %12s | %7s | %6s | %s\n", $2, $3, $4, $5, $6, met
  }' "$results"
exit $status
