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
    clang libclang-rt-14-dev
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

# configure_and_build <build dir> <cmake options...>
configure_and_build() {
    local dir="$1"; shift
    local cache="$ROOT/$dir/.kio-options"
    local opts="$*"
    if [ ! -f "$ROOT/$dir/build.ninja" ] || [ "$(cat "$cache" 2>/dev/null)" != "$opts" ]; then
        cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@"
        echo "$opts" > "$cache"
    fi
    cmake --build "$ROOT/$dir" -j "$JOBS"
}

build_main() {
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIO_WERROR=ON
}

run_tests() {
    build_main
    (cd "$ROOT/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")

    # The plain C++ layers once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DKIO_WERROR=ON -DKIO_SANITIZE=ON \
        -DKIO_WITH_QT=OFF -DKIO_BUILD_BENCH=OFF
    (cd "$ROOT/build-asan" && ctest --output-on-failure -j "$JOBS")

    # The file reader's fuzz target over its seed corpus (libFuzzer needs clang).
    if [ -f "$ROOT/tests/fuzz/CMakeLists.txt" ]; then
        configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DKIO_FUZZ=ON -DKIO_WITH_QT=OFF -DKIO_BUILD_BENCH=OFF
        (cd "$ROOT/build-fuzz" && ctest --output-on-failure -j "$JOBS")
    fi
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
