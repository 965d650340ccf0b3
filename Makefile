# The two commands are `make run` and `make test`. Each installs what is missing and builds what has changed.
.PHONY: build run test sanitize abuse lint format bench catalogues packages clean
.DEFAULT_GOAL := build
MAKEFLAGS += --no-print-directory

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools examples tests bench -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,FOLDER,TARGETS)
define build
	@test -f $(2)/build.ninja || cmake --preset $(1)
	cmake --build --preset $(1) --parallel $(JOBS) --target $(3)
endef

build: packages
	$(call build,release,build,all)

# Flags for the game go in ARGS: make run ARGS="--settings my.toml"
run: packages
	$(call build,release,build,quillmark)
	build/bin/quillmark $(ARGS)

# Flags for ctest go in ARGS: make test ARGS="-R HarbourFort"
test: build
	ctest --preset release --parallel $(JOBS) $(ARGS)

# The optimised baker and its cache of pictures serve this tree as well.
sanitize: packages
	$(call build,release,build,quillmark-bake)
	$(call build,sanitize,build/sanitize,all)
	ctest --preset sanitize --parallel $(JOBS) $(ARGS)

bench: packages
	$(call build,release,build,quillmark-bench)
	build/bin/quillmark-bench $(ARGS)

# The random player under the sanitizers, its steps shared among JOBS processes: make abuse STEPS=1000000 SEED=1
# Its homes lie in memory, since it saves thousands of times a second.
STEPS ?= 60000
SEED ?= 0
abuse: packages
	$(call build,release,build,quillmark-bake)
	$(call build,sanitize,build/sanitize,quillmark-abuse)
	seq $(SEED) 100000 $$(($(SEED) + 100000 * ($(JOBS) - 1))) | TMPDIR=/dev/shm UBSAN_OPTIONS=print_stacktrace=1 \
	    xargs -P $(JOBS) -n 1 build/sanitize/bin/quillmark-abuse --steps $$(($(STEPS) / $(JOBS))) --seed

# Lists the art's texts in content/translations/*.po, and keeps what is translated.
catalogues: packages
	$(call build,release,build,catalogues)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)

format: packages
	@clang-format -i $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build
