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

# Each fuzz target runs FUZZ_TIME seconds from the generated seeds (and the real samples when
# QELM_SAMPLES is set, see scripts/fuzz-run), in a clang build of its own.
FUZZ_DIR ?= fuzz-build
FUZZ_TIME ?= 60
FUZZ_SANITIZE := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
FUZZERS := card_decoder vu_decoder card_signatures vu_signatures resigned_signatures card_summary \
	vu_summary vu_period tacho_file_kind record_files catalogue_xml company_file profile_file driver_message \
	settings_values language_texts old_data archive_lists photos download_device card_responses

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DQELM_FUZZ=ON -DBUILD_TESTING=OFF -DQELM_BENCH=OFF \
		-DCMAKE_C_FLAGS="$(FUZZ_SANITIZE)" -DCMAKE_CXX_FLAGS="$(FUZZ_SANITIZE)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target qelm_fuzzers
	$(FUZZ_DIR)/fuzz/bin/fuzz_seed_corpus $(FUZZ_DIR)/corpus
	scripts/fuzz-run $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZERS)

bench: build
	for b in $(BUILD_DIR)/bench/bin/*; do [ -x "$$b" ] && "$$b"; done

# Test binaries under AddressSanitizer and UndefinedBehaviorSanitizer, offscreen, in a build of
# their own; the first error ends a test, and leaks count as errors. `sanitize` (run by CI) takes
# the domain tests and the window tests of the controls, the chrome, the dialogs and the main
# window; `sanitize-all` builds and runs every test binary, the road tests and the showcase
# included. The test binaries that a run does not build show up in ctest as *_NOT_BUILT.
.PHONY: sanitize-configure sanitize sanitize-all tsan
SANITIZE_DIR ?= build-sanitize
SANITIZE_TESTS := test_startup test_langlib test_acquisition test_archive test_evaluation \
	test_platform_rtl test_platform_registry test_platform_system test_platform_threads \
	test_platform_drives test_platform_folderwatch test_platform_net test_act_row_layout \
	test_controls test_controls_x11 test_chrome test_dialogs test_mainwindow
SANITIZE_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

sanitize-configure: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DQELM_SANITIZE=ON -DQELM_BENCH=OFF

sanitize: sanitize-configure
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target $(SANITIZE_TESTS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure --timeout 300 -j $(JOBS) \
		-E '_NOT_BUILT$$|^ShowcaseEntriesRender$$|^ShowcaseLabelsFit_'

sanitize-all: sanitize-configure
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure --timeout 900 -j $(JOBS)

# The tests that run threads of their own, the main window's workers included, under
# ThreadSanitizer; a report fails the test.
TSAN_DIR ?= build-tsan
TSAN_TESTS := test_platform_threads test_platform_folderwatch test_platform_drives test_platform_instance \
	test_platform_mail test_startup test_acquisition test_mainwindow

tsan: deps
	cmake -S . -B $(TSAN_DIR) -G Ninja -DQELM_TSAN=ON -DQELM_BENCH=OFF
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_TESTS)
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/cmake/tsan.supp \
		ctest --test-dir $(TSAN_DIR) --output-on-failure --timeout 900 -j $(JOBS) \
		-E '_NOT_BUILT$$|^ShowcaseEntriesRender$$|^DropDownPressUnderX$$'
