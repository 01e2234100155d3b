# The two entry commands: `make run` and `make test`. Both set up the machine
# first, so they work on a fresh clone.
BUILD ?= build
JOBS  ?= $(shell nproc)
# The build's own progress lines are enough; make's "Entering directory"
# lines repeat themselves for every target.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test fuzz sanitize bench format clean

all: build

# Each entry command installs only the packages of its own use (see
# scripts/install-deps.sh); `deps` installs all of them.
deps:
	bash scripts/install-deps.sh

configure:
	bash scripts/install-deps.sh run test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELGANO_TESTS=ON

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# A new build tree is configured without the test suite when only running or
# formatting asks for it; a tree that has the tests (set up by `make test` or
# `make build`) keeps them, so running never takes the suite away.
TESTS_IF_NEW = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DPELGANO_TESTS=OFF)

# Running needs the program, its console runs, the data set and the
# documents (the one target pelgano_run, so that each up-to-date check runs
# once), not the tests nor what only they need. A start with nothing to
# build prints a few lines (scripts/quiet-build.sh).
run:
	@bash scripts/install-deps.sh run
	@cmake -S . -B $(BUILD) --log-level=WARNING -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TESTS_IF_NEW)
	@bash -o pipefail -c 'cmake --build $(BUILD) -j$(JOBS) --target pelgano_run | bash scripts/quiet-build.sh'
	@bash scripts/run.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 600

# The fuzz targets: clang with libFuzzer and sanitizers, in a build of their
# own; FUZZ_SECONDS per target, all at once.
FUZZ_SECONDS ?= 30
fuzz:
	bash scripts/install-deps.sh run fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPELGANO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j$(JOBS)
	bash fuzz/run.sh $(FUZZ_SECONDS) build-fuzz

# The tests of the platform seams, the configuration, the engine and hostile input under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), in a build of
# their own; a sanitizer report fails its test.
SANITIZE_TESTS ?= platform_tests config_tests engine_tests hostile_tests
sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B build-san -DPELGANO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-san -j$(JOBS) --target $(SANITIZE_TESTS)
	cd build-san && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 900 \
	    -L '^($(shell echo $(SANITIZE_TESTS) | tr ' ' '|'))$$'

bench: build
	@echo "Benchmarks: $(BUILD)/runtime/pelgano-bench --help, bench/compare.sh"

# Applies .clang-format to every C++ source.
format:
	bash scripts/install-deps.sh run format
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TESTS_IF_NEW)
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD) build-fuzz build-san
