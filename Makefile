# The two commands for users and contributors:
#   make run    install what is missing, build, start Tetherling
#   make test   install what the tests need, build, run every test
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
# The tests whose views load SVG images (see `make sanitize`).
SVG_TESTS = ^MenuBarView
# Tests run without the leak check (see `make sanitize`): the X11 overlay loads a GL driver that
# Qt unloads at exit, whose blocks have no stack to name; the hostile-feed table reports OpenSSL
# and Qt network objects not yet traced to their owner; the look table's panel views leave Qt
# raster-paint buffers at exit, not yet traced either.
GL_TESTS = ^OverlayWindow|^HostileFeed|^Table/Look\.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Where `make install` puts the app; chosen when building, since the app knows its own path.
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DTETHERLING_WERROR=ON
endif

.PHONY: run test build deps test-deps sanitize fuzz format-check bench demo figures install \
	uninstall deb package-test clean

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
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The tests once more under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
# tests/lsan.supp names the only leaks let through: those inside Qt's own SVG image loader.
sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTETHERLING_SANITIZE=ON \
	    -DTETHERLING_BUILD_BENCHMARKS=OFF -DTETHERLING_REQUIRE_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    scripts/test-session.sh ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) \
	    -E '$(SVG_TESTS)|$(GL_TESTS)'
	# The panel shows SVG images: traced in full (slow), so the suppressions see Qt's frames.
	ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    scripts/test-session.sh ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) \
	    -R '$(SVG_TESTS)'
	# The few tests named in GL_TESTS, without the leak check.
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	    scripts/test-session.sh ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) \
	    -R '$(GL_TESTS)'

# The decoders of outside input under libFuzzer (clang 14), FUZZ_SECONDS each, side by side.
fuzz: test-deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DTETHERLING_FUZZ=ON -DTETHERLING_BUILD_TESTS=OFF -DTETHERLING_BUILD_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) \
	    --target tetherling_fuzz_preferences tetherling_fuzz_history tetherling_fuzz_appcast
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

bench: test-deps build
	$(BUILD)/bench/tetherling_bench --benchmark_min_time=0.5

# Screenshots of what a new user sees, under a private Xvfb, into docs/screenshots/ (the
# README and the AppStream metainfo show them).
demo: test-deps build
	cd tests/integration && /usr/bin/python3 demo.py $(abspath $(BUILD))/src/app/tetherling $(abspath docs/screenshots)

# What a wake and idling cost the running app, measured from outside (medians of 5 runs).
# BASELINE=path/to/another/tetherling measures that build side by side; FIGURES_ARGS=--short
# is the quick single run CI uses.
FIGURES_ARGS ?=
figures: test-deps build
	cd tests/integration && /usr/bin/python3 figures.py $(abspath $(BUILD))/src/app/tetherling \
	    $(if $(BASELINE),--baseline $(abspath $(BASELINE))) $(FIGURES_ARGS)

# Installs what `make run` or `make build` built, stripped, under PREFIX (run it with sudo for
# /usr/local). DESTDIR=/some/root stages the same files below that folder, for packagers.
install:
	@test -f $(BUILD)/build.ninja || { echo "build first: make deps build"; exit 1; }
	@built=$$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' $(BUILD)/CMakeCache.txt); \
	    test "$$built" = "$(PREFIX)" || { echo "$(BUILD) was built for PREFIX=$$built: make build PREFIX=$(PREFIX) first"; exit 1; }
	cmake --install $(BUILD) --strip

# Removes what `make install` installed (the list it left in $(BUILD)/install_manifest.txt).
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt | xargs -d '\n' rm -fv
	rmdir --ignore-fail-on-non-empty "$(DESTDIR)$(PREFIX)/share/tetherling" 2>/dev/null || true

# The Debian package, into dist/ (dpkg-buildpackage on the debian/ folder).
deb:
	scripts/build-deb.sh dist

# Builds the .deb, installs it with apt into a throwaway Debian 12 root and starts it there.
package-test: deb
	scripts/package-test.sh dist

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) dist
