#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in their own build folder and runs each
# one on its seeds from tests/data for the given time. Fails when a target finds anything;
# the input that shows it is left in <build>/fuzz-artifacts/<target>/ (run the target on that
# file to see the report again). The corpus grows in <build>/fuzz-corpus/<target>/.
# Usage: scripts/fuzz.sh [seconds per target, default 30] [target...] [-- libFuzzer options]
# e.g. scripts/fuzz.sh 3600 fuzz_po_roundtrip -- -jobs=8 -workers=8
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VERDANTO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds=30
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  targets+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
extra=("$@")

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DVERDANTO_FUZZ=ON -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers -j"${VERDANTO_FUZZ_JOBS:-6}"

if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_ts_reader fuzz_ts_roundtrip fuzz_po_reader fuzz_po_roundtrip
    fuzz_serializable_reader)
fi
status=0
for target in "${targets[@]}"; do
  case "$target" in
    fuzz_ts_*) seeds="$root/tests/data/ts" dict="$root/fuzz/ts.dict" ;;
    fuzz_po_*) seeds="$root/tests/data/po" dict="$root/fuzz/po.dict" ;;
    fuzz_serializable_*) seeds="$root/tests/data/serializable" dict="$root/fuzz/serializable.dict" ;;
    *) echo "unknown fuzz target $target" >&2; exit 2 ;;
  esac
  corpus="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target"
  logs="$build/fuzz-logs/$target"
  mkdir -p "$corpus" "$artifacts"
  rm -rf "$logs"
  mkdir -p "$logs"
  echo "== $target: ${seconds}s"
  # With -jobs=N the workers log into fuzz-<job>.log in the current folder.
  (cd "$logs" && "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -dict="$dict" -artifact_prefix="$artifacts/" \
    "${extra[@]}" "$corpus" "$seeds" >"$logs/main.log" 2>&1) || true
  # The parent of -jobs workers repeats their logs in its own, so those count once.
  counted=("$logs"/fuzz-*.log)
  [ -e "${counted[0]}" ] || counted=("$logs/main.log")
  executions=$(cat "${counted[@]}" | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{ sum += $1 } END { print sum + 0 }')
  echo "$target: $executions executions"
  if [ -n "$(ls -A "$artifacts")" ]; then
    status=1
    tail -n 40 "$logs"/*.log >&2
    echo "== $target found a fault: see $artifacts" >&2
  fi
done
exit $status
