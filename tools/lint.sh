#!/usr/bin/env bash
# Checks the format of every source and runs clang-tidy. Needs a finished release build.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(src tests tools bench)

find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
find "${folders[@]}" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/release --quiet 2>&1 |
  sed '/warnings\? generated\.$/d'
echo "Format and clang-tidy are clean."
