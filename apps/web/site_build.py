#!/usr/bin/env python3
"""Assembles the web site next to the built game.js / game.wasm / game.data.

- copies the page files (index.html, the script modules under js/, manifest, icons);
- renders the sprite sheet (tools/assets/render_sprites.mjs) into res/ and
  synthesises the sound clips (tools/assets/synth_sounds.py) into res/Sound/,
  both only when their inputs changed;
- writes sw.js with the list of every file and a version hash, so the game
  plays offline and a new build replaces the old cache;
- prints the gzip size of wasm + js + data, and of the whole first visit
  (every file the service worker fetches).
"""
import argparse
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]


def digest_of(paths):
    h = hashlib.sha256()
    for p in sorted(paths):
        h.update(str(p.relative_to(TOP) if p.is_relative_to(TOP) else p).encode())
        h.update(p.read_bytes())
    return h.hexdigest()[:16]


def stamp_ok(stamp, value):
    return stamp.exists() and stamp.read_text() == value


def render_art(res_out):
    """Sprites and clips are rendered at build time; none is committed."""
    inputs = list((TOP / "tools" / "assets").glob("*")) + list((TOP / "resources" / "Config" / "csv").glob("*.csv"))
    hints = TOP / "tools" / "content" / "sprites.json"
    if hints.exists():
        inputs.append(hints)
    inputs = [p for p in inputs if p.is_file()]
    key = digest_of(inputs)
    stamp = res_out / ".art-stamp"
    if stamp_ok(stamp, key):
        return
    if res_out.exists():
        shutil.rmtree(res_out)
    res_out.mkdir(parents=True)
    rendered = (TOP / "node_modules").exists()
    if rendered:
        subprocess.run(["node", str(TOP / "tools" / "assets" / "render_sprites.mjs"), str(res_out)], check=True)
    else:
        print("site: node_modules missing (run scripts/ensure-deps.sh); no sprites rendered", file=sys.stderr)
    subprocess.run([sys.executable, str(TOP / "tools" / "assets" / "synth_sounds.py"), str(res_out / "Sound"),
                    "--manifest", str(res_out / "Sound" / "sounds.json")], check=True)
    # Without the pictures the next build must try again, so nothing is stamped.
    if rendered:
        stamp.write_text(key)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--res", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    src, out = Path(args.src), Path(args.out)
    out.mkdir(parents=True, exist_ok=True)

    for f in src.rglob("*"):
        if f.is_file() and f.name != "sw.js":
            (out / f.relative_to(src)).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(f, out / f.relative_to(src))
    # A module removed from the page must not linger in the site (nor in the worker's list).
    for f in (out / "js").rglob("*") if (out / "js").exists() else []:
        if f.is_file() and not (src / f.relative_to(out)).exists():
            f.unlink()
    stale = out / "frontend.js"
    if stale.exists():
        stale.unlink()

    render_art(out / "res")

    files = sorted(p for p in out.rglob("*") if p.is_file() and p.name not in ("sw.js", ".art-stamp"))
    version = digest_of(files)
    listing = ["./"] + [p.relative_to(out).as_posix() for p in files]
    sw = (src / "sw.js").read_text().replace("__VERSION__", version).replace("__FILES__", json.dumps(listing))
    (out / "sw.js").write_text(sw)

    total = 0
    parts = []
    for name in ("game.wasm", "game.js", "game.data"):
        p = out / name
        if p.exists():
            z = len(gzip.compress(p.read_bytes(), 9))
            total += z
            parts.append("%s %d KiB" % (name, z // 1024))
    visit = sum(len(gzip.compress((out / ("index.html" if f == "./" else f)).read_bytes(), 9)) for f in listing)
    print("site: %s; bundle gzip %d KiB (%s); first visit gzip %d KiB in %d files"
          % (out, total // 1024, ", ".join(parts), visit // 1024, len(listing)))
    (out / "bundle-size.json").write_text(json.dumps({"gzip_bytes": total, "first_visit_gzip_bytes": visit}) + "\n")


if __name__ == "__main__":
    main()
