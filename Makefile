# The two commands of the README. Everything else they need, they set up themselves.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

# ccache hits across fresh clones and with the shared precompiled header.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: run test build deps configure bench fuzz

run: build
	$(BUILD_DIR)/bin/Qelm3

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300 -j $(JOBS)

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

bench: build
	for b in $(BUILD_DIR)/bench/bin/*; do [ -x "$$b" ] && "$$b"; done
