# Quick start: `make run` builds only the program and starts it, `make test`
# builds everything and runs every test. Both install missing build tools via
# apt-get when run as root, and otherwise print what to install. A plain
# `make` builds the program; `make install PREFIX=DIR` installs it.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 4)
PREFIX     ?= /usr/local

.PHONY: all run build install test sanitize bench deps deps-test clean

all: build

# The tools the program needs; `deps-test` (DEPS_GTEST set) adds GoogleTest.
deps:
	@missing=""; \
	command -v cmake >/dev/null 2>&1 || missing="$$missing cmake"; \
	command -v ninja >/dev/null 2>&1 || missing="$$missing ninja-build"; \
	command -v g++   >/dev/null 2>&1 || missing="$$missing g++"; \
	if [ -n "$(DEPS_GTEST)" ]; then \
	  [ -f /usr/include/gtest/gtest.h ] || missing="$$missing libgtest-dev"; \
	fi; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  else \
	    echo "missing:$$missing"; \
	    echo "install them with: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

deps-test:
	@$(MAKE) --no-print-directory deps DEPS_GTEST=1

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target orvenna

run: build
	./$(BUILD)/orvenna

# The program in PREFIX/bin, its help files in PREFIX/share/orvenna/messages.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A build configured before GoogleTest was installed is configured again.
test: deps-test $(BUILD)/build.ninja
	@grep -q '^VOREL_UNIT_TESTS:INTERNAL=ON' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

# Every test, the end-to-end scripts included, under the address and
# undefined-behaviour sanitizers (the scripts skip their memory-cap cases).
sanitize: deps-test
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOREL_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest -j $(JOBS) --output-on-failure

bench: build
	@if [ -f bench/run.sh ]; then \
	  bash bench/run.sh $(BUILD); \
	else \
	  echo "there is no bench/run.sh: no benchmarks to run"; \
	fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
