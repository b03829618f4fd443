#!/usr/bin/env bash
# Builds the benchmark and runs it in an X server of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target chengyue_bench
# Interleaving keeps a change in the machine's speed from falling on one side of a ratio.
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  env QT_QPA_PLATFORM=xcb build/release/bench/chengyue_bench --benchmark_enable_random_interleaving
