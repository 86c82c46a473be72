# The two everyday commands: `make run` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-sanitize
JOBS       ?= $(shell nproc)
# SANITIZE=0 leaves the ASan+UBSan build out of `make test`.
SANITIZE   ?= 1
# Ninja where it is installed (`make run` installs it), asked when a build
# folder is made, after the packages are in.
CMAKE_GEN   = $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)
# A build folder made with Make prints no "Entering directory" for each step.
MAKEFLAGS  += --no-print-directory
# Where `make install` puts the program, and `make uninstall` takes it from.
PREFIX     ?= /usr/local
# Where `make test-debian13` keeps its Debian 13 root (and, in it, its build).
DEBIAN13_ROOT ?= /var/cache/tarnhollow/debian13

.PHONY: all run test test-debian13 deps deps-run build build-tests build-sanitize bench install uninstall package deb deb-checks clean

all: build

# `make run` installs what building and playing need; `make test` adds the
# test bed (servers, desktops, a screen reader, the package tools).
deps-run:
	@bash scripts/install-deps.sh run
deps:
	@bash scripts/install-deps.sh test

# configure FOLDER, OPTIONS, MORE: makes the build folder with OPTIONS and
# MORE, or sets MORE on one that exists (its generator stays as it was made).
define configure
	@if [ -f $(1)/CMakeCache.txt ]; then \
	  $(if $(strip $(3)),cmake $(1) $(3) >/dev/null,true); \
	else \
	  cmake -S . -B $(1) $(CMAKE_GEN) $(2) $(3); \
	fi
endef
# The tests are asked for once; a folder that has them is left alone.
tests_on = $(if $(shell grep -s 'TARNHOLLOW_TESTS:STRING=ON' $(1)/CMakeCache.txt),,-DTARNHOLLOW_TESTS=ON)

# The program, with the tests where GoogleTest is installed.
build: deps-run
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	cmake --build $(BUILD) -j $(JOBS)

# Everything, the tests required.
build-tests: deps
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo,$(call tests_on,$(BUILD)))
	cmake --build $(BUILD) -j $(JOBS)

build-sanitize: deps
	$(call configure,$(BUILD_SAN),-DCMAKE_BUILD_TYPE=Debug -DTARNHOLLOW_SANITIZE=ON,$(call tests_on,$(BUILD_SAN)))
	cmake --build $(BUILD_SAN) -j $(JOBS)

run: deps-run
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	cmake --build $(BUILD) -j $(JOBS) --target tarnhollow
	$(BUILD)/ui/tarnhollow

test: build-tests $(if $(filter 1,$(SANITIZE)),build-sanitize)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
ifeq ($(SANITIZE),1)
	cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
endif

# The whole suite on Debian 13, in a root of its own made with debootstrap
# (scripts/debian13.sh); the sanitizer build runs on Debian 12 only.
# One run at a time uses the root's build folder.
test-debian13:
	mkdir -p $(dir $(DEBIAN13_ROOT))
	TARNHOLLOW_DEBIAN13_ROOT=$(DEBIAN13_ROOT) flock $(DEBIAN13_ROOT).test.lock bash scripts/debian13.sh \
	  make test BUILD=/var/cache/tarnhollow/build SANITIZE=0 JOBS=$(JOBS)

bench: build-tests
	bash scripts/run-benchmarks.sh $(BUILD)

# The program, its menu entry, icon, listing and manual page, below PREFIX
# (through sudo where PREFIX is not yours to write); `make uninstall` with the
# same PREFIX takes exactly those files away again.
install: build
	@bash scripts/install.sh install $(BUILD) "$(PREFIX)"
uninstall:
	@bash scripts/install.sh uninstall $(BUILD) "$(PREFIX)"

# The Debian package, tarnhollow_<version>_amd64.deb, in $(BUILD)/: the
# source package of debian/, built on this machine for its own release.
package:
	JOBS=$(JOBS) TARNHOLLOW_DEB_OUT=$(abspath $(BUILD))/deb bash scripts/deb.sh host

# The source package built as Debian's build daemons build it, in a fresh
# minimal root of RELEASE (bookworm, trixie or sid), without network, as an
# ordinary user, with lintian and blhc after it; deb-checks adds
# autopkgtest, piuparts, the AppStream catalog and reprotest on that build.
RELEASE ?= sid
DEB_CHECKS ?= autopkgtest piuparts appstream reprotest
deb:
	JOBS=$(JOBS) TARNHOLLOW_DEB_OUT=$(abspath $(BUILD))/deb bash scripts/deb.sh build $(RELEASE)
deb-checks: deb
	set -e; for check in $(DEB_CHECKS); do \
	  JOBS=$(JOBS) TARNHOLLOW_DEB_OUT=$(abspath $(BUILD))/deb bash scripts/deb-check.sh $(RELEASE) $$check; \
	done

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
