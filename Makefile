# Each command sets up all that it needs on a fresh Debian 12. Programs land in build/PRESET/bin.
FUZZ_SECONDS ?= 10
CTEST = ctest --parallel $(shell nproc) --output-on-failure --no-tests=error --timeout 1800
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: play test check bench build format deps check-style check-asan check-tsan check-fuzz clean

play: deps
	cmake --preset release
	cmake --build build/release --target vedan
	build/release/bin/vedan

build: build-release

test: build-release
	$(CTEST) --test-dir build/release

check: check-style check-asan check-tsan check-fuzz

check-style: deps
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check-floors

# The leak checker cannot follow the software renderer's own threads either, and may crash at exit over them.
# Nor can it always walk the thread-local blocks of the libraries that open at run time (sound, renderer): where one lies
# is a matter of chance, and reading it crashed the checker at exit. Their blocks are left unwatched instead.
check-asan: export LP_NUM_THREADS = 0
check-asan: export ASAN_OPTIONS = intercept_tls_get_addr=0
# What system libraries keep to the end, which the leak checker is not to report.
check-asan: export LSAN_OPTIONS = suppressions=$(CURDIR)/tools/leaks.supp
check-asan: build-asan
	$(CTEST) --test-dir build/asan --label-exclude window

# What runs on several threads: the client's socket, the server, and whole sessions of both, mishaps included.
TSAN_TESTS = ^(Account|Connection|Reconnection|Answers|Refusals|Requests|TcpServer.*|Closer|ServerTest|FieldBoxes|GoldReports|SettingsTest|SettingsTroubleSlow|ScriptTest|TitleSlow|AnswerFuzzSlow)\.|^play\.(title|monkey|rebirth-lost|offline)\.
# The software renderer's own threads synchronise in ways that the sanitizer cannot see; pictures are drawn on ours.
check-tsan: export LP_NUM_THREADS = 0
check-tsan: build-tsan
	$(CTEST) --test-dir build/tsan -R '$(TSAN_TESTS)'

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
