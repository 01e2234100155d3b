# The two entry commands: `make run` and `make test`. Both set up the machine
# first, so they work on a fresh clone.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test fuzz sanitize bench format clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Running needs the program, its console run, the data set and the
# documents, not the tests.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target Pelgano pelgano-generate
	bash scripts/run.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 600

# The fuzz targets: clang with libFuzzer and sanitizers, in a build of their
# own; FUZZ_SECONDS per target, all at once.
FUZZ_SECONDS ?= 30
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPELGANO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j$(JOBS)
	bash fuzz/run.sh $(FUZZ_SECONDS) build-fuzz

# The tests of the configuration, the engine and hostile input under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), in a build of
# their own; a sanitizer report fails its test.
SANITIZE_TESTS ?= config_tests engine_tests hostile_tests
sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B build-san -DPELGANO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-san -j$(JOBS) --target $(SANITIZE_TESTS)
	cd build-san && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 900 \
	    -L '^($(shell echo $(SANITIZE_TESTS) | tr ' ' '|'))$$'

bench: build
	@echo "Benchmarks: $(BUILD)/runtime/pelgano-bench --help, bench/compare.sh"

# Applies .clang-format to every C++ source.
format: configure
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD) build-fuzz build-san
