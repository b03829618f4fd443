#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Needs no display and leaves dist/ alone.
# Usage: ./test.sh [release | dev | sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/install_packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
