#!/usr/bin/env bash
# Set-up, build, run and test of KIO on Debian 12 (run as root, or with sudo available).
#   scripts/kio.sh run    install what is missing, build, start the desktop program
#   scripts/kio.sh test   install what is missing, build with warnings as errors, run every test
#   scripts/kio.sh package   build, then write the Debian package build/kio_<version>_<arch>.deb
# Both are idempotent: installed packages are not reinstalled and the build is incremental.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n
    libpcre2-dev libxlsxwriter-dev nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format lld
    fonts-liberation2 xvfb xauth xdotool imagemagick poppler-utils unzip
    dpkg-dev lintian desktop-file-utils appstream man-db bsdextrautils
    locales python3-openpyxl libzip-dev
)

# The tests run in the German locale too (decimal comma): generate it once.
ensure_german_locale() {
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return 0
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen
}

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local SUDO=""
        [ "$(id -u)" -ne 0 ] && SUDO="sudo"
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    ensure_german_locale
}

# configure <build dir> <cmake options...>: configured again only when the options changed.
configure() {
    local dir="$1"; shift
    local cache="$ROOT/$dir/.kio-options"
    local opts="$*"
    if [ ! -f "$ROOT/$dir/build.ninja" ] || [ "$(cat "$cache" 2>/dev/null)" != "$opts" ]; then
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@"
        echo "$opts" > "$cache"
    fi
}

# configure_and_build <build dir> <cmake options...>
configure_and_build() {
    configure "$@"
    cmake --build "$ROOT/$1" -j "$JOBS"
}

# Optimised as the release, without debug information: it doubles the time of the heaviest files.
build_main() {
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKIO_WERROR=ON
}

# Every tracked C++ source as .clang-format lays it out.
check_format() {
    if ! git -C "$ROOT" rev-parse --git-dir >/dev/null 2>&1; then
        echo "Not a git checkout: layout check skipped"
        return 0
    fi
    local files
    files="$(cd "$ROOT" && git ls-files '*.cpp' '*.h')"
    echo "Checking the layout of $(echo "$files" | wc -l) files with clang-format"
    (cd "$ROOT" && echo "$files" | xargs -P "$JOBS" -n 40 clang-format --dry-run -Werror)
}

# A packager builds with CMake's default generator: configure with it and run the rules that
# generate files (icons, manual pages, dictionaries, changelog), the part that differs between generators.
check_default_generator() {
    local dir="$ROOT/build-default-generator"
    [ -f "$dir/CMakeCache.txt" ] ||
        cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DKIO_WERROR=ON \
            -DKIO_BUILD_BENCH=OFF >/dev/null
    cmake --build "$dir" -j "$JOBS" --target kio_icons kio_dictionaries kio_cli_manpage kio_manpage \
        kio_admin_hash_manpage kio_changelog
}

run_tests() {
    check_format
    check_default_generator

    # Every test once; those of the print-outs and of kio-cli in the C and the German locale.
    build_main
    (cd "$ROOT/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")

    # AddressSanitizer and UndefinedBehaviorSanitizer (clang) over the plain C++ layers, the print-outs
    # and kio-cli (off-screen Qt); the same build runs the project reader's fuzz target over its corpus
    # (once through: the libraries need no coverage hooks for that).
    # Line tables are all a sanitizer's report needs to name files and lines. Without precompiled
    # headers, so that a file that forgets an include of its own is found.
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
        -DCMAKE_CXX_COMPILER=clang++ -DKIO_SANITIZE=address -DKIO_FUZZ=ON -DKIO_WITH_UI=OFF \
        -DKIO_BUILD_BENCH=OFF -DKIO_TEST_EVERY_LOCALE=OFF -DKIO_PCH=OFF -DKIO_FUZZ_COVERAGE=OFF
    (cd "$ROOT/build-asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")

    # ThreadSanitizer over the code that runs on several threads.
    configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DKIO_SANITIZE=thread \
        -DKIO_WITH_QT=OFF -DKIO_BUILD_BENCH=OFF
    cmake --build "$ROOT/build-tsan" -j "$JOBS" --target test_threads
    (cd "$ROOT/build-tsan" && ctest --output-on-failure -j "$JOBS")
}

build_package() {
    build_main
    (cd "$ROOT/build" && cpack -G DEB)
}

run_program() {
    build_main
    if [ -x "$ROOT/build/src/app/kio" ]; then
        exec "$ROOT/build/src/app/kio" "$@"
    else
        exec "$ROOT/build/src/cli/kio-cli" --help
    fi
}

case "${1:-}" in
    run) shift; install_packages; run_program "$@" ;;
    test) install_packages; run_tests ;;
    build) install_packages; build_main ;;
    package) install_packages; build_package ;;
    *) echo "usage: $0 run|test|build|package" >&2; exit 2 ;;
esac
