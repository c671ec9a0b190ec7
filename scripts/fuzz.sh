#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a bounded time from
# its seeds in fuzz/corpus/; a crash, a leak, a timeout or running out of memory
# fails the run, and the input that did it is kept in build/fuzz/artifacts/.
#   FS_FUZZ_SECONDS  time per target (default 25)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FS_FUZZ_SECONDS:-25}"
jobs="$(nproc)"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFS_FUZZ=ON >/dev/null
cmake --build build/fuzz -j"$jobs"

mkdir -p build/fuzz/artifacts
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1
failed=()
for dir in fuzz/corpus/*/; do
  name="$(basename "$dir")"
  # New inputs go to a scratch folder: the seeds in the repository stay as they are.
  scratch="build/fuzz/corpus/$name"
  mkdir -p "$scratch"
  echo "-- fuzz_$name for ${seconds}s"
  if ! "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$name-" \
      "$scratch" "$dir" >"build/fuzz/$name.log" 2>&1; then
    tail -n 60 "build/fuzz/$name.log"
    failed+=("$name")
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "build/fuzz/$name.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
