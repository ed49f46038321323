# The two commands of the README, and the ones around them.
#   make run      install what is missing, build, start the calculator
#   make test     install, build, run every test (Release, then under ASan + UBSan, then the fuzzer)
#   make bench    install the benchmarks' own packages, build, run the benchmarks
#   make package  build the .deb
#   make windows       build quillomat.exe, its zip and its installer for Windows (build/windows/)
#   make test-windows  the same, then the core tests, the real window and the installer under Wine

FUZZ_SECONDS ?= 30

.PHONY: deps bench-deps windows-deps build run test test-release test-asan fuzz bench package clean \
	windows test-windows

deps:
	./scripts/install-deps

bench-deps:
	./scripts/install-deps --bench

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/app/quillomat

test: test-release test-asan fuzz

test-release: build
	ctest --preset release

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

fuzz: deps
	@if command -v clang++ >/dev/null 2>&1; then \
		cmake --preset fuzz && cmake --build --preset fuzz && \
		mkdir -p build/fuzz/corpus && \
		./build/fuzz/fuzz/number_text_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			build/fuzz/corpus fuzz/seeds; \
	else \
		echo "fuzz: clang++ not found, fuzzing skipped"; \
	fi

# The bench-only packages come first, so that the build finds Xlib for the real-display harness.
bench: bench-deps build
	./build/release/bench/core_bench
	@if [ -x ./build/release/bench/startup/startup ]; then ./build/release/bench/startup/startup; fi
	@if [ -x ./build/release/bench/startup/startup_real_display ]; then \
		./build/release/bench/startup/startup_real_display; fi

package: build
	cd build/release && cpack -G DEB

# The first run on a machine also builds a static Qt for Windows into the user's cache folder.
windows-deps:
	./scripts/install-deps --windows

windows: windows-deps
	./scripts/build-windows

test-windows: windows-deps
	./scripts/build-windows --test

clean:
	rm -rf build
