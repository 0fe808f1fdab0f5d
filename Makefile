# make play: builds the game (Release) and starts it.
# make test: builds with AddressSanitizer and UBSan and runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps play test clean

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

clean:
	rm -rf build
