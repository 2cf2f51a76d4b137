#!/usr/bin/env bash
# Set-up, build and run on a fresh Debian 12 machine.
#   ./dev.sh run     build the editor alone and start it (installs the USB udev rule)
#   ./dev.sh test    build with sanitizers and run every test in a private network namespace
#   ./dev.sh bench   build optimised and run the benchmarks (by hand; not part of the tests)
#   ./dev.sh fuzz [seconds]  build the libFuzzer targets with clang and run each (default 60 s)
#   ./dev.sh soak [minutes]  keep the editor online under injected faults (default 30 min; by hand)
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
          libhidapi-dev libudev-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          fonts-noto-cjk fonts-dejavu-core locales-all iproute2 util-linux xvfb xauth)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The unit's HID node belongs to root unless udev grants it to the user at the
# seat. Without udev (a container) there is nothing to grant, and the editor
# still starts; a rule we cannot install only costs the USB link.
install_udev_rule() {
    local rule=udev/70-tolven88.rules target=/etc/udev/rules.d/70-tolven88.rules
    if ! command -v udevadm >/dev/null; then
        echo "No udev here: $rule not installed (USB units open for root only)."
        return 0
    fi
    cmp -s "$rule" "$target" && return 0
    echo "Installing $target"
    if ! as_root install -D -m 0644 "$rule" "$target"; then
        echo "Could not install $target: USB units open for root only." >&2
        return 0
    fi
    # The reload fails where no udev daemon runs; the rule is read when one starts.
    if as_root udevadm control --reload-rules 2>/dev/null; then
        as_root udevadm trigger --subsystem-match=hidraw || true
    else
        echo "udev is not running: the rule applies once it runs."
    fi
}

jobs=${JOBS:-$(nproc)}
build_targets=()

# Configure once; later calls reuse the build folder (cmake re-runs itself when a
# CMakeLists.txt changes).
build() {
    local dir=$1; shift
    local launcher=()
    # Worktrees and rebuilds share compiled objects when ccache is there.
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$PWD"
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@"
    cmake --build "$dir" -j"$jobs" "${build_targets[@]}"
}

# The editor sends discovery broadcasts, so tests run where only loopback exists.
# The simulated unit may also answer on the unit's default address there.
in_private_network() {
    local setup='ip link set lo up && ip addr add 169.254.67.10/32 dev lo 2>/dev/null; exec "$@"'
    if [ "$(id -u)" -eq 0 ]; then
        unshare -n -- bash -c "$setup" bash "$@"
    else
        unshare -rn -- bash -c "$setup" bash "$@"
    fi
}

case "${1:-}" in
run)
    install_missing_packages
    install_udev_rule
    # Only what the editor links; tests, fuzz targets and benchmarks wait for
    # the commands that use them.
    build_targets=(--target tolven88-editor)
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec ./build/src/tolven88-editor
    ;;
test)
    install_missing_packages
    build build-test -DCMAKE_BUILD_TYPE=Debug -DTOLVEN_SANITIZE=ON
    in_private_network env QT_QPA_PLATFORM=offscreen \
        ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300
    ;;
bench)
    install_missing_packages
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    for b in build/bench/*_bench; do
        [ -x "$b" ] || continue
        echo "== $b"
        in_private_network env QT_QPA_PLATFORM=offscreen "$b"
    done
    ;;
soak)
    minutes=${2:-30}
    install_missing_packages
    build_targets=(--target tolven88-soak)
    build build-test -DCMAKE_BUILD_TYPE=Debug -DTOLVEN_SANITIZE=ON
    # A small quarantine keeps the sanitizer's own memory out of the growth figure.
    in_private_network env QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
        build-test/tests/soak/tolven88-soak "$minutes"
    ;;
fuzz)
    seconds=${2:-60}
    # Only this command needs clang and its libFuzzer runtime.
    packages+=(clang libclang-rt-14-dev)
    install_missing_packages
    build_targets=(--target fuzz_all)
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DTOLVEN_FUZZ=ON -DTOLVEN_TESTS=OFF -DTOLVEN_BENCH=OFF
    # New inputs go to build-fuzz/corpus; the seeds in fuzz/corpus stay as they are.
    failed=()
    for exe in build-fuzz/fuzz/fuzz_*; do
        [ -f "$exe" ] && [ -x "$exe" ] || continue
        name=${exe##*/fuzz_}
        mkdir -p "build-fuzz/corpus/$name" build-fuzz/artifacts
        echo "== $name (${seconds} s)"
        # The main window's target makes the window, which sends discovery.
        if ! in_private_network env QT_QPA_PLATFORM=offscreen \
                ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
                UBSAN_OPTIONS=print_stacktrace=1 \
                "$exe" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 \
                -artifact_prefix="build-fuzz/artifacts/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
                >"build-fuzz/$name.log" 2>&1; then
            failed+=("$name")
            tail -n 40 "build-fuzz/$name.log"
        fi
        grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units' "build-fuzz/$name.log" || true
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/artifacts)" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 run|test|bench|fuzz [seconds]|soak [minutes]" >&2
    exit 2
    ;;
esac
