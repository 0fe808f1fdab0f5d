# make play: builds the game (Release, in build/) and starts it.
# make test: builds with AddressSanitizer and UBSan (in build-test/) and runs every test.
# make package: builds the Debian package build/pomrin_VERSION_ARCH.deb from the Release game.
# make web: builds the browser page, build-web/pomrin.html (make test too).
# The folders and their settings are the presets in CMakePresets.json.
JOBS ?= $(shell nproc)

.PHONY: deps play test package clean web web-test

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
	$(MAKE) web-test

package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target package

# The browser build (emscripten's optimiser needs Debian's node modules).
web: export NODE_PATH = /usr/share/nodejs
web:
	./web/install-deps
	emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release
	cmake --build build-web -j $(JOBS)

web-test: web
	cd build-web && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test build-bench build-web
