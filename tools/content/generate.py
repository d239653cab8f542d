#!/usr/bin/env python3
"""Writes the game content from the rules in rules.py.

  python3 tools/content/generate.py           validate, then write every file
  python3 tools/content/generate.py --check   regenerate in memory; exit 1 when a
                                              committed file differs or a check fails
  python3 tools/content/generate.py --report  also print the pacing of the reference player

Outputs: the fourteen tables under resources/Config/csv/, the language data
resources/Config/xml/Config.xml, the product catalogue resources/IAP/ProductCatalog.json,
the picture list tools/content/sprites.json and the card names resources/Manifest/creatures.json.
"""

import argparse
import difflib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assets  # noqa: E402
import csvfmt  # noqa: E402
import tables as T  # noqa: E402
import validate  # noqa: E402

TOP = validate.TOP


def build():
    """Repository path -> bytes of every generated file."""
    ctx, built = T.build_all()
    files = {}
    for name, (header, rows) in built.items():
        files["resources/Config/csv/%s.csv" % name] = csvfmt.dump(header, rows)
    files["resources/Config/xml/Config.xml"] = assets.config_xml()
    files["resources/IAP/ProductCatalog.json"] = assets.product_catalogue()
    files["tools/content/sprites.json"] = assets.sprites(ctx, built)
    files["resources/Manifest/creatures.json"] = assets.creatures(ctx)
    return ctx, built, files


def differences(files):
    """Lines describing how the committed files differ from `files`."""
    out = []
    for rel, data in sorted(files.items()):
        path = os.path.join(TOP, rel)
        if not os.path.exists(path):
            out.append("%s: missing (run python3 tools/content/generate.py)" % rel)
            continue
        old = open(path, "rb").read()
        if old == data:
            continue
        sep = b"\r\n" if rel.endswith(".csv") else b"\n"
        old_lines, new_lines = old.split(sep), data.split(sep)
        removed = added = 0
        first = None
        for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, old_lines, new_lines, autojunk=False).get_opcodes():
            if tag == "equal":
                continue
            removed += i2 - i1
            added += j2 - j1
            if first is None:
                first = i1 + 1
        if not removed and not added:
            out.append("%s: same lines, different bytes (line ends or encoding)" % rel)
        else:
            out.append("%s: differs from the generated file: %d line(s) missing or changed, %d stale, first at line %d"
                       % (rel, added, removed, first))
    # A table the generator no longer writes would still be loaded by the game.
    csv_dir = os.path.join(TOP, "resources", "Config", "csv")
    if os.path.isdir(csv_dir):
        for f in sorted(os.listdir(csv_dir)):
            rel = "resources/Config/csv/" + f
            if rel not in files:
                out.append("%s: not generated; the game would load it as a table" % rel)
    return out


def write(files):
    for rel, data in files.items():
        path = os.path.join(TOP, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if os.path.exists(path) and open(path, "rb").read() == data:
            continue
        with open(path, "wb") as f:
            f.write(data)


def parse_args(argv):
    p = argparse.ArgumentParser(
        prog="generate.py",
        description="Writes the game content (the fourteen tables, the language data, the product "
                    "catalogue and the picture list) from the rules in tools/content/rules.py. "
                    "Validates first; writes nothing when a check fails.",
        epilog="example: python3 tools/content/generate.py --check")
    p.add_argument("--check", action="store_true",
                   help="regenerate in memory and compare; write nothing; exit 1 when a committed file "
                        "differs or a check fails")
    p.add_argument("--report", action="store_true", help="also print the pacing of the reference player")
    return p.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    check = args.check
    ctx, built, files = build()
    errors = validate.Checker(files).run()
    if args.report:
        import playtest
        import report
        report.show(ctx, files)
        playtest.show(built)
    if check:
        diff = differences(files)
        for line in diff:
            print("content: " + line)
        for e in errors:
            print("content: " + e)
        if diff or errors:
            print("content: %d file(s) differ, %d problem(s)" % (len(diff), len(errors)))
            return 1
        print("content: %d files up to date, no problems" % len(files))
        return 0
    for e in errors:
        print("content: " + e)
    if errors:
        print("content: %d problem(s); nothing written" % len(errors))
        return 1
    write(files)
    print("content: wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
