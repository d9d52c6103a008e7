#!/usr/bin/env bash
# Formats the C++ sources in place; with --check, only fails if any of them would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
