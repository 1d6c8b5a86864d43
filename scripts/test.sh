#!/usr/bin/env bash
# Builds and runs every test level: native unit tests with sanitizers (plus the benchmark
# build and a short fuzz run), the Windows tests under Wine, and the end-to-end tests.
# Prints a summary per level and exits non-zero on any failure.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOCKLE_BUILD_DIR:-$root/build}"
logs="$build/logs"
fuzz_seconds=${TOCKLE_FUZZ_SECONDS:-20}

declare -A passed=([unit]=0 [windows]=0 [e2e]=0)
declare -A failed=([unit]=0 [windows]=0 [e2e]=0)
declare -A notes=([unit]="" [windows]="" [e2e]="")

step() { printf '\n== %s\n' "$*"; }
pass() { passed[$1]=$((passed[$1] + 1)); }
fail() {
  failed[$1]=$((failed[$1] + 1))
  notes[$1]+=" [$2]"
  echo "FAILED: $2" >&2
}

# quiet LOG COMMAND...: runs a build step, shows its output only when it fails.
quiet() {
  local log=$1
  shift
  if "$@" >"$log" 2>&1; then return 0; fi
  tail -n 40 "$log" >&2
  return 1
}

# Executables of a Ninja build folder whose names match a pattern.
targets_matching() {
  ninja -C "$1" -t targets all 2>/dev/null |
    sed -nE "s#^([^:]*/)?($2): (CXX_EXECUTABLE_LINKER.*|phony)\$#\\2#p" | grep -v '^cmake_' | sort -u
}

# run_ctest LEVEL BUILD_DIR LABEL: adds the passed and failed counts to LEVEL.
run_ctest() {
  local level=$1 dir=$2 label=$3 log="$logs/ctest-$3.log" counts
  ctest --test-dir "$dir" -L "$label" --output-on-failure --no-tests=error --timeout 300 \
    ${CTEST_JOBS:+-j "$CTEST_JOBS"} </dev/null >"$log" 2>&1
  # One line per test is noise when all pass; failures show with their output.
  if grep -qE 'tests passed, 0 tests failed' "$log"; then
    grep -E 'tests passed|Total Test time' "$log"
  else
    grep -vE '^ *Start +[0-9]+:|Test +#[0-9]+: .* +Passed ' "$log"
  fi
  counts=$(sed -nE 's/.*tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/p' "$log" | tail -n 1)
  if [[ -z "$counts" ]]; then
    fail "$level" "ctest -L $label found or ran no tests"
    return
  fi
  local bad=${counts% *} total=${counts#* }
  passed[$level]=$((passed[$level] + total - bad))
  failed[$level]=$((failed[$level] + bad))
  ((bad == 0)) || notes[$level]+=" [see $log]"
}

unit_level() {
  local dir="$build/native" targets
  step "Native unit tests (AddressSanitizer, UBSan)"
  if ! quiet "$logs/native-configure.log" cmake -S "$root" -B "$dir" -G Ninja -DTOCKLE_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug; then
    fail unit "native configure"
    return
  fi
  targets=$(targets_matching "$dir" 'unit_[a-z]+')
  if [[ -n "$targets" ]] && ! quiet "$logs/native-build.log" cmake --build "$dir" -j2 --target $targets; then
    fail unit "native unit test build"
    return
  fi
  CTEST_JOBS=2 run_ctest unit "$dir" unit
}

benchmark_build() {
  local dir="$build/bench"
  step "Benchmarks (Release build only; run them with $dir/tockle_bench)"
  if ! quiet "$logs/bench-configure.log" cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release; then
    fail unit "benchmark configure"
    return
  fi
  if [[ -z "$(targets_matching "$dir" tockle_bench)" ]]; then
    echo "no benchmarks to build"
    return
  fi
  if quiet "$logs/bench-build.log" cmake --build "$dir" -j2 --target tockle_bench; then
    pass unit
    echo "built $dir/tockle_bench"
  else
    fail unit "benchmark build"
  fi
}

fuzz_run() {
  local dir="$build/fuzz" targets target binary
  step "Fuzzing (clang, libFuzzer, ${fuzz_seconds} s per target)"
  if [[ ! -f "$root/tests/fuzz/CMakeLists.txt" || ! -f "$root/tests/fuzz/run_fuzz.sh" ]]; then
    echo "no fuzz targets in tests/fuzz; skipped"
    return
  fi
  if ! CC=clang CXX=clang++ quiet "$logs/fuzz-configure.log" cmake -S "$root" -B "$dir" -G Ninja \
    -DTOCKLE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
    fail unit "fuzz configure"
    return
  fi
  targets=$(targets_matching "$dir" '[A-Za-z0-9_]*fuzz[A-Za-z0-9_]*')
  if [[ -z "$targets" ]]; then
    fail unit "tests/fuzz defines no fuzz target"
    return
  fi
  if ! quiet "$logs/fuzz-build.log" cmake --build "$dir" -j2 --target $targets; then
    fail unit "fuzz build"
    return
  fi
  for target in $targets; do
    binary=$(find "$dir" -type f -executable -name "$target" | head -n 1)
    if [[ -z "$binary" ]]; then
      fail unit "fuzz target $target was not built"
    elif quiet "$logs/fuzz-$target.log" bash "$root/tests/fuzz/run_fuzz.sh" "$binary" "$fuzz_seconds"; then
      pass unit
      echo "$target: no crash in ${fuzz_seconds} s"
    else
      fail unit "fuzz target $target (see $logs/fuzz-$target.log)"
    fi
  done
}

# Builds what it can (ninja -k 0), so one broken test executable does not hide the rest.
cross_build() {
  local dir="$build/x"
  step "Cross build (mingw-w64): Tockle.exe, Windows tests, probe tools"
  if ! quiet "$logs/cross-configure.log" cmake -S "$root" -B "$dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine_launcher.sh"; then
    return 2
  fi
  quiet "$logs/cross-build.log" cmake --build "$dir" -j2 -- -k 0
}

windows_level() {
  local dir="$build/x"
  step "Windows tests under Wine"
  (
    source "$root/scripts/wine_env.sh"
    wine_env_begin
    wine_env_start_xvfb || exit 1
    wine_env_template "$dir/wine/template" || exit 1
    wine_env_use_prefix "$dir/wine/template" "$dir/wine/win-tests-prefix"
    wine_env_start_server
    export TOCKLE_WINE_SESSION=1
    run_ctest windows "$dir" win
    declare -p passed failed notes | sed "s/^declare -A/declare -gA/" >"$logs/windows-counts.sh"
  )
  if [[ -f "$logs/windows-counts.sh" ]]; then
    source "$logs/windows-counts.sh"
  else
    fail windows "the Wine session did not come up"
  fi
}

e2e_level() {
  step "End-to-end tests: Tockle.exe under Wine in Xvfb"
  run_ctest e2e "$build/x" e2e
}

main() {
  mkdir -p "$logs"
  rm -f "$logs"/*.log "$logs/windows-counts.sh"
  step "Dependencies"
  bash "$root/scripts/deps.sh" || {
    echo "cannot install the dependencies" >&2
    exit 1
  }
  local started=$SECONDS
  unit_level
  benchmark_build
  fuzz_run
  # A fresh prefix per test run: the template is rebuilt once and copied for every test.
  rm -rf "$build/x/wine"
  # A stale Tockle.exe left from an earlier build must not pass for this one.
  rm -f "$build/x/Tockle.exe"
  cross_build
  case $? in
    0) ;;
    1) fail windows "cross build, see $logs/cross-build.log" ;;
    *) fail windows "cross configure, see $logs/cross-configure.log" ;;
  esac
  if [[ -f "$build/x/build.ninja" ]]; then
    windows_level
  fi
  if [[ -f "$build/x/Tockle.exe" && -f "$build/x/winprobe.exe" ]]; then
    e2e_level
  else
    fail e2e "Tockle.exe or winprobe.exe was not built"
  fi

  step "Summary ($((SECONDS - started)) s)"
  printf '%-12s %d passed, %d failed%s\n' "unit:" "${passed[unit]}" "${failed[unit]}" "${notes[unit]}"
  printf '%-12s %d passed, %d failed%s\n' "Windows:" "${passed[windows]}" "${failed[windows]}" "${notes[windows]}"
  printf '%-12s %d passed, %d failed%s\n' "end-to-end:" "${passed[e2e]}" "${failed[e2e]}" "${notes[e2e]}"
  local total_passed=$((passed[unit] + passed[windows] + passed[e2e]))
  local total_failed=$((failed[unit] + failed[windows] + failed[e2e]))
  echo "$total_passed passed, $total_failed failed"
  ((total_failed == 0))
}

main "$@"
