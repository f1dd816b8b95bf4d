# The two commands for users and contributors:
#   make run    install what is missing, build, start Tetherling
#   make test   install what the tests need, build, run every test
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DTETHERLING_WERROR=ON
endif

.PHONY: run test build deps test-deps sanitize format-check bench demo figures install clean

run: deps build
	$(BUILD)/src/app/tetherling

test: CMAKE_FLAGS += -DTETHERLING_REQUIRE_TESTS=ON
test: test-deps build
	scripts/test-session.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps.sh run

test-deps:
	scripts/install-deps.sh test

build:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTETHERLING_SANITIZE=ON \
	    -DTETHERLING_BUILD_BENCHMARKS=OFF -DTETHERLING_REQUIRE_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	    scripts/test-session.sh ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

bench: test-deps build
	$(BUILD)/bench/tetherling_bench --benchmark_min_time=0.5

# Screenshots of what a new user sees, under a private Xvfb, into $(BUILD)/demo/.
demo: test-deps build
	cd tests/integration && /usr/bin/python3 demo.py $(abspath $(BUILD))/src/app/tetherling $(abspath $(BUILD))/demo

# Idle context switches and memory of the running app, measured from outside.
figures: test-deps build
	cd tests/integration && /usr/bin/python3 figures.py $(abspath $(BUILD))/src/app/tetherling

# Installs what `make run` or `make build` built (run this one with sudo for /usr/local).
install:
	@test -f $(BUILD)/build.ninja || { echo "build first: make deps build"; exit 1; }
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
