# The two commands of the README, and the ones around them.
#   make run      install what is missing, build, start the calculator
#   make test     install, build, run every test (Release, then under ASan + UBSan, then the fuzzer)
#   make bench    build and run the benchmarks
#   make package  build the .deb

FUZZ_SECONDS ?= 30

.PHONY: deps build run test test-release test-asan fuzz bench package clean

deps:
	./scripts/install-deps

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

bench: build
	./build/release/bench/core_bench
	@if [ -x ./build/release/bench/startup/startup ]; then ./build/release/bench/startup/startup; fi

package: build
	cd build/release && cpack -G DEB

clean:
	rm -rf build
