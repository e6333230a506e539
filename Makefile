# The two commands of the README: `make run` starts Spindora, `make test` runs the whole suite.
# Both install missing Debian packages first and build what is out of date.

JOBS ?= $(shell nproc)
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

run: release
	$(RELEASE)/bin/spindora

# The layout and the tiers are checked before anything is built.
test: deps
	tools/check-source
	$(MAKE) release asan
	tools/run-tests $(RELEASE) $(ASAN)

fuzz: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_design fuzz_undo fuzz_settings
	tools/run-fuzz $(FUZZ) $(FUZZ_SECONDS)

# The soak on the sanitizer build: ACTIONS seeded random user actions (SEED=N replays a run).
ACTIONS ?= 100000
soak: asan
	tools/run-soak $(ASAN) $(ACTIONS) $(SEED)

bench: release
	tools/run-bench $(RELEASE)

clean:
	rm -rf build
