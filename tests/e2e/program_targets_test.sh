#!/usr/bin/env bash
# make run's build (the program preset) holds the program alone: configured in a scratch folder, its
# targets include the program and no test, benchmark, probe or fuzzer, its build has no test target,
# and it asked for none of the packages only tests need.
# Usage: program_targets_test.sh <cmake> <source dir>
set -uo pipefail

cmake=$1
source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillomat-program-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

if ! (cd "$source" && "$cmake" --preset program -B "$scratch/build") >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log"
    echo "FAILED: the program preset does not configure"
    exit 1
fi
# "quillomat: phony" and the like; the names with a folder are CMake's own per-folder targets.
targets=$("$cmake" --build "$scratch/build" --target help | sed -n 's/^\([^/: ]*\): .*/\1/p' | sort -u)

failures=0
grep -qx quillomat <<<"$targets" || {
    echo "FAILED: the program preset has no quillomat target: $targets"
    failures=$((failures + 1))
}
# CTest's own target "test" exists only where the build enables tests.
only_for_tests=$(grep -E '^test$|_tests?$|_tests?_|bench|^(lib)?startup|probe|fuzz|gtest|gmock' <<<"$targets")
if [ -n "$only_for_tests" ]; then
    echo "FAILED: the program preset builds what only tests need:" $only_for_tests
    failures=$((failures + 1))
fi
# find_package leaves its *_DIR or executable in the cache when asked, found or not.
asked=$(grep -E '^(GTest_DIR|GTest_.*_LIBRARY|benchmark_DIR|Qt6Test_DIR|Python3_EXECUTABLE|X11_X11_LIB)[:=]' \
    "$scratch/build/CMakeCache.txt")
if [ -n "$asked" ]; then
    echo "FAILED: the program preset asks for packages only tests need:" $asked
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "passed: the program preset builds $(wc -l <<<"$targets") targets, none for tests"
