# The two commands of the README: `make run` starts Spindora, `make test` runs the whole suite.
# Both install missing Debian packages first and build what is out of date.

JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan

.PHONY: run test deps release asan bench clean

deps:
	@tools/install-deps

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINDORA_SANITIZE=ON

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

run: release
	$(RELEASE)/bin/spindora

test: release asan
	tools/run-tests $(RELEASE) $(ASAN)

bench: release
	tools/run-bench $(RELEASE)

clean:
	rm -rf build
