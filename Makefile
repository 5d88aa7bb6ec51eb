# Thin wrapper over CMake: `make demo` and `make test` work from a fresh clone.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The suites below run every test: a missing GoogleTest fails the configure
# rather than leaving the unit tests out.
TEST_FLAGS = -DVOREL_INCLUDE_TESTS=ON -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON

.PHONY: deps configure build demo test test-asan fuzz clean

deps:
	bash scripts/deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DLLVM_USE_LINKER=lld $(TEST_FLAGS) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	@for f in examples/*.mlir; do \
	  echo "== $$f (parsed, verified, canonicalized, printed)"; \
	  $(BUILD)/bin/vorel-opt --canonicalize $$f || exit 1; \
	done

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suite with ASan and UBSan in our own libraries (gcc's runtimes),
# optimised but with the assertions of our code and of the LLVM and MLIR
# headers kept, so that no test passes only because a check is compiled out.
# The LLVM headers poison allocator slabs that the uninstrumented libMLIR
# then fills: allow_user_poisoning=0 drops that meaningless bookkeeping.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=allow_user_poisoning=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DLLVM_USE_LINKER=lld -DVOREL_SANITIZE=ON -DVOREL_ENABLE_ASSERTIONS=ON \
	  $(TEST_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer over the seed corpus for FUZZ_TIME seconds in FUZZ_FORKS
# processes; stops with an error at the first crash, kept under
# $(FUZZ_BUILD)/fuzz/artifacts/. Inputs stay within FUZZ_MAX_LEN bytes
# whatever the seeds' size: MLIR's parser recurses once per nesting level,
# and about 7000 nested `[` overflow its stack (mlir-opt's too).
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_FORKS ?= 4
FUZZ_MAX_LEN ?= 4096
FUZZ_DIR = $(FUZZ_BUILD)/fuzz

fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release -DLLVM_USE_LINKER=lld -DVOREL_FUZZ=ON \
	  $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target sv-fuzzer sv-fuzzer-seeds
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/artifacts
	UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/bin/sv-fuzzer -fork=$(FUZZ_FORKS) \
	  -max_total_time=$(FUZZ_TIME) -max_len=$(FUZZ_MAX_LEN) -timeout=30 \
	  -dict=fuzz/sv.dict \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/ $(FUZZ_DIR)/corpus \
	  $(FUZZ_DIR)/seeds

# Times vorel-opt against mlir-opt on generated designs of 10^4 to 10^6
# operations and prints the table of the README's Performance section.
.PHONY: bench
bench: build
	python3 bench/run --opt $(BUILD)/bin/vorel-opt

clean:
	rm -rf $(BUILD)
