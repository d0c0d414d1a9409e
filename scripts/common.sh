# Shared by scripts/test, scripts/test-shuffled, scripts/demo and .ci/run (sourced, not run; they set $root to the checkout).

# quelvo_build BUILD_DIR [CMAKE_ARGS...] [-- BUILD_ARGS...]
# Configures BUILD_DIR from the repository (Ninja; ccache when installed) and builds it. The build
# folder is locked meanwhile, so two runs at once take turns instead of writing the same files.
quelvo_build() {
  local build="$1"
  shift
  local configure=() target=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  target=("$@")

  local launcher=""
  if command -v ccache >/dev/null 2>&1; then
    launcher=ccache
    # Paths under the checkout hash alike, so other checkouts share the cache.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
  fi

  mkdir -p "$build"
  local lock
  exec {lock}>"$build/.build-lock"
  if ! flock -n "$lock"; then
    echo "waiting for another build in $build" >&2
    flock "$lock"
  fi
  # An empty launcher clears one left in the cache by an earlier configure.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER_LAUNCHER="$launcher" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "${configure[@]}" >/dev/null
  cmake --build "$build" -j "$(nproc)" "${target[@]}"
  exec {lock}>&-
}

# quelvo_test_build
# Builds everything in build/test under AddressSanitizer and UndefinedBehaviorSanitizer, and sets
# the sanitizers' options for the test programs run after it.
quelvo_test_build() {
  "$root/scripts/bootstrap"
  quelvo_build "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DQUELVO_SANITIZE=ON
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
}
