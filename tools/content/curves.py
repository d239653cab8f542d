#!/usr/bin/env python3
"""Draws the curves of a simulator run as one SVG: the record layer, hero and
monster power, gold and gems gained and spent per day.

  build/sim-release/apps/sim/dungeon-sim --hours 1440 --seed 3 --policy casual --out /tmp/sim-60d --quiet
  python3 tools/content/curves.py /tmp/sim-60d docs/curves.svg

Monster power is the power score (the game's attribute weights) of the first
monster column of the record layer's row, read from the shipped tables. Gains
and spending are the rises and falls of the per-minute samples, so spending in
the same minute as an income nets out (both are floors).
"""

import argparse
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import csvfmt  # noqa: E402
import validate  # noqa: E402

WEIGHTS = [1, 3, 1, 1, 2, 2, 1, 3, 1]   # power weight per attribute, in attribute order
ATTRS = ["life", "attack", "defense", "hit", "dodge", "critical", "critical_dmg", "speed", "recover"]
DAY = 1440
LAST_LAYER = validate.CONTENT_LAYERS - 1   # the wall past it is not a fight to chart


def table(name):
    data = open(os.path.join(validate.TOP, "resources", "Config", "csv", name + ".csv"), "rb").read()
    rows = csvfmt.parse(data.decode("utf-8"))
    header = rows[0]
    return {r[0]: dict(zip(header, r)) for r in rows[1:]}


def monster_power():
    dungeons, attributes = table("dungeon_type"), table("attribute_type")

    def at(layer):
        row = dungeons.get(str(9000000 + layer))
        if not row:
            return 0
        a = attributes.get(row["Monster1"])
        return sum(int(a[k]) * w for k, w in zip(ATTRS, WEIGHTS)) if a else 0
    return at


def daily(rows):
    days = len(rows) // DAY
    out = []
    for d in range(days):
        part = rows[d * DAY:(d + 1) * DAY + 1]
        gold_in = gold_out = gems_in = gems_out = 0
        for a, b in zip(part, part[1:]):
            dg, de = int(b["gold"]) - int(a["gold"]), int(b["gems"]) - int(a["gems"])
            gold_in += max(0, dg)
            gold_out += max(0, -dg)
            gems_in += max(0, de)
            gems_out += max(0, -de)
        last = part[-1]
        out.append({"day": d + 1, "record": int(last["record"]), "level": int(last["level"]),
                    "power": int(last["power"]), "gold_in": gold_in, "gold_out": gold_out,
                    "gems_in": gems_in, "gems_out": gems_out})
    return out


def polyline(points, colour, dash=""):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return '<polyline fill="none" stroke="%s" stroke-width="2"%s points="%s"/>' % (colour, extra, pts)


def panel(x0, y0, w, h, title, days, series, log, unit):
    """One chart: series is [(label, colour, values, dash)]."""
    out = ['<text x="%d" y="%d" fill="#ddd" font-size="15">%s</text>' % (x0, y0 - 8, title)]
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#1c1a22" stroke="#444"/>' % (x0, y0, w, h))
    values = [v for _, _, vs, _ in series for v in vs if v > 0]
    if not values:
        return out
    lo, hi = (math.log10(min(values)), math.log10(max(values))) if log else (0.0, float(max(values)))
    if hi <= lo:
        hi = lo + 1
    def y(v):
        if log:
            v = math.log10(max(v, 10 ** lo))
        return y0 + h - (v - lo) / (hi - lo) * h
    def x(d):
        return x0 + (d - 1) / max(1, days - 1) * w
    for k in range(0, days + 1, 7):
        if k:
            out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#333"/>' % (x(k), y0, x(k), y0 + h))
            out.append('<text x="%.1f" y="%d" fill="#888" font-size="11" text-anchor="middle">day %d</text>'
                       % (x(k), y0 + h + 14, k))
    top = ("1e%.0f" % hi) if log else "{:,}".format(int(hi))
    bottom = ("1e%.0f" % lo) if log else "0"
    out.append('<text x="%d" y="%d" fill="#888" font-size="11" text-anchor="end">%s%s</text>' % (x0 - 4, y0 + 10, top, unit))
    out.append('<text x="%d" y="%d" fill="#888" font-size="11" text-anchor="end">%s</text>' % (x0 - 4, y0 + h, bottom))
    for i, (label, colour, vs, dash) in enumerate(series):
        out.append(polyline([(x(d + 1), y(v)) for d, v in enumerate(vs) if not log or v > 0], colour, dash))
        out.append('<text x="%d" y="%d" fill="%s" font-size="12">%s</text>' % (x0 + 8 + 150 * i, y0 + 16, colour, label))
    return out


REQUIRED = ("record", "level", "power", "gold", "gems")


def fail(message):
    print("curves: " + message, file=sys.stderr)
    return 1


def read_days(folder):
    """The run's days, or an error text naming the path and what is wrong."""
    path = os.path.join(folder, "timeline.csv")
    if not os.path.isdir(folder):
        return None, "%s: no such folder (give the --out folder of a dungeon-sim run)" % folder
    if not os.path.isfile(path):
        return None, "%s: no timeline here (give the --out folder of a dungeon-sim run)" % path
    try:
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
    except (OSError, UnicodeDecodeError, csv.Error) as e:
        return None, "%s: cannot be read: %s" % (path, e)
    missing = [c for c in REQUIRED if not rows or c not in rows[0]]
    if missing:
        return None, "%s: not a simulator timeline (no column %s)" % (path, ", ".join(missing))
    try:
        days = daily(rows)
    except (TypeError, ValueError) as e:
        return None, "%s: a value is not a whole number: %s" % (path, e)
    if not days:
        return None, "%s: the run is %d minute(s), shorter than the one day a chart needs" % (path, max(0, len(rows) - 1))
    return days, None


def main(argv):
    p = argparse.ArgumentParser(
        prog="curves.py",
        description="Draws the curves of a simulator run (record layer, hero level, hero and monster "
                    "power, gold and gems per day) as one SVG. The run must be at least a day long.",
        epilog="example: build/native-release/apps/sim/dungeon-sim --hours 1440 --seed 3 --policy casual "
               "--out /tmp/sim-60d --quiet && python3 tools/content/curves.py /tmp/sim-60d docs/curves.svg")
    p.add_argument("run", help="the --out folder of a dungeon-sim run (holds timeline.csv)")
    p.add_argument("svg", help="the SVG file to write")
    args = p.parse_args(argv)
    days, error = read_days(args.run)
    if error:
        return fail(error)
    monster = monster_power()
    n = len(days)
    w, h = 860, 190
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="960" viewBox="0 0 1000 960" '
           'font-family="sans-serif">', '<rect width="1000" height="960" fill="#121016"/>',
           '<text x="20" y="28" fill="#eee" font-size="18">Casual player (10 min every 4 h), %d days, '
           'end of each day</text>' % n]
    svg += panel(110, 60, w, h, "Record layer and hero level (x20)", n,
                 [("record layer", "#6aa7ff", [d["record"] for d in days], ""),
                  ("hero level x20", "#7fd37f", [d["level"] * 20 for d in days], "")], False, "")
    svg += panel(110, 300, w, h, "Power (log): hero and the record layer's monster", n,
                 [("hero", "#e0b050", [d["power"] for d in days], ""),
                  ("monster", "#e06060", [monster(min(d["record"], LAST_LAYER)) for d in days], "")], True, "")
    svg += panel(110, 540, w, h, "Gold per day (log): gained and spent", n,
                 [("gained", "#f0c040", [d["gold_in"] for d in days], ""),
                  ("spent", "#b07020", [d["gold_out"] for d in days], "5,3")], True, "")
    svg += panel(110, 780, w, 150, "Gems per day: gained and spent", n,
                 [("gained", "#60d0f0", [d["gems_in"] for d in days], ""),
                  ("spent", "#3080a0", [d["gems_out"] for d in days], "5,3")], False, "")
    svg.append("</svg>")
    try:
        with open(args.svg, "w") as f:
            f.write("\n".join(svg) + "\n")
    except OSError as e:
        return fail("%s: cannot be written: %s" % (args.svg, e.strerror))
    print("curves: %d days written to %s" % (n, args.svg))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
