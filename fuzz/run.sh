#!/bin/sh
# Builds the libFuzzer targets with clang in their own build directory and runs each
# for a while. Fails on the first crash, leak, sanitizer report or timeout.
#
#   fuzz/run.sh [seconds per target]        (default 30)
#   HALVORAN_FUZZ_BUILD=dir fuzz/run.sh     (default <repo>/build-fuzz)
set -eu

seconds=${1:-30}
case $seconds in
  ''|*[!0-9]*) echo "usage: $0 [seconds per target]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HALVORAN_FUZZ_BUILD:-$root/build-fuzz}
targets="fuzz_mixfile fuzz_motfile fuzz_map fuzz_motion fuzz_save fuzz_strings"

generator=
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" $generator \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHALVORAN_FUZZ=ON -DHALVORAN_TESTS=OFF -DHALVORAN_BENCH=OFF
# shellcheck disable=SC2086
cmake --build "$build" --target $targets

for t in $targets; do
  work=$build/fuzz-work/$t
  artifacts=$build/fuzz-artifacts
  mkdir -p "$work" "$artifacts"
  echo "== $t for ${seconds}s"
  # New inputs go to the work directory; the committed seeds stay as they are.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$t-" \
    "$work" "$root/fuzz/corpus/$t" || {
      echo "$t failed; the input that broke it is in $artifacts/" >&2
      exit 1
    }
done
echo "fuzzing passed"
