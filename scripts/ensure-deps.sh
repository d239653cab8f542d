#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building, testing and serving
# the game. Quick when everything is present.
set -euo pipefail

need_pkgs=()
for pkg in cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
           nlohmann-json3-dev libpugixml-dev emscripten node-acorn nodejs npm python3 chromium \
           librsvg2-bin qrencode; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    need_pkgs+=("$pkg")
  fi
done

# Node and npm may come from outside Debian's packages on some machines.
if command -v node >/dev/null 2>&1; then
  need_pkgs=("${need_pkgs[@]/nodejs/}")
fi
if command -v npm >/dev/null 2>&1; then
  need_pkgs=("${need_pkgs[@]/npm/}")
fi
filtered=()
for p in "${need_pkgs[@]}"; do [ -n "$p" ] && filtered+=("$p"); done

if [ ${#filtered[@]} -gt 0 ]; then
  echo "Installing: ${filtered[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${filtered[@]}" >/dev/null
fi

# Front-end packages (browser tests, sprite rendering) come from the npm registry.
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ -f "$top/package.json" ]; then
  if [ ! -d "$top/node_modules" ] || [ "$top/package-lock.json" -nt "$top/node_modules/.package-lock.json" ]; then
    (cd "$top" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
