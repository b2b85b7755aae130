# `make run` and `make test` do all the set-up on a fresh Debian machine: `make run` installs and
# builds only what the program needs, `make test` the rest.
BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
PREFIX ?= /usr/local

.PHONY: deps run-deps fuzz-deps configure build run test bench fuzz rebase-golden install uninstall deb clean

deps:
	scripts/install-deps

run-deps:
	scripts/install-deps run

fuzz-deps:
	scripts/install-deps fuzz

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: run-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target kodrel -j $(JOBS)
	$(BUILD)/bin/kodrel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	scripts/run-benchmarks $(BUILD)

# The fuzz targets with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (clang), in a
# build of their own, each run for FUZZ_SECONDS from its seeds; what they find goes to
# $(FUZZ_BUILD)/fuzz/findings.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKODREL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Writes tests/x86/golden/forms.txt anew from the instruction table: review its diff.
rebase-golden: build
	KODREL_REBASE_GOLDEN=1 QT_QPA_PLATFORM=offscreen $(BUILD)/bin/x86_golden_test

# The programs in $(PREFIX)/bin, the menu entry and the icon in $(PREFIX)/share; DESTDIR stages it.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# Removes what the last install wrote, as $(BUILD)/install_manifest.txt lists it.
uninstall:
	cmake --build $(BUILD) --target uninstall

# $(BUILD)/kodrel_VERSION_ARCH.deb, for `apt install ./kodrel_*.deb`.
deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
