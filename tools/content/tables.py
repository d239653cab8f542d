"""Builders of the fourteen tables. Each returns (header, rows); the numbers
come from rules.py and the reference player of model.py."""

import math

import model as M
import names as N
import rules as R

# ---------------------------------------------------------------- ids

GOLD, GEMS = 1, 2                       # display rows and drop grant codes
TALENT_POINTS, EXPERIENCE, NESTED = 4, 5, 99
TREASURE_DROP, BOSS_DROP = 900000, 900500
HERO_DAMAGE_BUFF, MONSTER_DAMAGE_BUFF = 1001, 1002


def equip_id(tier, slot, quality):
    return 100000 + 1000 * tier + 10 * slot + quality


def picture_tier(tier):
    """Deeper tiers wear the pictures of the tier sixteen below them."""
    return (tier - 1) % R.TIERS + 1


def equip_icon(tier, slot):
    return 1000 + 10 * picture_tier(tier) + slot


def monster_id(tier, variant):
    """Tier counts from 1; variants 0..2 are ordinary, 9 is the tier's boss."""
    return 2000 + 10 * tier + (9 if variant == 9 else variant + 1)


def talent_buff(talent_id, slot, level):
    """Buff row of a talent slot at a level; one slot's levels follow each other by id."""
    return talent_id * 1000 + 100 * (slot + 1) + level


def talent_skill(talent_id):
    return R.TALENT_SKILL_BASE + talent_id - 4000


# Items that are not equipment: id -> (name, icon, type, quality, describe, stack, drop id)
MATERIALS = {
    100031: ("Ember Shard", 40, 3, "A splinter of living fire. Feeds the fighting talents."),
    100032: ("Heart Stone", 41, 3, "A warm stone that beats slowly. Feeds the enduring talents."),
    100033: ("Gold Leaf", 42, 4, "Thin as breath and worth a fortune. Feeds the wealth talents."),
    100034: ("Sage Ink", 43, 2, "Ink that remembers what it wrote. Feeds Wisdom."),
    100035: ("Blood Ruby", 44, 5, "A ruby that drinks light. Feeds the rare talents."),
}
CHEST_BASE = 100010                     # armory chest of tier t = CHEST_BASE + t (tiers 1 .. 16)
LATE_CHEST_BASE = 100100                # armory chest of a deeper tier t = LATE_CHEST_BASE + t
ELIXIR_BASE, ELIXIR_DROP = 100200, 920000   # era elixir of tier t, and its attribute drop


def chest_id(tier):
    return CHEST_BASE + tier if tier <= R.TIERS else LATE_CHEST_BASE + tier


def elixir_id(tier):
    return ELIXIR_BASE + tier


def elixir_grant(tier):
    """Permanent attributes of one era elixir."""
    p = M.tier_power(tier)
    return {a: max(1, int(round(p * share))) for a, share in R.ELIXIR_SHARE.items()}


def boxes():
    """Usable items: id -> (name, icon, quality, describe, drop id)."""
    out = {
        100001: ("Coin Pouch", 10, 1, "Open it for 50000 gold.", 900001),
        100002: ("Coin Chest", 11, 3, "Open it for 500000 gold.", 900002),
        100003: ("Gem Pouch", 12, 2, "Open it for 20 gems.", 900003),
        100004: ("Gem Chest", 13, 4, "Open it for 120 gems.", 900004),
        100005: ("Tome of Insight", 14, 2, "Read it for 2000 experience.", 900005),
        100006: ("Talent Scroll", 15, 3, "Read it for 2 talent points.", 900006),
        100007: ("Material Crate", 16, 2, "Holds three kinds of talent material.", 900007),
        100008: ("Hero's Cache", 17, 4, "Three Epic pieces of %s equipment." % N.TIER_WORDS[1], 900008),
        100009: ("Elixir of Strength", 18, 3, "Permanently adds 60 life and 8 attack and 4 defense.", 900009),
    }
    for t in range(1, R.GEAR_TIERS + 1):
        out[chest_id(t)] = ("%s Armory Chest" % N.TIER_WORDS[t - 1], 19 + picture_tier(t), min(5, (t + 1) // 2),
                            "One random piece of %s equipment." % N.TIER_WORDS[t - 1], 910000 + t)
        g = elixir_grant(t)
        out[elixir_id(t)] = ("%s Elixir" % N.TIER_WORDS[t - 1], 18, min(5, 2 + t // 6),
                             "Permanently adds %d life and %d attack and %d defense." % (
                                 g["life"], g["attack"], g["defense"]), ELIXIR_DROP + t)
    return out


# ---------------------------------------------------------------- shared context

def stable_fraction(*keys):
    """A repeatable pseudo-random number in [0, 1) for the given keys (FNV-1a)."""
    h = 2166136261
    for b in "/".join(str(k) for k in keys).encode():
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 0x2C1B3C6D) & 0xFFFFFFFF
    h ^= h >> 12
    return h / 4294967296.0


class Context:
    """Everything the builders share: the reference player and the monster tiers."""

    def __init__(self):
        self.timeline = M.Timeline()
        self.curve = M.MonsterCurve(self.timeline)
        self.tiers = self.curve.tiers
        # layer where the reference player first wears each gear tier
        self.tier_layer = {}
        for row in self.timeline.rows:
            self.tier_layer.setdefault(row["tier"], row["layer"])
        for t in range(1, R.GEAR_TIERS + 1):
            self.tier_layer.setdefault(t, self.timeline.rows[-1]["layer"])

    def era_kill_gold(self, tier):
        layer = self.tier_layer[tier]
        return M.kill_gold(layer, self.timeline.at(layer)["level"])


# ---------------------------------------------------------------- attribute_type

ATTR_HEADER = ["id"] + M.ATTRS + ["dec"]


def attribute_type(ctx, items, monsters):
    rows = []
    for level in range(1, R.MAX_LEVEL + 1):
        s = M.level_row(level)
        rows.append([level] + [s[a] for a in M.ATTRS] + ["Hero"])
    for mid, stats in monsters:
        rows.append([mid] + [stats[a] for a in M.ATTRS] + ["Monster"])
    for iid, stats in items:
        rows.append([iid] + [stats[a] for a in M.ATTRS] + ["Item"])
    return ATTR_HEADER, rows


# ---------------------------------------------------------------- player

def player_level(ctx):
    exp = ctx.timeline.exp
    return ["id", "exp"], [[l, exp[l]] for l in range(1, R.MAX_LEVEL + 1)]


def player_type(ctx):
    return ["id", "icon"], [[1, "player1"]]


# ---------------------------------------------------------------- monsters

MONSTER_HEADER = ["id", "name", "icon", "isboss", "aisec", "weapon1", "weapon2", "weapon3", "weapon4",
                  "weapon5", "weapon6", "qi", "qisec", "dropid"]


def zone_index(layer):
    z = 0
    while z + 1 < len(N.ZONES) and R.zone_start(z + 1) <= layer:
        z += 1
    return z


def tier_places(ctx):
    """Per monster tier (from 1): (tier, zone word, grade, place): a tier is named
    after the zone where it first appears and its grade there."""
    out, seen = [], {}
    for t in range(1, ctx.tiers + 1):
        z = zone_index(ctx.curve.anchors[t - 1])
        grade = seen.get(z, 0)
        seen[z] = grade + 1
        word = N.ZONE_WORDS[z]
        prefix = N.GRADES[min(grade, len(N.GRADES) - 1)]
        out.append((t, word, grade, ("%s %s" % (prefix, word)) if prefix else word))
    return out


def boss_title(grade):
    return N.BOSS_TITLES[min(grade, len(N.BOSS_TITLES) - 1)]


def tier_names(ctx):
    """Per monster tier (from 1): (ordinary names by variant, boss name), never a
    species, so whatever picture the card draws the name still fits."""
    return [(["%s %s" % (place, rank) for rank in N.RANKS], "%s %s" % (word, boss_title(grade)))
            for _, word, grade, place in tier_places(ctx)]


def shown_names(ctx):
    """Monster id -> the name its card shows, with "{creature}" where the word
    for its picture goes: the zone and grade of the table's name, and the
    creature the random picture shows instead of the rank (bosses keep their title)."""
    out = {}
    for t, word, grade, place in tier_places(ctx):
        for v in range(3):
            out[monster_id(t, v)] = "%s {creature}" % place
        out[monster_id(t, 9)] = "%s {creature} %s" % (word, boss_title(grade))
    end = ctx.tiers + 1
    for v in range(3):
        out[monster_id(end, v)] = "{creature} Guardian"
    out[monster_id(end, 9)] = N.END_BOSS
    return out


# The end zone cannot be beaten: its monsters shrug off any hit and any strike kills.
END_TIER_LIFE = 1500000000
END_TIER_ATTACK = 150000000
END_TIER_DEFENSE = 100000000


def monster_types(ctx):
    """[(id, name, isboss, picture, stats)] for every tier, plus the end zone's tier."""
    out = []
    for t, (ranks, boss) in enumerate(tier_names(ctx), start=1):
        for v in range(3):
            out.append((monster_id(t, v), ranks[v], 0, ((t - 1) * 3 + v) % 314 + 1,
                        M.monster_row(ctx.curve, t - 1, v)))
        out.append((monster_id(t, 9), boss, 1, (t - 1) % 76 + 1, M.boss_row(ctx.curve, t - 1)))
    end = ctx.tiers + 1
    wall = {"life": END_TIER_LIFE, "attack": END_TIER_ATTACK, "defense": END_TIER_DEFENSE, "hit": 0,
            "dodge": 100, "critical": 100, "critical_dmg": 1000, "speed": 0, "recover": 0}
    for v in range(3):
        out.append((monster_id(end, v), N.END_MONSTER, 0, 300 + v, wall))
    out.append((monster_id(end, 9), N.END_BOSS, 1, 76, wall))
    return out


def monster_type(ctx, monsters):
    rows = []
    for mid, name, isboss, picture, _ in monsters:
        tier = (mid - 2000) // 10
        if tier > ctx.tiers:  # the end zone keeps the plain boss drop
            dropid = BOSS_DROP if isboss else 0
        else:
            dropid = boss_drop(tier) if isboss else monster_drop(tier)
        rows.append([mid, name, str(picture), isboss, R.MONSTER_COOLDOWN, R.MONSTER_SKILL, 0, 0, 0, 0, 0,
                     0, 0, dropid])
    return MONSTER_HEADER, rows


# ---------------------------------------------------------------- dungeons

DUNGEON_HEADER = (["id", "name", "Scense"] + ["Monster%d" % i for i in range(9)]
                  + ["produce1", "num1", "produce2", "num2", "produce3", "num3"])


def zone_name(layer):
    if layer >= R.CONTENT_LAYERS:
        return N.END_ZONE
    return N.ZONES[zone_index(layer)]


def scene(layer):
    """Scene number shown after the dungeon name: a running count from 1."""
    return layer + 1


def is_boss_row(layer):
    """The row dealt while the current dungeon's scene is a boss scene comes
    from the dungeon below it, so that dungeon holds the boss."""
    return layer > 0 and scene(layer - 1) % R.BOSS_SCENE == 0


def dungeon_monsters(ctx, layer):
    if layer >= R.CONTENT_LAYERS:
        t = ctx.tiers + 1
        cols = [monster_id(t, c) for c in range(3)]
        if is_boss_row(layer):
            cols[0] = monster_id(t, 9)
        return cols + [0] * 6
    k, frac = ctx.curve.position(layer)
    cols = []
    for c in range(3):
        tier = k + 1
        if k + 1 < ctx.tiers and stable_fraction("tier", layer, c) < frac:
            tier = k + 2
        variant = int(stable_fraction("variant", layer, c) * 3)
        cols.append(monster_id(tier, 9 if (c == 0 and is_boss_row(layer)) else variant))
    # Only columns 0..2 are dealt; the others are never asked for.
    return cols + [0] * 6


def idle_gold(ctx, layer):
    ref = ctx.timeline.at(min(layer, R.CONTENT_LAYERS))
    return R.IDLE_KILL_SHARE * M.kill_gold(layer, ref["level"])


def dungeon_type(ctx):
    rows = []
    last = 0
    for layer in range(R.LAYERS):
        # three significant digits: repeated cells keep the table small
        gold = max(last, M.nice(idle_gold(ctx, layer), 3))
        last = gold
        rows.append([R.DUNGEON_BASE + layer, zone_name(layer), scene(layer)] + dungeon_monsters(ctx, layer)
                    + [0, gold, 0, 0, 0, 0])
    return DUNGEON_HEADER, rows


# ---------------------------------------------------------------- items

ITEM_HEADER = ["id", "name", "icon", "type", "quality", "describe", "overlimit", "isuse", "pos", "level",
               "dropid", "sell", "attrndcount", "grade"]


def equipment(ctx):
    """[(id, tier, slot, quality)] of every piece."""
    return [(equip_id(t, s, q), t, s, q) for t in range(1, R.GEAR_TIERS + 1) for s in range(8)
            for q in range(R.QUALITIES)]


def sell_price(ctx, tier, quality):
    return M.nice(0.3 * ctx.era_kill_gold(tier) * R.QUALITY_MULT[quality], 2)


def item_type(ctx):
    rows = [
        [GOLD, "Gold", 1, 0, 4, "Gold coins.", 1, 0, 0, 0, 0, 0, 0, ""],
        [GEMS, "Gems", 2, 0, 3, "Precious gems.", 1, 0, 0, 0, 0, 0, 0, ""],
    ]
    for iid, (name, icon, quality, text, drop) in sorted(boxes().items()):
        rows.append([iid, name, icon, 0, quality, text, 999, 1, 0, 0, drop, 0, 0, ""])
    for iid, (name, icon, quality, text) in sorted(MATERIALS.items()):
        rows.append([iid, name, icon, 2, quality, text, 99999, 0, 0, 0, 0, 0, 0, ""])
    for iid, t, s, q in equipment(ctx):
        name = "%s %s %s" % (N.QUALITY_WORDS[q], N.TIER_WORDS[t - 1], N.SLOT_WORDS[s])
        rows.append([iid, name, equip_icon(t, s), 1, q, "", 1, 0, s, t, 0, sell_price(ctx, t, q),
                     R.AFFIX_COUNT[q], "T%d" % t])
    rows.sort(key=lambda r: r[0])
    return ITEM_HEADER, rows


def item_attributes(ctx):
    """Attribute rows of every item id from 100000 up; zero rows for non-equipment."""
    out = []
    zero = dict.fromkeys(M.ATTRS, 0)
    for iid in sorted(list(boxes()) + list(MATERIALS)):
        out.append((iid, zero))
    for iid, t, s, q in equipment(ctx):
        out.append((iid, M.gear_base(t, s, q)))
    out.sort(key=lambda r: r[0])
    return out


# ---------------------------------------------------------------- strengthening

def item_strengthen(ctx):
    costs = ctx.timeline.costs
    rows = []
    for s in range(R.STRENGTHEN_MAX + 2):
        step = R.STRENGTHEN_STEP if 0 < s <= R.STRENGTHEN_MAX else 0
        # the row past the top only answers the next-cost display: no cost, no more bonus
        rows.append([s, step, M.totalratio(s), costs[s], 0, 0])
    return ["id", "ratio", "totalratio", "money", "item", "num"], rows


# ---------------------------------------------------------------- affixes

AFFIX_HEADER = ["id", "name", "attType", "weight", "valueType", "minValue", "maxValue", "skillid",
                "maxcount", "unlockLevel", "poslimit", "rndAttPos"]
A = {a: i for i, a in enumerate(M.ATTRS)}

# name, attribute, weight, value type, low, high, target. Flat ranges scale with
# tier power (p) unless marked "fixed"; chances stay small because they add up.
AFFIXES = [
    ("Sharp", "attack", 100, 0, ("p", 0.10, 0.25), 1),
    ("Sturdy", "life", 100, 0, ("p", 0.50, 1.20), 1),
    ("Guarded", "defense", 80, 0, ("p", 0.05, 0.12), 1),
    ("Mending", "recover", 40, 0, ("p", 0.03, 0.08), 1),
    ("Precise", "hit", 30, 0, ("p", 0.05, 0.15), 1),
    ("Keen", "critical", 50, 0, ("t", 3, 8, 1.0), 1),
    ("Brutal", "critical_dmg", 50, 0, ("t", 20, 40, 10.0), 1),
    ("Swift", "speed", 30, 0, ("t", 2, 6, 1.0), 1),
    ("Evasive", "dodge", 25, 0, ("t", 2, 4, 0.5), 1),
    ("of Fury", "attack", 40, 1, ("t", 10, 30, 2.0), 1),
    ("of Vigor", "life", 40, 1, ("t", 10, 30, 2.0), 1),
    ("of Bulwark", "defense", 30, 1, ("t", 10, 30, 2.0), 1),
    ("Echoing", "attack", 15, 99, ("t", 1, 5, 1.0), 1),
    ("of the Host", "attack", 10, 0, ("p", 0.05, 0.10), 3),
    ("Heroic", "life", 10, 0, ("p", 0.30, 0.60), 2),
]


def affix_range(span, tier):
    if span[0] == "p":
        p = M.tier_power(tier)
        lo = max(1, int(round(p * span[1])))
        hi = max(lo + 1, int(round(p * span[2])))
    else:
        lo = span[1]
        hi = max(lo + 1, int(span[2] + span[3] * tier))
    return lo, hi


def item_RndAttribute(ctx):
    rows = []
    for t in range(1, R.GEAR_TIERS + 1):
        for name, attr, weight, vtype, span, target in AFFIXES:
            lo, hi = affix_range(span, t)
            skill = R.HERO_SKILL if vtype == 99 else 0
            rows.append([len(rows) + 1, "%s T%d" % (name, t), A[attr], weight, vtype, lo, hi, skill, 0, t, 0,
                         target])
    return AFFIX_HEADER, rows


# ---------------------------------------------------------------- drops

DROP_HEADER = ["id", "dic", "droptotal"] + [c for g in range(1, 11) for c in
                                             ("item%d" % g, "num%d" % g, "weight%d" % g)] + ["type"]
KIND_DRAW, KIND_ATTRIBUTE = 0, 1
QUALITY_WEIGHT = [400, 300, 180, 80, 30, 10]


def drop(did, text, total, groups, kind=KIND_DRAW):
    cells = []
    for g in groups:
        cells += list(g)
    cells += [0, 0, 0] * (10 - len(groups))
    return [did, text, total] + cells + [kind]


def drop_type(ctx):
    rows = [
        drop(TREASURE_DROP, "Treasure card", 1, [
            (GOLD, 20000, 300), (NESTED, 900100, 300), (GEMS, 5, 150), (EXPERIENCE, 300, 150),
            (TALENT_POINTS, 1, 60), (NESTED, 900201, 80), (chest_id(1), 1, 60), (100007, 1, 40)]),
        drop(BOSS_DROP, "Boss", 2, [
            (NESTED, 900110, 300), (100006, 1, 150), (GOLD, 100000, 120), (EXPERIENCE, 3000, 80),
            (NESTED, 900120, 100), (GEMS, 10, 80), (NESTED, 900200, 100), (100003, 1, 70),
            (100009, 1, 50)]),
        drop(900001, "Coin Pouch", 1, [(GOLD, 50000, 100)]),
        drop(900002, "Coin Chest", 1, [(GOLD, 500000, 100)]),
        drop(900003, "Gem Pouch", 1, [(GEMS, 20, 100)]),
        drop(900004, "Gem Chest", 1, [(GEMS, 120, 100)]),
        drop(900005, "Tome of Insight", 1, [(EXPERIENCE, 2000, 100)]),
        drop(900006, "Talent Scroll", 1, [(TALENT_POINTS, 2, 100)]),
        drop(900007, "Material Crate", 3, [(m, 3, 100) for m in sorted(MATERIALS)]),
        drop(900008, "Hero's Cache", 3, [(equip_id(2, s, 3), 1, 150 if s == 0 else 100) for s in range(8)]),
        drop(900009, "Elixir of Strength", 0, [(A["life"], 60, 0), (A["attack"], 8, 0), (A["defense"], 4, 0)],
             KIND_ATTRIBUTE),
        drop(900100, "Treasure material", 1, [(m, 3, w) for m, w in zip(sorted(MATERIALS), MATERIAL_WEIGHT)]),
        drop(900110, "Boss material", 1, [(m, 5, w) for m, w in zip(sorted(MATERIALS), MATERIAL_WEIGHT)]),
        drop(900120, "Boss armory chest", 1, [(chest_id(t), 1, w) for t, w in zip(range(1, 5), [400, 300, 200, 100])]),
        drop(900200, "Boss blessing", 0, [(A["life"], 25, 0), (A["attack"], 3, 0), (A["defense"], 2, 0)],
             KIND_ATTRIBUTE),
        drop(900201, "Treasure blessing", 0, [(A["life"], 10, 0), (A["attack"], 1, 0)], KIND_ATTRIBUTE),
    ]
    for t in range(1, R.GEAR_TIERS + 1):
        g = elixir_grant(t)
        rows.append(drop(ELIXIR_DROP + t, "%s Elixir" % N.TIER_WORDS[t - 1], 0,
                         [(A[a], g[a], 0) for a in ("life", "attack", "defense")], KIND_ATTRIBUTE))
        rows.append(drop(910000 + t, "%s Armory Chest" % N.TIER_WORDS[t - 1], 1,
                         [(NESTED, slot_drop(t, s), 150 if s == 0 else 100) for s in range(8)]))
        for s in range(8):
            rows.append(drop(slot_drop(t, s), "%s %s" % (N.TIER_WORDS[t - 1], N.SLOT_WORDS[s]), 1,
                             [(equip_id(t, s, q), 1, QUALITY_WEIGHT[q]) for q in range(R.QUALITIES)]))
    rows += fight_finds(ctx)
    rows.sort(key=lambda r: r[0])
    return DROP_HEADER, rows


def era_of_tier(ctx, tier):
    """The gear tier the shop has open where monster tier `tier` (from 1) first appears."""
    return M.tier_for_level(ctx.timeline.at(ctx.curve.anchors[tier - 1])["level"])


def boss_drop(tier):
    return 930000 + tier


def boss_find(tier):
    return 931000 + tier


def monster_drop(tier):
    return 932000 + tier


def fight_finds(ctx):
    """Per monster tier: the boss drop (the plain boss rewards and a chance of a
    piece of the era) and an ordinary monster's rare piece."""
    rows = []
    for t in range(1, ctx.tiers + 1):
        chest = 910000 + era_of_tier(ctx, t)
        era = N.TIER_WORDS[era_of_tier(ctx, t) - 1]
        rows.append(drop(boss_drop(t), "Boss of monster tier %d" % t, 2,
                         [(NESTED, BOSS_DROP, 1000), (NESTED, boss_find(t), 1000)]))
        rows.append(drop(boss_find(t), "Boss find: %s gear" % era, 1,
                         [(NESTED, chest, R.BOSS_FIND_WEIGHT), (0, 0, R.FIND_NOTHING_WEIGHT)]))
        rows.append(drop(monster_drop(t), "Monster find: %s gear" % era, 1,
                         [(NESTED, chest, R.MONSTER_FIND_WEIGHT), (0, 0, R.FIND_NOTHING_WEIGHT)]))
    return rows


MATERIAL_WEIGHT = [300, 300, 200, 150, 100]   # Ember, Heart, Gold Leaf, Sage Ink, Blood Ruby


def slot_drop(tier, slot):
    return 911000 + 10 * tier + slot


# ---------------------------------------------------------------- skills and buffs

SKILL_HEADER = ["id", "name", "description", "level", "coolTime", "cost", "nextBatterid1", "nextBatterid2",
                "nextBatterid3", "nextBatterid4", "nextBatterid5", "prefabName", "animationName", "hitFxName",
                "skilltype"]
BATTLE_SKILL, GAME_SKILL, HIT_SKILL = 0, 1, 100


def skill_type(ctx):
    rows = [
        [R.MONSTER_SKILL, "Claw", "A monster lashes out at the hero.", 1, R.MONSTER_COOLDOWN, 0,
         MONSTER_DAMAGE_BUFF, 0, 0, 0, 0, "Skill_Claw", "attack", "Fx_Claw", BATTLE_SKILL],
        [R.HERO_SKILL, "Strike", "A quick blow at the chosen foe. Attack speed shortens its cooldown.", 1,
         R.HERO_COOLDOWN, 0, HERO_DAMAGE_BUFF, 0, 0, 0, 0, "Skill_Strike", "attack", "Fx_Slash", HIT_SKILL],
    ]
    for t in R.TALENTS:
        tid, name, slots = t[0], t[1], t[8]
        buffs = [talent_buff(tid, i, 1) for i in range(len(slots))] + [0] * (5 - len(slots))
        rows.append([talent_skill(tid), name, talent_dic(t), 1, 0, 0] + buffs + ["", "", "", GAME_SKILL])
    return SKILL_HEADER, rows


BUFF_HEADER = ["id", "name", "description", "isshow", "attackTarget", "stateType", "targetType", "targetValue",
               "triggerType", "selectorType", "selectorDistance", "selectorAngleOrWidth", "selectorFunction",
               "overlying", "continued", "probability", "removeType", "functionType", "effectType", "value",
               "percent", "icon", "fxprefabName"]
PERMANENT = -1

EFFECT_TEXT = {
    "AddGold": "Offline gold", "AddExp": "Experience", "AddAttack": "Attack", "AddLife": "Life",
    "AddDefense": "Defense", "Suckblood": "Life steal", "AddCritical": "Critical chance",
    "AddCritical_dmg": "Critical damage", "AddRecover": "Recover", "AddGem": "Daily gems",
    "AddSpeed": "Attack speed", "AddDodge": "Dodge",
}
PER_MILLE_VALUES = {"AddCritical", "AddCritical_dmg", "AddSpeed", "AddDodge"}


def effect_text(effect, kind, total):
    label = EFFECT_TEXT[effect]
    if kind == "percent" or effect in PER_MILLE_VALUES:
        amount = "%g%%" % (total / 10.0)
    else:
        amount = str(total)
    if effect == "Suckblood":
        return "%s %s of damage dealt" % (label, amount)
    return "%s +%s" % (label, amount)


def talent_dic(t):
    return " and ".join(EFFECT_TEXT[e] for e, _, _ in t[8]) + " for the whole game"


def buff_row(bid, name, text, isshow, target, overlying, continued, effect, value, percent):
    # selectorDistance reaches across the board, for a cast whose chosen target is gone
    return [bid, name, text, isshow, target, 0, 0, 1, 0, 0, 2000, 0, 0, overlying, continued, 1000, 0, 0,
            effect, value, percent, bid, ""]


def buff_type(ctx):
    rows = [
        # hidden and refreshing: every cast starts a new instance, so every cast hits once
        buff_row(HERO_DAMAGE_BUFF, "Damage", "The hero's blow.", 0, 1, 1, 0, "Damage", 0, 0),
        buff_row(MONSTER_DAMAGE_BUFF, "Damage", "A monster's blow.", 0, 0, 1, 0, "Damage", 0, 0),
    ]
    for t in R.TALENTS:
        tid, name, maxlevel, slots = t[0], t[1], t[3], t[8]
        for i, (effect, kind, amount) in enumerate(slots):
            for level in range(1, maxlevel + 1):
                total = amount * level
                text = " and ".join(effect_text(e, k, a * level) for e, k, a in slots) if i == 0 else \
                    effect_text(effect, kind, total)
                value, percent = (0, total) if kind == "percent" else (total, 0)
                rows.append(buff_row(talent_buff(tid, i, level), "%s Lv%d" % (name, level), text, 0, 0, 0,
                                     PERMANENT, effect, value, percent))
    return BUFF_HEADER, rows


# ---------------------------------------------------------------- talents

TALENT_HEADER = ["id", "name", "talentid", "maxlevel", "point", "unlocklev", "needpoint", "type", "dic",
                 "unlockitem", "num", "money", "quality"]
ECONOMY = {"AddGold", "AddExp", "AddGem"}


def talent_type(ctx):
    rows = []
    for t in R.TALENTS:
        tid, name, material, maxlevel, point, needpoint, money, quality, slots = t
        kind = 0 if slots[0][0] in ECONOMY else 1
        # unlocklev is a hint only: about the hero level at which that many points are spent
        unlock = 1 + needpoint // R.ADD_POINT_TO_LEVEL
        # num 1: the can-level mark asks for the same material count as the upgrade itself
        rows.append([tid, name, talent_skill(tid), maxlevel, point, unlock, needpoint, kind, talent_dic(t),
                     material, 1, money, quality])
    return TALENT_HEADER, rows


# ---------------------------------------------------------------- shop and daily

SHOP_HEADER = ["id", "itemid", "sellnum", "costtype", "costvalue", "playerlevel", "rndvalue", "limitsell"]
COST_GOLD, COST_GEMS = 1, 2


def shop_type(ctx):
    offers = []   # (itemid, count, cost type, price, level, weight)
    for t in range(1, R.GEAR_TIERS + 1):
        level = M.tier_unlock_levels()[t - 1]
        weight = int(round(R.SHOP_WEIGHT_BASE * R.SHOP_WEIGHT_GROWTH ** (t - 1)))
        kill = ctx.era_kill_gold(t)
        offers.append((chest_id(t), 1, COST_GOLD, M.nice(R.SHOP_CHEST_KILLS * kill, 2), level, weight * 3 // 2))
        for s in range(8):
            factor = 1.3 if s == 0 else 1.0
            offers.append((equip_id(t, s, 2), 1, COST_GOLD, M.nice(R.SHOP_PIECE_KILLS * kill * factor, 2), level,
                           weight * 2 if (s == 0 and t == 1) else weight))
        offers.append((equip_id(t, 0, 4), 1, COST_GEMS, 150 + 25 * t, level, weight * 2 // 5))
        offers.append((chest_id(t), 3, COST_GEMS, 200, level, weight * 3 // 10))
        offers.append((elixir_id(t), 1, COST_GEMS, R.ELIXIR_GEMS + R.ELIXIR_GEMS_PER_TIER * t, level, weight * 2))
        offers.append((elixir_id(t), 5, COST_GEMS, 4 * (R.ELIXIR_GEMS + R.ELIXIR_GEMS_PER_TIER * t), level, weight))
        if t >= R.ELIXIR_GOLD_FROM_TIER:
            offers.append((elixir_id(t), 1, COST_GOLD, M.nice(R.ELIXIR_GOLD_KILLS * kill, 2), level, weight * 2))
        for m, mw in zip(sorted(MATERIALS), MATERIAL_WEIGHT):
            offers.append((m, 3 + 2 * t, COST_GOLD, M.nice(R.SHOP_MATERIAL_KILLS * kill, 2), level,
                           weight * mw // 600))
    offers += [
        (100005, 1, COST_GOLD, 40000, 1, 60),
        (100006, 1, COST_GEMS, 60, 1, 80),
        (100007, 1, COST_GEMS, 40, 1, 80),
        (100006, 5, COST_GEMS, 250, 100, 600),
    ]
    rows = [[i + 1, o[0], o[1], o[2], o[3], o[4], o[5], 1] for i, o in enumerate(offers)]
    return SHOP_HEADER, rows


# Monday .. Sunday. Drops do not grow with depth, so the track leans on gems,
# talent points and materials, which stay worth a visit all game long.
DAILY = [(100002, 1), (100007, 2), (100006, 1), (100003, 2), (100007, 3), (100006, 2), (100004, 1)]


def daily_type(ctx):
    return ["id", "day", "itemid", "num"], [[d, d, item, num] for d, (item, num) in enumerate(DAILY, start=1)]


# ---------------------------------------------------------------- all tables

def build_all():
    ctx = Context()
    monsters = monster_types(ctx)
    tables = {
        "attribute_type": attribute_type(ctx, item_attributes(ctx), [(m[0], m[4]) for m in monsters]),
        "player_level": player_level(ctx),
        "player_type": player_type(ctx),
        "monster_type": monster_type(ctx, monsters),
        "dungeon_type": dungeon_type(ctx),
        "item_type": item_type(ctx),
        "item_strengthen": item_strengthen(ctx),
        "item_RndAttribute": item_RndAttribute(ctx),
        "drop_type": drop_type(ctx),
        "skill_type": skill_type(ctx),
        "buff_type": buff_type(ctx),
        "talent_type": talent_type(ctx),
        "shop_type": shop_type(ctx),
        "daily_type": daily_type(ctx),
    }
    return ctx, tables
