# make play: builds the game (Release, in build/) and starts it.
# make test: builds with AddressSanitizer and UBSan (in build-test/) and runs every test.
# make package: builds the Debian package build/pomrin_VERSION_ARCH.deb from the Release game.
# The folders and their settings are the presets in CMakePresets.json.
JOBS ?= $(shell nproc)

.PHONY: deps play test package clean

deps:
	@./tools/install-deps

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target pomrin
	./build/pomrin

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target package

clean:
	rm -rf build build-test build-bench
