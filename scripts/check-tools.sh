#!/usr/bin/env bash
# Runs every tool of the project with --help and with a bad argument, from an
# empty scratch folder, and checks the exit codes the tools document (0 for
# --help, 2 for a bad argument) and that nothing was written: neither in the
# scratch folder nor in the tree.
#
#   scripts/check-tools.sh [BUILD-DIR]    BUILD-DIR holds the native programs
#                                         (default build/native-release)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/native-release}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac
for program in apps/sim/dungeon-sim apps/soak/game-soak apps/tools/table-import; do
  if [ ! -x "$build/$program" ]; then
    echo "check-tools: $build/$program: not built (cmake --build --preset native-release)" >&2
    exit 1
  fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
before="$(git -C "$top" status --porcelain)"
failures=0

# check NAME EXPECTED-CODE COMMAND...: runs it in the scratch folder.
check() {
  local name="$1" want="$2"
  shift 2
  local out code=0
  out="$(cd "$scratch" && "$@" 2>&1 </dev/null)" || code=$?
  if [ "$code" != "$want" ]; then
    echo "check-tools: $name: exit $code, documented $want"
    echo "$out" | head -5 | sed 's/^/    /'
    failures=$((failures + 1))
  elif [ "$want" = 0 ] && ! grep -qi "usage" <<<"$out"; then
    echo "check-tools: $name: --help printed no usage"
    failures=$((failures + 1))
  elif [ "$want" = 2 ] && [ "$(grep -ci "usage" <<<"$out")" = 0 ]; then
    echo "check-tools: $name: a bad argument was refused without the usage"
    failures=$((failures + 1))
  fi
  if [ -n "$(ls -A "$scratch")" ]; then
    echo "check-tools: $name: wrote into the folder it ran in: $(ls -A "$scratch" | head -3 | tr '\n' ' ')"
    rm -rf "${scratch:?}"/* "$scratch"/.[!.]* 2>/dev/null || true
    failures=$((failures + 1))
  fi
}

py=(python3)
tools=(
  "generate.py|${py[*]} $top/tools/content/generate.py"
  "validate.py|${py[*]} $top/tools/content/validate.py"
  "curves.py|${py[*]} $top/tools/content/curves.py"
  "synth_sounds.py|${py[*]} $top/tools/assets/synth_sounds.py"
  "render_sprites.mjs|node $top/tools/assets/render_sprites.mjs"
  "dungeon-sim|$build/apps/sim/dungeon-sim"
  "game-soak|$build/apps/soak/game-soak"
  "table-import|$build/apps/tools/table-import"
  "play|$top/play"
)
for entry in "${tools[@]}"; do
  name="${entry%%|*}"
  read -r -a command <<<"${entry#*|}"
  check "$name --help" 0 "${command[@]}" --help
  check "$name --no-such-option" 2 "${command[@]}" --no-such-option
  check "$name --help-me (a mistyped option)" 2 "${command[@]}" --help-me
done

after="$(git -C "$top" status --porcelain)"
if [ "$before" != "$after" ]; then
  echo "check-tools: the tools changed the tree:"
  diff <(echo "$before") <(echo "$after") | sed 's/^/    /'
  failures=$((failures + 1))
fi
if [ "$failures" -gt 0 ]; then
  echo "check-tools: $failures problem(s)"
  exit 1
fi
echo "check-tools: ${#tools[@]} tools answer --help and refuse bad arguments, and wrote nothing"
