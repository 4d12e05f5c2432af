# Each command sets up all that it needs on a fresh Debian 12. Programs land in build/PRESET/bin.
FUZZ_SECONDS ?= 10
CTEST = ctest --parallel $(shell nproc) --output-on-failure --no-tests=error --timeout 900
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: play test check bench build format deps check-style check-asan check-fuzz clean

play: deps
	cmake --preset release
	cmake --build build/release --target vedan
	build/release/bin/vedan

build: build-release

test: build-release
	$(CTEST) --test-dir build/release

check: check-style check-asan check-fuzz

check-style: deps
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check-floors

check-asan: build-asan
	$(CTEST) --test-dir build/asan --label-exclude window

# The server's fuzzer reads the tables from the package of the sanitizer build.
check-fuzz: export VEDAN_PACKAGE = $(CURDIR)/build/asan/package
check-fuzz: deps
	cmake --preset asan
	cmake --build build/asan --target vedan-package
	cmake --preset fuzz
	cmake --build build/fuzz --target fuzzers
	cd build/fuzz && for fuzzer in bin/fuzz-*; do \
	  $$fuzzer -max_total_time=$(FUZZ_SECONDS) -verbosity=0 -print_funcs=0 || exit 1; \
	done

bench: build-release
	build/release/bin/vedan-bench

format: deps
	@clang-format -i $(SOURCES)

build-%: deps
	cmake --preset $*
	cmake --build build/$*

deps:
	@tools/install-deps

clean:
	rm -rf build
