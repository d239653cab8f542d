#!/usr/bin/env python3
"""Assembles the web site from the built game (game.js / game.wasm / game.data)
and the page files, as a folder any static host serves as it is.

- the sprite sheet (tools/assets/render_sprites.mjs) and the PNG icons (drawn
  from the SVG ones) are made only when their inputs changed;
- large files get names by content hash ("game.0123abcdef.wasm") so a host
  may cache them for a year; the page, the worker and the manifest keep their
  names and are checked again on every visit;
- sw.js gets the list of every file and the build's version;
- every file worth compressing gets its .br and .gz twin beside it;
- the sizes go to the reports folder (bundle-size.json), outside the site.

The site is put together in a folder beside it and swapped in whole, so a
server running meanwhile never sends half of one build and half of another.
"""
import argparse
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent

# Files a browser fetches that shrink well; pictures already compressed do not.
COMPRESSIBLE = {".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".data", ".svg", ".txt", ".wav"}
# Smaller than this, a twin saves less than the request's own headers.
MIN_COMPRESS = 512
# Files named by content hash: everything large the page loads by name.
HASH_LEN = 10
# The PNG icons drawn from the SVG: (source, file, size).
ICONS = [
    ("icon.svg", "icon-192.png", 192),
    ("icon.svg", "icon-512.png", 512),
    ("icon-maskable.svg", "icon-maskable-192.png", 192),
    ("icon-maskable.svg", "icon-maskable-512.png", 512),
    # iOS puts its own rounded mask on a full square.
    ("icon-maskable.svg", "apple-touch-icon.png", 180),
]


def digest_of(paths, base=TOP):
    h = hashlib.sha256()
    for p in sorted(paths):
        h.update(str(p.relative_to(base) if p.is_relative_to(base) else p).encode())
        h.update(p.read_bytes())
    return h.hexdigest()[:16]


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:HASH_LEN]


def hashed_name(name, data):
    stem, dot, ext = name.rpartition(".")
    return "%s.%s.%s" % (stem, content_hash(data), ext) if dot else "%s.%s" % (name, content_hash(data))


def stamp_ok(stamp, value):
    return stamp.exists() and stamp.read_text() == value


def render_art(art):
    """The sprite sheet is rendered at build time; none is committed. (Sounds
    are made by the page itself: js/sound_synth.js.)"""
    inputs = list((TOP / "tools" / "assets").glob("*")) + list((TOP / "resources" / "Config" / "csv").glob("*.csv"))
    hints = TOP / "tools" / "content" / "sprites.json"
    if hints.exists():
        inputs.append(hints)
    inputs = [p for p in inputs if p.is_file()]
    key = digest_of(inputs)
    stamp = art.parent / (art.name + ".stamp")
    if stamp_ok(stamp, key) and art.exists():
        return
    if art.exists():
        shutil.rmtree(art)
    art.mkdir(parents=True)
    rendered = (TOP / "node_modules").exists()
    if rendered:
        subprocess.run(["node", str(TOP / "tools" / "assets" / "render_sprites.mjs"), str(art)], check=True)
    else:
        print("site: node_modules missing (run scripts/ensure-deps.sh); no sprites rendered", file=sys.stderr)
    # Without the pictures the next build must try again, so nothing is stamped.
    if rendered:
        stamp.write_text(key)


def draw_icons(src, icons):
    """The PNG icons from the SVG ones (install prompts and home screens want PNG)."""
    sources = sorted({src / s for s, _, _ in ICONS})
    key = digest_of(sources, src) + ":" + json.dumps(ICONS)
    stamp = icons.parent / (icons.name + ".stamp")
    if stamp_ok(stamp, key) and all((icons / f).exists() for _, f, _ in ICONS):
        return
    icons.mkdir(parents=True, exist_ok=True)
    tool = shutil.which("rsvg-convert")
    if not tool:
        sys.exit("site: rsvg-convert is missing (Debian package librsvg2-bin; scripts/ensure-deps.sh installs it)")
    for source, name, size in ICONS:
        subprocess.run([tool, "-w", str(size), "-h", str(size), "-o", str(icons / name), str(src / source)], check=True)
    stamp.write_text(key)


def replace_once(text, old, new, where):
    count = text.count(old)
    if count != 1:
        sys.exit("site: expected %s exactly once in %s, found it %d times" % (old, where, count))
    return text.replace(old, new)


def esbuild():
    tool = TOP / "node_modules" / ".bin" / "esbuild"
    if not tool.exists():
        sys.exit("site: esbuild is missing (run scripts/ensure-deps.sh)")
    return str(tool)


def minify(text, name):
    """A classic script as small as it goes, same behaviour (names inside it shortened)."""
    run = subprocess.run([esbuild(), "--minify", "--target=es2020", "--loader=js", "--log-level=warning",
                          "--sourcefile=" + name], input=text, check=True, capture_output=True, text=True)
    if run.stderr:
        sys.stderr.write(run.stderr)
    return run.stdout


def bundle(entry):
    """A module and everything it imports, as one minified module: modules
    added later are picked up through their imports."""
    run = subprocess.run([esbuild(), str(entry), "--bundle", "--format=esm", "--minify", "--target=es2020",
                          "--log-level=warning"], check=True, capture_output=True, text=True)
    if run.stderr:
        sys.stderr.write(run.stderr)
    return run.stdout


def put_hashed(stage, name, data):
    """Writes data under its content-hashed name (in name's folder); returns that name."""
    folder, _, base = name.rpartition("/")
    target = (folder + "/" if folder else "") + hashed_name(base, data)
    (stage / target).parent.mkdir(parents=True, exist_ok=True)
    (stage / target).write_bytes(data)
    return target


def build_game(bundle_dir, stage):
    """The game's three files under hashed names; game.js is told the other two."""
    names = {}
    for name in ("game.wasm", "game.data"):
        names[name] = put_hashed(stage, name, (bundle_dir / name).read_bytes())
    js = (bundle_dir / "game.js").read_text()
    for name in ("game.wasm", "game.data"):
        js = replace_once(js, '"%s"' % name, '"%s"' % names[name], "game.js")
    # The packager stamps a fresh random id on the data pack at every link, so
    # the same source would give a new game.js (and new sizes) each build: the
    # pack's own content hash names it instead.
    data_id = hashlib.sha256((bundle_dir / "game.data").read_bytes()).hexdigest()
    data_id = "%s-%s-%s-%s-%s" % (data_id[:8], data_id[8:12], data_id[12:16], data_id[16:20], data_id[20:32])
    js, stamped = re.subn(r'("?package_uuid"?\s*:\s*)"[0-9a-fA-F-]{36}"', r'\g<1>"%s"' % data_id, js)
    if stamped != 1:
        raise SystemExit("site build: game.js: expected one data pack id, found %d" % stamped)
    names["game.js"] = put_hashed(stage, "game.js", minify(js, "game.js").encode())
    return names


def build_art(art, stage, names):
    """The sprite sheet (and whatever else the art step made) under hashed names."""
    for f in sorted(p for p in art.rglob("*") if p.is_file()):
        rel = "res/" + f.relative_to(art).as_posix()
        names[rel] = put_hashed(stage, rel, f.read_bytes())


def build_scripts(src, stage, names, html):
    """The page's scripts under hashed names: classic ones minified, a module
    bundled with all it imports. Only the scripts the page names are sent."""
    for tag, name in re.findall(r'(<script[^>]*\bsrc="([^"]+)"[^>]*>)', html):
        if name in names:
            continue
        if 'type="module"' in tag:
            names[name] = put_hashed(stage, name.rsplit("/", 1)[-1], bundle(src / name).encode())
        else:
            names[name] = put_hashed(stage, name, minify((src / name).read_text(), name).encode())


def build_page(src, stage, names, sizes, version):
    """index.html pointing at the hashed names, with the list the page reads
    (the files it fetches itself, their sizes) and early fetches of the two
    large downloads, so they start with the page instead of after its scripts."""
    html = (src / "index.html").read_text()
    for name in re.findall(r'<script[^>]*\bsrc="([^"]+)"', html):
        html = replace_once(html, 'src="%s"' % name, 'src="%s"' % names[name], "index.html")
    listed = {}
    for name in ("game.wasm", "game.data", "res/sprites.json"):
        if name in names:
            s = sizes[names[name]]
            listed[name] = {"url": names[name], "raw": s["raw"], "sent": s["br"]}
    html = replace_once(html, '<script type="application/json" id="site-files">{}</script>',
                        '<script type="application/json" id="site-files">%s</script>'
                        % json.dumps({"version": version, "files": listed}, separators=(",", ":")), "index.html")
    preload = "\n".join('<link rel="preload" href="%s" as="fetch" crossorigin>' % names[n]
                        for n in ("game.wasm", "game.data"))
    html = replace_once(html, "<!--preload-->", preload, "index.html")
    (stage / "index.html").write_text(html)


def write_worker(src, stage, listing, version):
    sw = (src / "sw.js").read_text()
    sw = replace_once(sw, "__VERSION__", version, "sw.js")
    sw = replace_once(sw, "__FILES__", json.dumps(["./"] + [f for f in listing if f != "index.html"]), "sw.js")
    (stage / "sw.js").write_text(sw)


def precompress(stage, files):
    worth = [stage / f for f in files
             if (stage / f).suffix in COMPRESSIBLE and (stage / f).stat().st_size >= MIN_COMPRESS]
    sizes = {}
    if worth:
        run = subprocess.run(["node", str(HERE / "precompress.mjs")] + [str(p) for p in worth],
                             check=True, capture_output=True, text=True)
        for path, s in json.loads(run.stdout).items():
            sizes[Path(path).relative_to(stage).as_posix()] = s
    for f in files:
        if f not in sizes:
            n = (stage / f).stat().st_size
            sizes[f] = {"raw": n, "br": n, "gzip": n}
    return sizes


def swap_in(stage, out):
    old = out.with_name(out.name + ".old")
    if old.exists():
        shutil.rmtree(old)
    if out.exists():
        out.rename(old)
    stage.rename(out)
    if old.exists():
        shutil.rmtree(old)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True, help="the page files (apps/web/site)")
    ap.add_argument("--res", required=True, help="the resources folder")
    ap.add_argument("--bundle", required=True, help="where the linker wrote game.js, game.wasm and game.data")
    ap.add_argument("--out", required=True, help="the site folder to write")
    ap.add_argument("--work", help="cache of rendered art and icons (default: beside the site)")
    ap.add_argument("--reports", help="where bundle-size.json goes (default: beside the site)")
    args = ap.parse_args()
    src, bundle_dir, out = Path(args.src), Path(args.bundle), Path(args.out)
    work = Path(args.work) if args.work else out.with_name("site-work")
    reports = Path(args.reports) if args.reports else out.with_name("reports")

    render_art(work / "art")
    draw_icons(src, work / "icons")

    stage = out.with_name(out.name + ".new")
    if stage.exists():
        shutil.rmtree(stage)
    stage.mkdir(parents=True)
    for _, name, _ in ICONS:
        shutil.copy2(work / "icons" / name, stage / name)
    for f in sorted(src.iterdir()):
        if f.is_file() and f.suffix not in (".js", ".mjs", ".html"):
            shutil.copy2(f, stage / f.name)
    names = build_game(bundle_dir, stage)
    build_art(work / "art", stage, names)
    build_scripts(src, stage, names, (src / "index.html").read_text())

    # Everything but the page and the worker is final: its sizes and the version.
    listing = sorted(p.relative_to(stage).as_posix() for p in stage.rglob("*") if p.is_file())
    sizes = precompress(stage, listing)
    # Each file named from its own folder: the checkout's place on disk must not change the version.
    version = hashlib.sha256((digest_of([stage / f for f in listing], stage) +
                              digest_of([src / "index.html", src / "sw.js"], src)).encode()).hexdigest()[:16]
    build_page(src, stage, names, sizes, version)
    # The icons are the browser's, for installing; the worker need not keep them.
    cached = sorted(f for f in listing + ["index.html"] if not f.endswith(".png"))
    write_worker(src, stage, cached, version)
    sizes.update(precompress(stage, ["index.html", "sw.js"]))
    swap_in(stage, out)
    files = cached + ["sw.js"]

    def total(key, only=None):
        return sum(sizes[f][key] for f in (files if only is None else only))
    game = {names[n] for n in ("game.wasm", "game.js", "game.data")}
    report = {
        "version": version,
        "first_visit": files,
        "first_visit_bytes": total("raw"),
        "first_visit_gzip_bytes": total("gzip"),
        "first_visit_br_bytes": total("br"),
        "game_br_bytes": total("br", game),
        "gzip_bytes": total("gzip", game),
        "files": dict(sorted(sizes.items())),
        "icons_bytes": sum(sizes[f]["raw"] for f in sizes if f.endswith(".png")),
    }
    reports.mkdir(parents=True, exist_ok=True)
    (reports / "bundle-size.json").write_text(json.dumps(report, indent=1) + "\n")
    parts = ", ".join("%s %d KiB" % (n, sizes[names[n]]["br"] // 1024) for n in ("game.wasm", "game.js", "game.data"))
    print("site: %s; first visit %d files, %d KiB as sent with br (gzip %d KiB, raw %d KiB); game br: %s"
          % (out, len(files), report["first_visit_br_bytes"] // 1024, report["first_visit_gzip_bytes"] // 1024,
             report["first_visit_bytes"] // 1024, parts))


if __name__ == "__main__":
    main()
