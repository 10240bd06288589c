#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine: installs what is missing, builds, then either
# starts the program (run), runs the whole test suite (test), or runs the tests of the
# threads under ThreadSanitizer (threads). JOBS=<n> runs n build
# and test jobs at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-run}

# JOBS sets how many build and test jobs run at once (all cores unless set), so that on
# a shared machine some can be kept for others.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[0-9]+$ ]] || ((10#$jobs < 1)); then
  echo "JOBS must be a whole number of jobs, at least 1 (it is '$jobs')" >&2
  exit 2
fi
jobs=$((10#$jobs))

packages=(build-essential cmake ninja-build pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5serialport5-dev
  libqwt-qt5-dev libgsl-dev libfftw3-dev libbenchmark-dev
  socat xvfb xauth libxcb1-dev fonts-wqy-microhei fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

case "$what" in
  run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRVX_TESTS=OFF
    cmake --build build -j"$jobs" --target zkt470
    mkdir -p run && cd run   # the program keeps its files in its working directory
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec ../build/src/zkt470
    else
      exec xvfb-run -a -s "-screen 0 800x480x24" ../build/src/zkt470
    fi
    ;;
  test)
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRVX_SANITIZE=ON -DRVX_WERROR=ON
    cmake --build build-test -j"$jobs"
    ctest --test-dir build-test -j"$jobs" --output-on-failure
    ;;
  threads)
    # The workers and screens that share buffers, under ThreadSanitizer: only the
    # tests labelled "threads" and what they start are built.
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRVX_SANITIZE=thread
    cmake --build build-tsan -j"$jobs" --target rvx_thread_tests
    ctest --test-dir build-tsan -j"$jobs" -L threads --output-on-failure
    ;;
  *)
    echo "usage: $0 run|test|threads" >&2
    exit 2
    ;;
esac
