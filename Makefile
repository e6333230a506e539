# The two commands of the README: `make run` starts Spindora, `make test` runs the whole suite.
# Both install missing Debian packages first and build what is out of date.
#
# `make run` installs the program into PREFIX (the program in PREFIX/bin, the pictures it only
# reads in PREFIX/share/spindora) and starts it from there. The user's designs, patterns, undo
# snapshots and settings live in the per-user folder ~/.local/share/spindora (XDG_DATA_HOME),
# which the install never writes and no target here removes; `make clean` removes build/ only.

JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local
RELEASE := build/release
ASAN := build/asan
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test deps check release asan fuzz soak bench clean

deps:
	@tools/install-deps

check: deps
	tools/check-source

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINDORA_SANITIZE=ON

$(FUZZ)/build.ninja:
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINDORA_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

# Only the program and its pictures: the tests and benchmarks are left to `make test`.
run: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target spindora program_assets
	@cmake --install $(RELEASE) --prefix "$(PREFIX)" >/dev/null
	@"$(PREFIX)/bin/spindora"

# The layout and the tiers are checked before anything is built.
test: deps
	tools/check-source
	$(MAKE) release asan
	JOBS=$(JOBS) tools/run-tests $(RELEASE) $(ASAN)

fuzz: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_design fuzz_undo fuzz_settings fuzz_template \
	  fuzz_pattern fuzz_loaded
	tools/run-fuzz $(FUZZ) $(FUZZ_SECONDS)

# The soak on the sanitizer build: ACTIONS seeded random user actions (SEED=N replays a run).
ACTIONS ?= 100000
soak: asan
	tools/run-soak $(ASAN) $(ACTIONS) $(SEED)

bench: release
	tools/run-bench $(RELEASE)

clean:
	rm -rf build
