# Front door of the build: every flavour has its own build folder under build/.
#   make run    install what is missing, build, run the game headless
#   make test   build and run every test through CTest
#   make bench  build and run the benchmarks
#   make asan   the tests under AddressSanitizer + UndefinedBehaviorSanitizer (clang)
#   make tsan   the tests under ThreadSanitizer (clang)
#   make fuzz   build the libFuzzer targets (clang); FUZZ_SECONDS=N runs each for N s
#   make lint   clang-format and clang-tidy over our sources (clang compile database)
#   make format rewrite every tracked .h and .cpp file in the layout of .clang-format

JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja
RUN_ARGS ?= --spins 100
FUZZ_SECONDS ?= 0

.PHONY: all deps build run test bench asan tsan fuzz lint format clean

all: build

deps:
	@scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

run: build
	build/release/tools/quorvane $(RUN_ARGS)

test: build
	cd build/release && ctest --output-on-failure -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target quorvane_bench
	build/release/bench/quorvane_bench

build/asan/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B build/asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORVANE_SANITIZE=address,undefined -DQUORVANE_BENCH=OFF

asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

build/tsan/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B build/tsan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORVANE_SANITIZE=thread -DQUORVANE_BENCH=OFF

tsan: deps build/tsan/build.ninja
	cmake --build build/tsan -j $(JOBS)
	cd build/tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j $(JOBS)

build/fuzz/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORVANE_SANITIZE=address,undefined -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF

fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)
	@if [ "$(FUZZ_SECONDS)" != "0" ]; then scripts/run-fuzzers build/fuzz/fuzz $(FUZZ_SECONDS); fi

# Configured each time (nothing is built): clang-tidy reads the compile database,
# which follows the source list.
lint: deps
	CC=clang CXX=clang++ cmake -S . -B build/lint $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_FUZZ=ON >/dev/null
	scripts/lint build/lint $(JOBS)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
