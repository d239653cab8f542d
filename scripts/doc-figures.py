#!/usr/bin/env python3
"""Writes the figures in the docs that a command reproduces, or checks them.

A figure block in a doc is the text between two markers:

    <!-- figures:NAME -->
    ...written by this script...
    <!-- /figures:NAME -->

Each NAME has a generator here that runs seeded simulator runs (release build) or reads
the web build's size report, and writes the block's text. --check regenerates in memory
and exits 1 when a doc's block (or docs/curves.svg) differs from what the commands give
now; --write puts the new text in place. Figures that depend on the machine (times,
speeds) are not generated: the docs give them with their date, machine and command.
"""

import argparse
import csv
import json
import os
import re
import subprocess
import sys
import tempfile

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DOCS = ["docs/balancing.md", "docs/architecture.md", "docs/performance.md", "README.md"]
BLOCK = re.compile(r"(<!-- figures:([a-z0-9-]+) -->\n)(.*?)(<!-- /figures:\2 -->)", re.S)


class Runs:
    """Seeded simulator runs, each played once however many blocks use it."""

    def __init__(self, build, scratch):
        self.sim = os.path.join(build, "apps", "sim", "dungeon-sim")
        self.scratch = scratch
        self.done = {}
        if not os.access(self.sim, os.X_OK):
            raise SystemExit("doc-figures: %s: not built (cmake --build --preset native-release --target dungeon-sim)"
                             % self.sim)

    def run(self, policy, seed, hours):
        key = (policy, seed, hours)
        if key not in self.done:
            out = os.path.join(self.scratch, "%s-%d-%g" % key)
            subprocess.run([self.sim, "--hours", str(hours), "--seed", str(seed), "--policy", policy,
                            "--out", out, "--quiet"], check=True, stdout=subprocess.DEVNULL)
            with open(os.path.join(out, "summary.json")) as f:
                summary = json.load(f)
            with open(os.path.join(out, "timeline.csv"), newline="") as f:
                timeline = list(csv.DictReader(f))
            self.done[key] = (out, summary, timeline)
        return self.done[key]


def n(v):
    """A whole number with thin groups, as the docs write them."""
    return "{:,}".format(int(v)).replace(",", " ")


def money(v):
    v = int(v)
    for size, unit in ((10 ** 9, "B"), (10 ** 6, "M"), (10 ** 3, "k")):
        if v >= size:
            return "%.3g %s" % (v / size, unit)
    return str(v)


PACING_RUNS = [("active", 1, 1), ("active", 1, 8), ("casual", 2, 24)]


def pacing(runs, _):
    rows = ["| Run | First boss | Record | Level | Defeats | Boss kills | Gems held | Pieces worn | Pieces found | Talent levels | Slot levels |",
            "|---|---|---|---|---|---|---|---|---|---|---|"]
    for policy, seed, hours in PACING_RUNS:
        _, s, _ = runs.run(policy, seed, hours)
        f, c = s["final"], s["chores"]
        first = s.get("first_boss_minute")
        found = s.get("pieces_found", c.get("pieces_found"))
        if isinstance(found, dict):
            found = found.get("pieces")
        rows.append("| %s, seed %d, %g h | %s | %s | %d | %d | %s | %s | %s | %s | %s | %s |" % (
            policy, seed, hours, "%.1f min" % first if first is not None and first >= 0 else "none",
            n(f["record"]), f["level"], f["deaths"], n(s["boss_kills"]), n(f["gems"]), n(c["pieces_equipped"]),
            n(found) if found is not None else "n/a", n(c["talents_learned"]), n(c["levels_strengthened"])))
    return "\n".join(rows) + "\n\nWritten by `python3 scripts/doc-figures.py --write` from `dungeon-sim --policy P --seed S --hours H`.\n"


def two_months(runs, _):
    _, _, timeline = runs.run("casual", 3, 1440)
    rows = ["| Day | Record | Layer | Level | Gold held | Gems held | Defeats |", "|---|---|---|---|---|---|---|"]
    for day in range(7, 61, 7):
        minute = day * 1440
        if minute >= len(timeline):
            break
        r = timeline[minute]
        rows.append("| %d | %s | %s | %s | %s | %s | %s |" % (day, n(r["record"]), n(r["layer"]), r["level"],
                                                          money(r["gold"]), n(r["gems"]), r["deaths"]))
    last = timeline[-1]
    rows.append("| 60 | %s | %s | %s | %s | %s | %s |" % (n(last["record"]), n(last["layer"]), last["level"],
                                                       money(last["gold"]), n(last["gems"]), last["deaths"]))
    return "\n".join(rows) + "\n\nWritten by `python3 scripts/doc-figures.py --write` from `dungeon-sim --policy casual --seed 3 --hours 1440` (end of each day shown).\n"


def bundle(_, args):
    for rel in ("build/web/bundle-size.json", "build/web/site/bundle-size.json"):
        path = os.path.join(args.web, rel) if not os.path.isabs(rel) else rel
        if os.path.exists(path):
            with open(path) as f:
                sizes = json.load(f)
            break
    else:
        raise SystemExit("doc-figures: no bundle-size.json under %s/build/web (cmake --build --preset web)" % args.web)
    rows = ["| Figure | Bytes | KiB |", "|---|---|---|"]
    for key in sorted(sizes):
        if isinstance(sizes[key], (int, float)):
            rows.append("| `%s` | %s | %.0f |" % (key, n(sizes[key]), sizes[key] / 1024))
    return "\n".join(rows) + "\n\nWritten by `python3 scripts/doc-figures.py --write` from the web build's `bundle-size.json`.\n"


GENERATORS = {"pacing": pacing, "two-months": two_months, "bundle": bundle}


def curves(runs):
    """docs/curves.svg as curves.py draws the two-month run."""
    out, _, _ = runs.run("casual", 3, 1440)
    svg = os.path.join(runs.scratch, "curves.svg")
    subprocess.run([sys.executable, os.path.join(TOP, "tools", "content", "curves.py"), out, svg], check=True,
                   stdout=subprocess.DEVNULL)
    with open(svg) as f:
        return f.read()


def main(argv):
    p = argparse.ArgumentParser(
        prog="doc-figures.py",
        description="Writes (--write) or checks (--check) the figure blocks of the docs that seeded simulator "
                    "runs and the web build's size report reproduce, and docs/curves.svg.",
        epilog="example: python3 scripts/doc-figures.py --check")
    mode = p.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", action="store_true", help="exit 1 when a block differs; write nothing")
    mode.add_argument("--write", action="store_true", help="rewrite the blocks and docs/curves.svg")
    p.add_argument("--build", default=os.path.join(TOP, "build", "native-release"),
                   help="the release build holding dungeon-sim (default build/native-release)")
    p.add_argument("--web", default=TOP, help=argparse.SUPPRESS)
    args = p.parse_args(argv)

    with tempfile.TemporaryDirectory() as scratch:
        runs = Runs(args.build, scratch)
        changed = []
        for rel in DOCS:
            path = os.path.join(TOP, rel)
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()

            def fill(m):
                name = m.group(2)
                if name not in GENERATORS:
                    raise SystemExit("doc-figures: %s: unknown figure block %r (known: %s)"
                                     % (rel, name, ", ".join(sorted(GENERATORS))))
                return m.group(1) + GENERATORS[name](runs, args) + m.group(4)
            new = BLOCK.sub(fill, text)
            if new != text:
                changed.append(rel)
                if args.write:
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(new)
        svg_path = os.path.join(TOP, "docs", "curves.svg")
        svg = curves(runs)
        old_svg = open(svg_path).read() if os.path.exists(svg_path) else ""
        if svg != old_svg:
            changed.append("docs/curves.svg")
            if args.write:
                with open(svg_path, "w") as f:
                    f.write(svg)
    # The README is the index of the docs: a doc it does not name is one nobody finds.
    readme = open(os.path.join(TOP, "README.md"), encoding="utf-8").read()
    unnamed = [f for f in sorted(os.listdir(os.path.join(TOP, "docs"))) if "docs/" + f not in readme]
    for f in unnamed:
        print("doc-figures: README.md does not name docs/%s" % f)
    if unnamed:
        return 1
    if args.check and changed:
        for rel in changed:
            print("doc-figures: %s: figures differ from what the commands give now" % rel)
        print("doc-figures: run python3 scripts/doc-figures.py --write and commit the docs")
        return 1
    print("doc-figures: %s" % ("wrote " + ", ".join(changed) if args.write and changed else "docs up to date"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
