"""Pacing of the reference player, printed by generate.py --report.

For sample moments of active play: the layer and level reached, the gear
worn, and how fights go on average (hero hits to kill, monster strikes to kill
a full-life hero) against that layer's monsters and against the next boss, met
by the hero as it will be on reaching the boss. The simulator measures the real thing;
this shows what the curves aim at.
"""

import model as M
import rules as R
import tables as T


def fight(stats, monster, boss=False):
    """(hero hits to kill, monster strikes to kill a full-life hero), on average."""
    per_hit = max(1.0, M.offense(stats) * 1.01 - monster["defense"])
    hits = monster["life"] / per_hit
    factor = 3.0 if boss else 2.0
    crit = min(1.0, (monster["critical"] + 1) / 1000.0) * monster["critical_dmg"] / 1000.0
    strike = max(1.0, monster["attack"] * factor * (1 + crit) * 1.01 - stats["defense"])
    dodge = min(0.999, stats["dodge"] / 1000.0)
    strikes = stats["life"] / (strike * (1 - dodge))
    return hits, strikes


def show(ctx, files):
    attrs = {}
    for line in files["resources/Config/csv/attribute_type.csv"].decode().split("\r\n")[1:]:
        if line:
            cells = line.split(",")
            attrs[int(cells[0])] = {a: int(v) for a, v in zip(M.ATTRS, cells[1:10])}
    print("unlock levels of the tiers:", M.tier_unlock_levels())
    print("%6s %6s %5s %4s %4s %5s %9s %9s %6s %6s %6s %6s %10s" % (
        "min", "layer", "level", "tier", "str", "tal", "life", "attack", "hits", "strk", "bhits", "bstrk",
        "gold/min"))
    _, dungeons = T.dungeon_type(ctx)
    marks = [1, 3, 5, 10, 20, 30, 45, 60, 90, 120, 180, 240, 360, 480, 720, 960, 1200, 1440]
    rows = ctx.timeline.rows
    for m in marks:
        row = next((r for r in rows if r["minutes"] >= m), rows[-1])
        layer = row["layer"]
        if layer >= R.CONTENT_LAYERS:
            break
        d = dungeons[layer]
        monsters = [attrs[x] for x in d[3:6]]
        hits = sum(fight(row["stats"], mo)[0] for mo in monsters) / 3
        strikes = sum(fight(row["stats"], mo)[1] for mo in monsters) / 3
        boss_layer = (layer // R.BOSS_SCENE + 1) * R.BOSS_SCENE
        boss = attrs[dungeons[min(boss_layer, len(dungeons) - 1)][3]]
        bh, bs = fight(ctx.timeline.at(boss_layer)["stats"], boss, True)
        print("%6d %6d %5d %4d %4d %5d %9d %9d %6.1f %6.1f %6.1f %6.1f %10d" % (
            m, layer, row["level"], row["tier"], row["strengthen"], row["talent"], row["stats"]["life"],
            row["stats"]["attack"], hits, strikes, bh, bs, d[13]))
