# The two commands of the README, and a few for developers.
#   make play    install what is missing, build, start the game
#   make test    install what is missing, build, run every test
#   make bench   build and run every benchmark, the player's view in a window and its peers included,
#                then the player's view on a 3840 x 2160 screen
#   make assets  redraw every image under assets/
#   make install install the game under PREFIX (default /usr/local); DESTDIR honoured
#   make deb     build the Debian package build-deb/quillamo_VERSION_ARCH.deb
#   make web       build the browser version into build-web/site/ (installs emscripten; libraries from Debian's sources)
#   make serve-web serve it on 127.0.0.1:8025, cross-origin isolated
#   make test-web  the browser tests in headless Chromium (CI runs them after make test)
#   make bench-web the browser's frame rate, frame work, first frame and download, phone and desktop
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
# Only the programs: an installed game needs no tests or benchmarks.
PROGRAMS_ONLY = -DQUILLAMO_TESTS=OFF -DQUILLAMO_BENCH=OFF

debflags = $(shell DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1))

WEB_BUILD ?= build-web
WEB_PORT ?= 8025

.PHONY: play test bench assets build install deb deps-play deps-test deps-bench deps-assets deps-deb clean
.PHONY: web serve-web test-web bench-web bench-web-run deps-web deps-web-test

play: deps-play
	@$(MAKE) --no-print-directory build CMAKE_FLAGS="$(CMAKE_FLAGS) -DQUILLAMO_TESTS=OFF -DQUILLAMO_BENCH=OFF" BUILD=build-play
	./build-play/quillamo

test: deps-test build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps-bench build
	@echo "Running every benchmark (a minute or two); the full report goes to $(BUILD)/bench.json"
	./$(BUILD)/bench/quillamo_bench --benchmark_format=json >$(BUILD)/bench.json
	@python3 bench/table.py <$(BUILD)/bench.json
	@echo
	@echo "The player's view: the game in a window under Xvfb (1920 x 1080), ads on; pictures in $(BUILD)/player-view/;"
	@echo "then the peers from Debian in the same X server, one after another"
	@mkdir -p $(BUILD)/player-view
	env -u QUILLAMO_ADS_FAULTS -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1920x1080x24" sh -c \
	  './$(BUILD)/bench/quillamo_player_bench 0.55 $(BUILD)/player-view >$(BUILD)/player-view.json && \
	   python3 bench/peers.py 20 >$(BUILD)/peers.json'
	@python3 bench/player_table.py $(BUILD)/player-view.json $(BUILD)/peers.json
	@for size in 1.08 fullscreen; do \
	  echo; echo "The player's view on a 3840 x 2160 screen (Xvfb), the window $$size:"; \
	  env -u QUILLAMO_ADS_FAULTS -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 3840x2160x24" \
	    ./$(BUILD)/bench/quillamo_player_bench $$size >$(BUILD)/player-view-4k-$$size.json && \
	  python3 bench/player_table.py --big $(BUILD)/player-view-4k-$$size.json || exit 1; \
	done
	@if [ -x "$$(command -v chromium)" ] && [ -f $(WEB_BUILD)/site/quillamo.wasm ]; then \
	  echo; echo "The browser: headless Chromium, phone and desktop viewports, ads on"; \
	  $(MAKE) --no-print-directory bench-web-run; \
	else echo; echo "(no browser table: needs chromium and make web)"; fi

assets: deps-assets
	bash tools/make-assets.sh $(BUILD)

install: deps-play
	@$(MAKE) --no-print-directory build BUILD=build-install \
	  CMAKE_FLAGS="$(CMAKE_FLAGS) $(PROGRAMS_ONLY) -DCMAKE_INSTALL_PREFIX=$(PREFIX)"
	DESTDIR="$(DESTDIR)" cmake --install build-install

# Built for /usr with Debian's own compiler and linker flags (hardening included),
# as a package built by Debian's tools would be; the dependencies come from
# dpkg-shlibdeps.
deb: deps-deb
	@$(MAKE) --no-print-directory build BUILD=build-deb \
	  CMAKE_FLAGS="$(CMAKE_FLAGS) $(PROGRAMS_ONLY) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  '-DCMAKE_CXX_FLAGS=$(call debflags,CPPFLAGS) $(call debflags,CXXFLAGS)' \
	  '-DCMAKE_C_FLAGS=$(call debflags,CPPFLAGS) $(call debflags,CFLAGS)' \
	  '-DCMAKE_EXE_LINKER_FLAGS=$(call debflags,LDFLAGS)'"
	cd build-deb && cpack -G DEB

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

web: deps-web
	JOBS=$(JOBS) bash scripts/web/build.sh $(WEB_BUILD)

serve-web:
	@[ -f $(WEB_BUILD)/site/quillamo.wasm ] || { echo "No browser build: run make web first"; exit 1; }
	python3 scripts/web/serve.py --port $(WEB_PORT) --dir $(WEB_BUILD)/site

test-web: deps-web-test web
	cd tests/web && QUILLAMO_WEB_SITE=$(abspath $(WEB_BUILD))/site node --test --test-concurrency=1 test-*.mjs

bench-web: deps-web-test web bench-web-run

bench-web-run: tests/web/node_modules
	cd tests/web && QUILLAMO_WEB_SITE=$(abspath $(WEB_BUILD))/site node bench.mjs

tests/web/node_modules: tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund
	@touch $@

deps-web:
	@bash scripts/web/install-deps.sh build

deps-web-test:
	@bash scripts/web/install-deps.sh test
	@$(MAKE) --no-print-directory tests/web/node_modules

deps-play:
	@bash scripts/install-deps.sh play

deps-test:
	@bash scripts/install-deps.sh test

deps-bench:
	@bash scripts/install-deps.sh bench

deps-assets:
	@bash scripts/install-deps.sh assets

deps-deb:
	@bash scripts/install-deps.sh deb

clean:
	rm -rf build build-play build-install build-deb build-asan build-tsan build-fuzz $(WEB_BUILD)
