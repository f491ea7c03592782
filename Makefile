# Tintlet: `make run` builds and starts the program, `make test` builds and
# runs every test, `make bench` runs the benchmarks, `make fuzz` runs the
# fuzz targets for a while, `make soak` runs the long soak test. Each first
# installs the Debian packages that are missing.
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build directory of its own: `make test SANITIZE=1`, `make soak SANITIZE=1`.

SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
SANITIZE_FLAG := ON
else
BUILD ?= build
SANITIZE_FLAG := OFF
endif
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 (widgets, SVG, test), X11 headers, GoogleTest.
# Run: the xcb platform plugin, a sans font with the classic UI metrics.
# Test: Xvfb, openbox, xdotool and the X utilities, ImageMagick, Pillow, xclip;
# XTest through xcb for the soak test's pointer motion.
PACKAGES := \
    cmake g++ make pkg-config \
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev \
    libxcb1-dev libxcb-randr0-dev libgtest-dev \
    fonts-liberation \
    xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick \
    python3 python3-pil xclip libxcb-xtest0-dev

# Screen reading on Wayland: the compositor's screen copy through
# libwayland-client, its protocol definitions turned into C by wayland-scanner
# (libwayland-bin), xdg-output's definition from wayland-protocols.
PACKAGES += libwayland-dev libwayland-bin wayland-protocols

# Screen reading: a FUSE folder whose file never answers a read (fusepy);
# prlimit (util-linux) to hold the program to little memory.
PACKAGES += python3-fusepy util-linux

# Translations: lupdate and lrelease (qt6-l10n-tools) build the catalogues
# and check that they cover every text; Qt's own catalogues
# (qt6-translations-l10n) translate its dialogs and buttons, which the tests
# read in German.
PACKAGES += qt6-l10n-tools qt6-translations-l10n

# Packaging: CPack's Debian generator (dpkg-shlibdeps, file) and the checks
# of the installed files (desktop entry, AppStream, manual page, lintian).
PACKAGES += dpkg-dev file desktop-file-utils appstream man-db lintian

# The safe save's tests: bindfs for a file system that cannot make unnamed
# temporary files, setfacl and getfacl (acl) to set and read ACLs.
PACKAGES += bindfs acl

# The accessibility test: pyatspi reading the accessible tree over a private
# D-Bus session bus (dbus-daemon) with the accessibility bus (at-spi2-core).
PACKAGES += python3-pyatspi at-spi2-core dbus

# Wayland tests: headless sway with XWayland and a native terminal (foot),
# headless GNOME Shell, the Screenshot portal with its back ends and what it
# needs (pipewire, the gtk back end's Access dialog), D-Bus tools to start
# and ask it; grim is the benchmark's baseline and the wlroots portal's shooter.
PACKAGES += sway xwayland foot grim pipewire xdg-desktop-portal xdg-desktop-portal-wlr \
    xdg-desktop-portal-gtk gnome-shell xdg-desktop-portal-gnome dbus-bin libglib2.0-bin

# The Wayland test asks GNOME's Screenshot portal for its reference picture
# over D-Bus from Python (GLib's bindings).
PACKAGES += python3-gi

# Benchmarks alone: the fastest peer program, timed beside Tintlet at
# start-up; valgrind for start-up profiles (bench/profile-startup.sh); the X
# Damage extension, which shows the snapshot benchmark when a window is drawn;
# gpick, whose own screen picker (gpick -s) the pick benchmark times beside
# `tintlet --pick`.
BENCH_PACKAGES := gcolor3 valgrind libxcb-damage0-dev gpick

# Fuzzing alone: clang with its libFuzzer and sanitizer runtimes, and what the
# fuzz build compiles against (Qt Gui for the BMP encoder).
FUZZ_PACKAGES := \
    cmake make qt6-base-dev libgl-dev clang libclang-rt-14-dev

# `make fuzz` runs each target for FUZZ_SECONDS, starting from the corpus in
# tests/fuzz/corpus/<target>/, which it only reads. Inputs that reach new
# code go to $(FUZZ_BUILD)/found/<target>/, an input that fails to
# $(FUZZ_BUILD)/crashes/<target>/; copy one into the corpus to keep it for
# the tests.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := integer_conversion bmp_encoder

.PHONY: all deps bench-deps fuzz-deps configure build run test soak bench fuzz clean install uninstall package

all: build

# $(call install-missing,packages): installs those that are not installed.
define install-missing
	@missing=""; \
	for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	    $$sudo apt-get update && \
	    $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

fuzz-deps:
	$(call install-missing,$(FUZZ_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTLET_SANITIZE=$(SANITIZE_FLAG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ]; then echo "No X display: set DISPLAY (or run under Xvfb: tests/xsession -- $(BUILD)/app/tintlet)"; exit 1; fi
	$(BUILD)/app/tintlet

# The soak test is left out of `make test`: it runs for minutes.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

soak: build
	cd $(BUILD) && ctest --verbose -L soak

bench-deps:
	$(call install-missing,$(BENCH_PACKAGES))

bench: bench-deps build
	cmake --build $(BUILD) --target bench

fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DTINTLET_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@set -e; for t in $(FUZZ_TARGETS); do \
	    found=$(FUZZ_BUILD)/found/$$t; crashes=$(FUZZ_BUILD)/crashes/$$t; mkdir -p $$found $$crashes; \
	    dict=tests/fuzz/$$t.dict; [ -f $$dict ] && dict=-dict=$$dict || dict=; \
	    echo "== $$t: $(FUZZ_SECONDS) s, new inputs in $$found"; \
	    $(FUZZ_BUILD)/tests/fuzz/$${t}_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -artifact_prefix=$$crashes/ -print_final_stats=1 $$dict $$found tests/fuzz/corpus/$$t; \
	done

# `make install` puts the program, its menu entry, icons, metadata, manual
# page and licence under PREFIX, below DESTDIR for a staged install; it asks
# sudo only when it cannot write there. It lists what it installed in
# $(BUILD)/installed-files.txt, which `make uninstall` removes again. (CMake's
# own install_manifest.txt will not do: packaging and the tests install too,
# elsewhere, and rewrite it.)
PREFIX ?= /usr/local

# $(call sudo-unless-writable,path): "sudo" when we are not root and cannot
# write to the nearest existing folder on the way to path.
sudo-unless-writable = $(shell d="$(1)"; while [ ! -e "$$d" ]; do d=$$(dirname "$$d"); done; \
    [ "$$(id -u)" -eq 0 ] || [ -w "$$d" ] || echo sudo)

install: build
	$(call sudo-unless-writable,$(DESTDIR)$(PREFIX)) env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt > $(BUILD)/installed-files.txt

uninstall:
	@[ -s $(BUILD)/installed-files.txt ] || { echo "Nothing to uninstall: no $(BUILD)/installed-files.txt (make install writes it)"; exit 1; }
	$(call sudo-unless-writable,$(shell head -n1 $(BUILD)/installed-files.txt 2>/dev/null)) \
	    sh -c 'xargs -d "\n" rm -fv < "$$0" && grep "/doc/tintlet/" "$$0" | xargs -d "\n" dirname | sort -u | \
	           xargs -r -d "\n" rmdir --ignore-fail-on-non-empty' $(BUILD)/installed-files.txt
	rm -f $(BUILD)/installed-files.txt

# The Debian package, $(BUILD)/tintlet_<version>_<architecture>.deb.
package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
