#!/bin/sh
# Builds the libFuzzer targets with clang in their own build directory, replays each
# target's whole committed corpus, then fuzzes each for a while from the corpus with
# its dictionary (fuzz/<target>.dict). Fails on the first crash, leak, sanitizer
# report or timeout.
#
#   fuzz/run.sh [seconds per target]        (default 30; CI runs 20)
#   fuzz/run.sh 600                         the long run: ten minutes per target
#   HALVORAN_FUZZ_BUILD=dir fuzz/run.sh     (default <repo>/build-fuzz)
#   HALVORAN_FUZZ_TARGETS="fuzz_map ..."    only these targets
#   HALVORAN_FUZZ_ALL=1 fuzz/run.sh         the waiting targets too (see below)
set -eu

seconds=${1:-30}
case $seconds in
  ''|*[!0-9]*) echo "usage: $0 [seconds per target]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HALVORAN_FUZZ_BUILD:-$root/build-fuzz}
all="fuzz_mixfile fuzz_motfile fuzz_map fuzz_motion fuzz_save fuzz_strings
  fuzz_tables fuzz_skill fuzz_replay fuzz_research"
# Targets that find a known, not yet fixed fault within seconds: built and their
# corpus replayed, but fuzzed only with HALVORAN_FUZZ_ALL=1 (none today).
waiting=""
targets=${HALVORAN_FUZZ_TARGETS:-$all}

generator=
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" $generator \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHALVORAN_FUZZ=ON -DHALVORAN_TESTS=OFF -DHALVORAN_BENCH=OFF
# shellcheck disable=SC2086
cmake --build "$build" --target $targets

artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"
fail() {
  echo "$1 failed; the input that broke it is in $artifacts/" >&2
  exit 1
}

for t in $targets; do
  corpus=$root/fuzz/corpus/$t
  # The game's own log lines (stderr) are dropped; libFuzzer's and the sanitizers'
  # reports still come through.
  options="-timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 -artifact_prefix=$artifacts/$t-"
  if [ -f "$root/fuzz/$t.dict" ]; then options="$options -dict=$root/fuzz/$t.dict"; fi

  # Every committed seed once, whatever the time limit.
  echo "== $t: the corpus"
  # shellcheck disable=SC2086
  "$build/fuzz/$t" $options -runs=0 "$corpus" || fail "$t"

  case " $waiting " in
    *" $t "*)
      if [ "${HALVORAN_FUZZ_ALL:-0}" != 1 ]; then
        echo "== $t waits for a fix; not fuzzed (HALVORAN_FUZZ_ALL=1 fuzzes it)"
        continue
      fi ;;
  esac

  # New inputs go to the work directory; the committed seeds stay as they are.
  work=$build/fuzz-work/$t
  mkdir -p "$work"
  echo "== $t for ${seconds}s"
  # shellcheck disable=SC2086
  "$build/fuzz/$t" $options -max_total_time="$seconds" -print_final_stats=1 \
    "$work" "$corpus" || fail "$t"
done
echo "fuzzing passed"
