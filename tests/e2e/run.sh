#!/usr/bin/env bash
# Browser tests: serves the built site on a free local port, through the same
# server as ./play (so the tests see a static host's real headers), and plays it
# in headless Chromium with a phone viewport. Screenshots go to test-artifacts/e2e.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=build/web/site
if [ ! -f "$site/index.html" ] || [ ! -f "$site/sw.js" ]; then
  echo "browser tests: no web build at $site" >&2
  exit 1
fi
mkdir -p test-artifacts/e2e
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')"
python3 apps/web/serve.py "$site" --port "$port" --quiet >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then break; fi
  sleep 0.1
done
GAME_URL="http://127.0.0.1:$port/" ARTIFACTS="$(pwd)/test-artifacts/e2e" \
  node --test --test-concurrency=1 tests/e2e/
