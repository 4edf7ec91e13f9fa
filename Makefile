# Quick start: `make run` and `make test`. Everything installs what it needs first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
WASM_BUILD ?= build-wasm
# Where the suite finds tavex-run built as WebAssembly.
WASM_RUN = -DTAVEX_WASM_RUN=$(abspath $(WASM_BUILD))/bin/tavex-run.js -DTAVEX_WASM_MOTOR=$(abspath $(WASM_BUILD))/bin/tavex-motor.js

.PHONY: all deps configure build test run clean package fuzz test-asan test-debug wasm web web-serve web-deps

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(WASM_RUN) $(CMAKE_FLAGS) >/dev/null

build: configure web-deps
	@cmake --build $(BUILD) -j $(JOBS)

# The suite includes tavex-run and the page's engine as WebAssembly under Node against the native
# runner, and the page in Chromium: built first.
test: build wasm web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)

clean:
	@rm -rf $(BUILD) $(WASM_BUILD) web/dist

# tavex-run as WebAssembly for Node (emscripten): $(WASM_BUILD)/bin/tavex-run.js and .wasm,
# run as `node $(WASM_BUILD)/bin/tavex-run.js ARGS...`. Only the Qt-free libraries and the runner.
wasm: deps
	@emcmake cmake -S . -B $(WASM_BUILD) -G Ninja -DTAVEX_UI=OFF -DTAVEX_TESTS=OFF -DTAVEX_BENCH=OFF >/dev/null
	@cmake --build $(WASM_BUILD) -j $(JOBS)

# The page's build tools from the npm registry, as web/package-lock.json pins them, when missing
# or older than the lock.
web-deps: deps
	@if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then \
	  cd web && npm ci --no-audit --no-fund; fi

# The browser page in web/dist: a folder for any static host (index.html, pagina.js,
# tavex-worker.js, estilo.css) and tavex.html, the same page in one file that opens offline.
web: wasm web-deps
	@cd web && npx tsc --noEmit -p . && node construir.mjs $(abspath $(WASM_BUILD))/bin/tavex-motor.js $(abspath examples) $(abspath i18n/tavex_en.ts)

# Serves web/dist on localhost and prints the address.
web-serve: web
	@node web/servir.mjs $(PORT)

# A Debian package of what `cmake --install` places, in $(BUILD): tavex_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack -G DEB

# The suite in a debuggable build (no optimisation, no LTO, assertions on), in its own directory.
DEBUG_BUILD ?= build-debug
test-debug: deps wasm web
	@cmake -S . -B $(DEBUG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(WASM_RUN) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(DEBUG_BUILD) -j $(JOBS)
	@cd $(DEBUG_BUILD) && ctest --output-on-failure -j $(JOBS)

# Fuzzing and the sanitizer suite use clang in their own build directories.
CLANG_FLAGS = -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
ASAN_BUILD ?= build-asan
ASAN_FLAGS ?=
SAN_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Every fuzz target for FUZZ_SECONDS each; fails on any finding. Not part of `make test`.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja $(CLANG_FLAGS) -DTAVEX_FUZZ=ON -DTAVEX_UI=OFF -DTAVEX_TESTS=OFF -DTAVEX_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@bash fuzz/ejecutar.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps wasm web
	@cmake -S . -B $(ASAN_BUILD) -G Ninja $(CLANG_FLAGS) -DTAVEX_SANITIZE=ON -DTAVEX_BENCH=OFF $(WASM_RUN) $(ASAN_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)
