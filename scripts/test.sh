#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# once in a normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"

echo "== generated assets =="
bash scripts/check-generated.sh

run_suite() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300
}

echo "== include layering =="
python3 tools/check_includes.py
echo "== tests =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== headless smoke run =="
build/test/flying_sword --headless --frames 300
echo "== fuzzing (bounded) =="
bash scripts/fuzz.sh
if [ "${FS_SKIP_SANITIZERS:-0}" != "1" ]; then
  echo "== tests under sanitizers =="
  # The leak check's walk of dynamic thread-local storage reads a stale slot of
  # the GL driver's libraries (loaded on a worker thread) and crashes the checker
  # at exit; leaving that storage out costs nothing here, the driver's own
  # allocations are suppressed anyway.
  export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
  export UBSAN_OPTIONS=print_stacktrace=1
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DFS_SANITIZE=ON -DFS_BUILD_BENCH=OFF
fi
