# The two commands of the README, and the ones around them. Each installs and builds only what it
# needs: make run the program alone (build/program), make test the program with every test and
# benchmark (build/release).
#   make run      install what the program needs, build it, start the calculator
#   make test     install the tests' packages too, build, run every test (Release, then under ASan +
#                 UBSan, then the fuzzer), then the style check (clang-format and clang-tidy), then
#                 the .deb and a fresh clone's make run on Debian 13, in a minimal system of its own
#   make bench    install the benchmarks' own packages, build, run the benchmarks
#   make package  build the .deb
#   make lint     the style check alone, over the tests' build
#   make windows       build quillomat.exe, its zip and its installer for Windows (build/windows/)
#   make test-windows  the same, then the core tests, the real window and the installer under Wine

FUZZ_SECONDS ?= 30

.PHONY: deps test-deps bench-deps windows-deps test-windows-deps program run build test test-release \
	test-asan fuzz lint test-debian13 bench package clean windows test-windows

deps:
	./scripts/install-deps

test-deps:
	./scripts/install-deps --test

bench-deps:
	./scripts/install-deps --bench

program: deps
	cmake --preset program
	cmake --build --preset program

run: program
	./build/program/app/quillomat

build: test-deps
	cmake --preset release
	cmake --build --preset release

test: test-release test-asan fuzz lint test-debian13

test-release: build
	ctest --preset release

test-asan: test-deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

fuzz: test-deps
	@if command -v clang++ >/dev/null 2>&1; then \
		cmake --preset fuzz && cmake --build --preset fuzz && \
		mkdir -p build/fuzz/corpus && \
		./build/fuzz/fuzz/number_text_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			build/fuzz/corpus fuzz/seeds; \
	else \
		echo "fuzz: clang++ not found, fuzzing skipped"; \
	fi

# clang-tidy reads the tests' build's compile_commands.json (and the fuzz build's, where there is one).
lint: build
	./scripts/lint build/release build/fuzz

# The bench-only packages come first, so that the build finds Xlib for the real-display harness.
bench: bench-deps build
	./build/release/bench/core_bench
	./build/release/bench/huge_text_bench
	@if [ -x ./build/release/bench/startup/startup ]; then ./build/release/bench/startup/startup; fi
	@if [ -x ./build/release/bench/startup/startup_real_display ]; then \
		./build/release/bench/startup/startup_real_display; fi

package: build
	cd build/release && cpack -G DEB

# The .deb just built installs, starts and converts on Debian 13, and a fresh clone of what is
# committed builds and runs there with make run (scripts/check-debian13).
test-debian13: package
	./scripts/check-debian13 "$$(ls -t build/release/packages/quillomat_*.deb | head -n 1)"

# The first run on a machine also builds a static Qt for Windows into the user's cache folder.
windows-deps:
	./scripts/install-deps --windows

test-windows-deps:
	./scripts/install-deps --test --windows

windows: windows-deps
	./scripts/build-windows

test-windows: test-windows-deps
	./scripts/build-windows --test

clean:
	rm -rf build
