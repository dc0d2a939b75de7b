# The README's commands: `make run`, `make test`; also `make bench` and plain `make`.
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
ARGS ?=

# Without a display (or in CI) the game runs headless.
ifeq ($(CI),true)
  HEADLESS := --headless
else ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
  HEADLESS := --headless
endif

# Tests and benchmarks that need a window get a virtual display when there is none.
ifeq ($(strip $(DISPLAY)),)
  XRUN := xvfb-run -a -s "-screen 0 1280x1024x24"
endif

.PHONY: all deps release debug clang run test bench clean

all: release

deps:
	@scripts/install-deps

release: deps
	@test -f build/release/CMakeCache.txt || cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

debug: deps
	@test -f build/debug/CMakeCache.txt || cmake -S . -B build/debug $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTILESTACK_SANITIZE=ON
	cmake --build build/debug -j $(JOBS)

# The same tree built with clang (CI builds it once; the tests run on the gcc build).
clang: deps
	@test -f build/clang/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B build/clang $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/clang -j $(JOBS)

run: release
	build/release/bin/tilestack $(HEADLESS) $(ARGS)

test: debug
	cd build/debug && $(XRUN) ctest --output-on-failure -j $(JOBS) --timeout 600

bench: release
	@for b in build/release/bin/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; $(XRUN) "$$b" || exit 1; done

clean:
	rm -rf build
