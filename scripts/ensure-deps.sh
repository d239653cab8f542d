#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building, testing and serving
# the game. Quick when everything is present.
set -euo pipefail

need_pkgs=()
for pkg in cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
           nlohmann-json3-dev libpugixml-dev emscripten node-acorn nodejs npm python3 chromium; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    need_pkgs+=("$pkg")
  fi
done

# The browser tests' driver and the page's linter need Node.js 18.18 or newer
# (Debian 12 ships 18.19). A node from outside Debian's packages is used when it
# is new enough; an older one first on PATH would shadow Debian's, so it stops here.
node_min="18.18"
node_new_enough() {
  node -e 'const [a, b] = process.versions.node.split(".").map(Number);
           const [x, y] = process.argv[1].split(".").map(Number);
           process.exit(a > x || (a === x && b >= y) ? 0 : 1)' "$node_min" 2>/dev/null
}
if command -v node >/dev/null 2>&1; then
  if node_new_enough; then
    need_pkgs=("${need_pkgs[@]/nodejs/}")
  elif ! dpkg -S "$(readlink -f "$(command -v node)")" >/dev/null 2>&1; then
    echo "ensure-deps: Node.js $(node --version) at $(command -v node) is older than $node_min, which the browser tests need; put a newer node first on PATH, or remove it so that Debian's nodejs is used" >&2
    exit 1
  fi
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
    (cd "$top" && npm ci --no-audit --no-fund)
  fi
fi

if ! node_new_enough; then
  echo "ensure-deps: Node.js $(node --version 2>/dev/null || echo 'is missing') is older than $node_min, which the browser tests need" >&2
  exit 1
fi
