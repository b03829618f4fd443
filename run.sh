#!/usr/bin/env bash
# Installs what is missing, builds the program into dist/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
cmake --preset release
cmake --build --preset release --target chengyue
cmake --install build/release --prefix "$PWD/dist"
exec dist/chengyue
