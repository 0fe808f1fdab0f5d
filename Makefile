# make play: builds the game (Release) and starts it.
# make test: builds with AddressSanitizer and UBSan and runs every test.
# make web: builds the browser page, build-web/pomrin.html (make test too).
JOBS ?= $(shell nproc)

.PHONY: deps play test clean web web-test

deps:
	@./tools/install-deps

play: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPOMRIN_SANITIZE=OFF
	cmake --build build -j $(JOBS) --target pomrin
	./build/pomrin

test: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DPOMRIN_SANITIZE=ON
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)
	$(MAKE) web-test

# The browser build (emscripten's optimiser needs Debian's node modules).
web: export NODE_PATH = /usr/share/nodejs
web:
	./web/install-deps
	emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release
	cmake --build build-web -j $(JOBS)

web-test: web
	cd build-web && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
