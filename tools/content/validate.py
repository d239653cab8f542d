"""Checks every reference the game follows between the shipped tables.

It reads the files the way the game does (csvfmt.parse) and reports each
broken reference as "table id column: problem". Run through generate.py
(--check or --validate) or on its own: python3 tools/content/validate.py
"""

import argparse
import json
import os
import sys
import xml.etree.ElementTree as ET

import csvfmt

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))

# The columns each record class fills by name; the first cell of a row is its id.
COLUMNS = {
    "monster_type": ["id", "name", "icon", "isboss", "aisec"] + ["weapon%d" % i for i in range(1, 7)]
    + ["qi", "qisec", "dropid"],
    "dungeon_type": ["id", "name", "Scense"] + ["Monster%d" % i for i in range(9)]
    + ["produce1", "num1", "produce2", "num2", "produce3", "num3"],
    "attribute_type": ["life", "attack", "defense", "hit", "dodge", "critical", "critical_dmg", "speed",
                       "recover", "dec"],
    "player_level": ["id", "exp"],
    "item_type": ["id", "name", "icon", "type", "quality", "describe", "overlimit", "isuse", "pos", "level",
                  "dropid", "sell", "attrndcount", "grade"],
    "item_strengthen": ["id", "ratio", "totalratio", "money", "item", "num"],
    "item_RndAttribute": ["id", "name", "attType", "weight", "valueType", "minValue", "maxValue", "skillid",
                          "maxcount", "unlockLevel", "poslimit", "rndAttPos"],
    "drop_type": ["id", "dic", "droptotal"] + [c for g in range(1, 11) for c in
                                              ("item%d" % g, "num%d" % g, "weight%d" % g)] + ["type"],
    "skill_type": ["id", "name", "description", "level", "coolTime", "cost"]
    + ["nextBatterid%d" % i for i in range(1, 6)] + ["prefabName", "animationName", "hitFxName", "skilltype"],
    "buff_type": ["id", "name", "description", "isshow", "attackTarget", "stateType", "targetType",
                  "targetValue", "triggerType", "selectorType", "selectorDistance", "selectorAngleOrWidth",
                  "selectorFunction", "overlying", "continued", "probability", "removeType", "functionType",
                  "effectType", "value", "percent", "icon", "fxprefabName"],
    "talent_type": ["id", "name", "talentid", "maxlevel", "point", "unlocklev", "needpoint", "type", "dic",
                    "unlockitem", "num", "money", "quality"],
    "shop_type": ["id", "itemid", "sellnum", "costtype", "costvalue", "playerlevel", "rndvalue", "limitsell"],
    "daily_type": ["id", "day", "itemid", "num"],
    "player_type": ["icon"],
}
TEXT_COLUMNS = {
    "monster_type": {"name", "icon"}, "dungeon_type": {"name", "Scense"}, "attribute_type": {"dec"},
    "item_type": {"name", "describe", "grade"}, "item_RndAttribute": {"name"}, "drop_type": {"dic"},
    "skill_type": {"name", "description", "prefabName", "animationName", "hitFxName"},
    "buff_type": {"name", "description", "effectType", "fxprefabName"}, "talent_type": {"name", "dic"},
    "player_type": {"icon"},
}
EFFECT_KINDS = {"Damage", "TimeDamage"}
GAME_BUFF_TYPES = ["AddLife", "AddAttack", "AddDefense", "AddHit", "AddDodge", "AddCritical", "AddCritical_dmg",
                   "AddSpeed", "AddRecover", "AddGold", "AddExp", "Suckblood", "AddGem"]
INT_MIN, INT_MAX = -2 ** 31, 2 ** 31 - 1
ITEM_START = 100000
FIRST_DUNGEON = 9000000
CONTENT_LAYERS = 20000
BOARD_LOOKAHEAD = 6        # the board deals monsters up to this many layers below the current one
GIFT_ITEMS = [101033, 100008, 100032, 100033, 100035]
MAX_RAW, MAX_GZIP = 2 * 1024 * 1024, 300 * 1024


class Table:
    def __init__(self, name, text):
        self.name = name
        rows = csvfmt.parse(text)
        self.header = rows[0] if rows else []
        self.rows = {}
        self.order = []
        self.problems = []
        for cells in rows[1:]:
            key = cells[0] if cells else ""
            if key in self.rows:
                self.problems.append("%s %s id: appears twice" % (name, key))
                continue
            if len(cells) < len(self.header):
                self.problems.append("%s %s: %d cells, header has %d" % (name, key, len(cells), len(self.header)))
            self.rows[key] = dict(zip(self.header, cells))
            self.order.append(key)

    def ids(self):
        return [int(k) for k in self.order if is_int(k)]

    def has(self, rid):
        return str(rid) in self.rows

    def get(self, rid, col):
        return self.rows[str(rid)].get(col, "")

    def int(self, rid, col):
        return int(self.get(rid, col))


def is_int(text):
    try:
        v = int(text)
    except ValueError:
        return False
    return str(v) == text and INT_MIN <= v <= INT_MAX


class Checker:
    def __init__(self, files):
        self.errors = []
        self.t = {}
        for name in COLUMNS:
            path = "resources/Config/csv/%s.csv" % name
            if path not in files:
                self.errors.append("%s: table missing" % name)
                continue
            raw = files[path]
            if raw.startswith(b"\xef\xbb\xbf"):
                self.errors.append("%s: starts with a byte-order mark" % name)
            text = raw.decode("utf-8")
            if "\n" in text.replace("\r\n", ""):
                self.errors.append("%s: a line feed without carriage return" % name)
            if text.endswith("\r\n\r\n") or not text.endswith("\r\n"):
                self.errors.append("%s: the text must end with exactly one CR LF" % name)
            self.t[name] = Table(name, text)
            self.errors += self.t[name].problems
        self.files = files

    def err(self, table, rid, col, msg):
        self.errors.append("%s %s %s: %s" % (table, rid, col, msg))

    # ------------------------------------------------------------ generic

    def check_columns(self):
        for name, cols in COLUMNS.items():
            t = self.t.get(name)
            if not t:
                continue
            for c in cols:
                if c not in t.header:
                    self.err(name, "header", c, "column missing")
            if len(set(t.header)) != len(t.header):
                self.err(name, "header", "-", "a column name appears twice")
            text = TEXT_COLUMNS.get(name, set())
            for rid in t.order:
                if not is_int(rid) and name != "player_type":
                    self.err(name, rid, "id", "not a decimal integer as the lookups compare it")
                for c in cols:
                    v = t.rows[rid].get(c, "")
                    if v == "false":
                        self.err(name, rid, c, "exactly 'false' keeps the field's default")
                    if c not in text and not is_int(v):
                        self.err(name, rid, c, "not a 32-bit integer: %r" % v)

    def ints_ok(self, name):
        return not any(e.startswith(name + " ") and "not a 32-bit integer" in e for e in self.errors)

    def require_ids(self, name, ids, why):
        t = self.t[name]
        missing = [i for i in ids if not t.has(i)]
        if missing:
            shown = ", ".join(str(i) for i in missing[:10]) + (" ..." if len(missing) > 10 else "")
            self.err(name, shown, "id", "missing (%s)" % why)

    def dense(self, name, first, why):
        ids = self.t[name].ids()
        want = list(range(first, first + len(ids)))
        if sorted(ids) != want:
            gaps = sorted(set(want) - set(ids))[:5]
            self.err(name, gaps or ids[-1:], "id", "ids must run %d.. without gaps (%s)" % (first, why))

    # ------------------------------------------------------------ per table

    def check_players(self):
        self.require_ids("player_level", range(1, 1001), "every hero level")
        self.require_ids("attribute_type", range(1, 1001), "base attributes of every hero level")
        pl = self.t["player_level"]
        for rid in pl.order:
            if pl.int(rid, "exp") <= 0:
                self.err("player_level", rid, "exp", "must be positive")
        pt = self.t["player_type"]
        if not any(r.get("icon") == "player1" for r in pt.rows.values()):
            self.err("player_type", "-", "icon", "needs the row with icon player1")

    def check_monsters(self):
        mt, at, st, dt = self.t["monster_type"], self.t["attribute_type"], self.t["skill_type"], self.t["drop_type"]
        if len(mt.order) < 60:
            self.err("monster_type", "-", "id", "only %d monster types" % len(mt.order))
        bosses = 0
        for rid in mt.order:
            if not at.has(rid):
                self.err("monster_type", rid, "id", "no attribute_type row")
            elif at.int(rid, "life") <= 0:
                self.err("attribute_type", rid, "life", "a monster needs life")
            if not 1000 < int(rid) < ITEM_START:
                self.err("monster_type", rid, "id", "collides with hero levels or item ids in attribute_type")
            boss = mt.int(rid, "isboss")
            if boss not in (0, 1):
                self.err("monster_type", rid, "isboss", "must be 0 or 1")
            bosses += boss
            for i in range(1, 7):
                s = mt.int(rid, "weapon%d" % i)
                if s > 0 and not st.has(s):
                    self.err("monster_type", rid, "weapon%d" % i, "skill %d has no row" % s)
            d = mt.int(rid, "dropid")
            if d > 0 and not dt.has(d):
                self.err("monster_type", rid, "dropid", "drop %d has no row" % d)
        if not bosses:
            self.err("monster_type", "-", "isboss", "no boss type")

    def check_dungeons(self):
        dg, mt, at = self.t["dungeon_type"], self.t["monster_type"], self.t["attribute_type"]
        last = FIRST_DUNGEON + CONTENT_LAYERS - 1 + BOARD_LOOKAHEAD
        self.require_ids("dungeon_type", range(FIRST_DUNGEON, last + 1), "every layer the board can reach")
        self.dense("dungeon_type", FIRST_DUNGEON, "one row per layer")
        prev_gold = 0
        for rid in dg.order:
            for i in range(9):
                col = "Monster%d" % i
                m = dg.int(rid, col)
                # the board deals columns 0 to 2 only; the others may be 0
                if i > 2 and m == 0:
                    continue
                if not (mt.has(m) and at.has(m)):
                    self.err("dungeon_type", rid, col, "monster %d needs rows in monster_type and attribute_type" % m)
            if not is_int(dg.get(rid, "Scense")):
                self.err("dungeon_type", rid, "Scense", "must parse as an integer")
                continue
            gold = dg.int(rid, "num1")
            if gold <= 0 or gold < prev_gold:
                self.err("dungeon_type", rid, "num1", "idle gold must be positive and never fall with depth")
            prev_gold = gold
            # a boss scene deals its boss from the next dungeon's first column
            nxt = str(int(rid) + 1)
            if int(dg.get(rid, "Scense")) % 15 == 0 and dg.has(nxt):
                m = dg.int(nxt, "Monster0")
                if mt.has(m) and mt.int(m, "isboss") != 1:
                    self.err("dungeon_type", nxt, "Monster0", "the row after a boss scene should hold a boss type")

    def check_items(self):
        it, at, dt, ra = self.t["item_type"], self.t["attribute_type"], self.t["drop_type"], self.t["item_RndAttribute"]
        self.require_ids("item_type", [1, 2], "gold and gem display rows")
        self.require_ids("item_type", GIFT_ITEMS, "newbie gift")
        affix_levels = {ra.int(r, "unlockLevel") for r in ra.order}
        talents = set(self.t["talent_type"].ids())
        slots = {}
        for rid in it.order:
            iid = int(rid)
            if iid not in (1, 2) and iid < ITEM_START:
                self.err("item_type", rid, "id", "item ids start at 100000")
            if iid >= ITEM_START and not at.has(rid):
                self.err("item_type", rid, "id", "no attribute_type row")
            kind, quality = it.int(rid, "type"), it.int(rid, "quality")
            if kind not in (0, 1, 2):
                self.err("item_type", rid, "type", "must be 0, 1 or 2")
            if not 0 <= quality <= 5:
                self.err("item_type", rid, "quality", "must be 0..5")
            icon = it.int(rid, "icon")
            if icon in talents or (icon in (1, 2) and iid != icon):
                self.err("item_type", rid, "icon", "picture %d belongs to gold, gems or a talent" % icon)
            use, drop = it.int(rid, "isuse"), it.int(rid, "dropid")
            if (use == 1) != (drop > 0):
                self.err("item_type", rid, "isuse", "usable exactly when it has a drop")
            if drop > 0 and not dt.has(drop):
                self.err("item_type", rid, "dropid", "drop %d has no row" % drop)
            if kind == 1:
                pos, level = it.int(rid, "pos"), it.int(rid, "level")
                if not 0 <= pos <= 7:
                    self.err("item_type", rid, "pos", "slot must be 0..7")
                slots.setdefault(pos, set()).add(quality)
                if it.int(rid, "attrndcount") > 0 and level not in affix_levels:
                    self.err("item_type", rid, "level", "no affix has unlockLevel %d" % level)
                if it.int(rid, "overlimit") > 1:
                    self.err("item_type", rid, "overlimit", "equipment does not stack")
                if it.int(rid, "sell") < 0:
                    self.err("item_type", rid, "sell", "equipment should be sellable")
                if not it.get(rid, "grade"):
                    self.err("item_type", rid, "grade", "equipment cells show a grade")
        for pos in range(8):
            if slots.get(pos) != set(range(6)):
                self.err("item_type", "-", "pos", "slot %d lacks some of the six qualities" % pos)

    def check_strengthen(self):
        st = self.t["item_strengthen"]
        self.require_ids("item_strengthen", range(0, 302), "levels 0..300 and the next cost at 300")
        prev = -1
        for s in range(0, 302):
            if not st.has(s):
                continue
            ratio = st.int(s, "totalratio")
            if ratio < prev:
                self.err("item_strengthen", s, "totalratio", "bonus falls with level")
            prev = ratio
            if 1 <= s <= 300 and st.int(s, "money") <= 0:
                self.err("item_strengthen", s, "money", "a level must cost gold")
        # The totals multiply a piece's base attributes by (1000 + bonus) in 32-bit integers.
        top = max((st.int(s, "totalratio") for s in range(0, 302) if st.has(s)), default=0)
        it, at = self.t["item_type"], self.t["attribute_type"]
        for rid in it.order:
            if it.int(rid, "type") != 1 or not at.has(rid):
                continue
            for col in ("life", "attack", "defense", "hit", "dodge", "critical", "critical_dmg", "speed", "recover"):
                if at.int(rid, col) * (1000 + top) > INT_MAX:
                    self.err("attribute_type", rid, col, "overflows 32 bits at the top strengthening")
        if st.has(301) and st.int(301, "money") != 0:
            self.err("item_strengthen", 301, "money", "the top level shows no next cost")

    def check_affixes(self):
        ra = self.t["item_RndAttribute"]
        self.dense("item_RndAttribute", 1, "the roller loads 1..count-1")
        vtypes, targets = set(), set()
        for rid in ra.order:
            if not 0 <= ra.int(rid, "attType") <= 8:
                self.err("item_RndAttribute", rid, "attType", "attribute index must be 0..8")
            v = ra.int(rid, "valueType")
            if v not in (0, 1, 99):
                self.err("item_RndAttribute", rid, "valueType", "must be 0, 1 or 99")
            p = ra.int(rid, "rndAttPos")
            if p not in (1, 2, 3):
                self.err("item_RndAttribute", rid, "rndAttPos", "must be 1, 2 or 3")
            vtypes.add(v)
            targets.add(p)
            if ra.int(rid, "minValue") > ra.int(rid, "maxValue"):
                self.err("item_RndAttribute", rid, "minValue", "above maxValue")
            if ra.int(rid, "weight") < 0 or ra.int(rid, "weight") * 999 > INT_MAX:
                self.err("item_RndAttribute", rid, "weight", "weight out of range")
        if vtypes != {0, 1, 99}:
            self.err("item_RndAttribute", "-", "valueType", "expected value types 0, 1 and 99, got %s" % sorted(vtypes))
        if targets != {1, 2, 3}:
            self.err("item_RndAttribute", "-", "rndAttPos", "expected targets 1..3, got %s" % sorted(targets))

    def check_drops(self):
        dt, it = self.t["drop_type"], self.t["item_type"]
        self.require_ids("drop_type", [900000, 900500], "treasure card and boss")
        nested = {}
        for rid in dt.order:
            kind, total = dt.int(rid, "type"), dt.int(rid, "droptotal")
            if kind not in (0, 1, 2):
                self.err("drop_type", rid, "type", "must be 0, 1 or 2")
            live = 0
            nested[rid] = []
            for g in range(1, 11):
                item, num, weight = (dt.int(rid, "%s%d" % (c, g)) for c in ("item", "num", "weight"))
                col = "item%d" % g
                if weight < 0 or weight * 999 > INT_MAX:
                    self.err("drop_type", rid, "weight%d" % g, "weight out of range")
                if kind == 1:
                    if num >= 1 and not 0 <= item <= 8:
                        self.err("drop_type", rid, col, "an attribute drop grants attribute indexes 0..8")
                    continue
                if item == 0:
                    # a weighted empty group is a chance of nothing; it never counts anything
                    if num:
                        self.err("drop_type", rid, col, "an empty group should have no count")
                    continue
                live += weight > 0
                if num <= 0:
                    self.err("drop_type", rid, "num%d" % g, "a group grants at least one")
                if item == 99:
                    if not dt.has(num):
                        self.err("drop_type", rid, "num%d" % g, "nested drop %d has no row" % num)
                    nested[rid].append(str(num))
                elif item >= ITEM_START:
                    if not it.has(item):
                        self.err("drop_type", rid, col, "item %d has no row" % item)
                    elif num > 1 and it.int(item, "overlimit") <= 1:
                        self.err("drop_type", rid, "num%d" % g, "several pieces of an item that does not stack")
                elif item not in (1, 2, 4, 5):
                    self.err("drop_type", rid, col, "grant code %d grants nothing" % item)
            if kind == 0 and not 0 <= total <= live:
                self.err("drop_type", rid, "droptotal", "draws %d of %d weighted groups" % (total, live))
        # nested drops must end
        state = {}

        def visit(d, path):
            if state.get(d) == 1:
                self.err("drop_type", d, "-", "nested drops loop: %s" % " > ".join(path + [d]))
                return
            if state.get(d) == 2:
                return
            state[d] = 1
            for n in nested.get(d, []):
                visit(n, path + [d])
            state[d] = 2

        for d in nested:
            visit(d, [])

    def check_skills(self):
        st, bt = self.t["skill_type"], self.t["buff_type"]
        self.require_ids("skill_type", [4000, 4004], "monster and hero skills")
        for rid in st.order:
            kind = st.int(rid, "skilltype")
            if kind not in (0, 1, 100):
                self.err("skill_type", rid, "skilltype", "must be 0, 1 or 100")
            for i in range(1, 6):
                b = st.int(rid, "nextBatterid%d" % i)
                if b > 0 and not bt.has(b):
                    self.err("skill_type", rid, "nextBatterid%d" % i, "buff %d has no row" % b)
        for sid in (4000, 4004):
            if not st.has(sid):
                continue
            if st.int(sid, "skilltype") == 1:
                self.err("skill_type", sid, "skilltype", "a battle skill cannot be a game skill")
            buffs = [st.int(sid, "nextBatterid%d" % i) for i in range(1, 6)]
            buffs = [b for b in buffs if b > 0 and bt.has(b)]
            if not buffs:
                self.err("skill_type", sid, "nextBatterid1", "a battle skill needs a damage buff")
            for b in buffs:
                if bt.get(b, "effectType") not in EFFECT_KINDS:
                    self.err("buff_type", b, "effectType", "a battle buff must be Damage or TimeDamage")
            hits = [b for b in buffs if bt.get(b, "effectType") == "Damage" and bt.int(b, "isshow") != 1
                    and bt.int(b, "overlying") == 1]
            if not hits:
                self.err("skill_type", sid, "nextBatterid1", "needs a hidden Damage buff with overlying 1")

    def check_talents(self):
        tt, st, bt, it = self.t["talent_type"], self.t["skill_type"], self.t["buff_type"], self.t["item_type"]
        self.dense("talent_type", 4001, "the manager loads 4001..4000+count-1")
        for rid in tt.order:
            sid, maxlevel = tt.int(rid, "talentid"), tt.int(rid, "maxlevel")
            if maxlevel < 1 or tt.int(rid, "point") < 1:
                self.err("talent_type", rid, "maxlevel", "needs levels that cost points")
            if tt.int(rid, "money") * maxlevel > INT_MAX:
                self.err("talent_type", rid, "money", "the top level's price overflows")
            mat = tt.int(rid, "unlockitem")
            if not it.has(mat):
                self.err("talent_type", rid, "unlockitem", "material %d has no item row" % mat)
            elif it.int(mat, "type") != 2:
                self.err("talent_type", rid, "unlockitem", "material %d is not a talent material" % mat)
            if not 0 <= tt.int(rid, "quality") <= 5:
                self.err("talent_type", rid, "quality", "must be 0..5")
            if not st.has(sid):
                self.err("talent_type", rid, "talentid", "skill %d has no row" % sid)
                continue
            if st.int(sid, "skilltype") != 1:
                self.err("skill_type", sid, "skilltype", "a talent's skill is a game skill (1)")
            firsts = [st.int(sid, "nextBatterid%d" % i) for i in range(1, 6)]
            firsts = [b for b in firsts if b > 0]
            if not firsts:
                self.err("skill_type", sid, "nextBatterid1", "a talent skill needs a buff slot")
            for b in firsts:
                for level in range(1, maxlevel + 1):
                    bid = b + level - 1
                    if not bt.has(bid):
                        self.err("buff_type", bid, "id", "talent %s level %d has no buff row" % (rid, level))
                    elif bt.get(bid, "effectType") not in GAME_BUFF_TYPES:
                        self.err("buff_type", bid, "effectType", "not a game-buff type")

    def check_shop_and_daily(self):
        sh, it, dl = self.t["shop_type"], self.t["item_type"], self.t["daily_type"]
        self.dense("shop_type", 1, "the shop loads 1..count-1")
        kinds, first = set(), 0
        for rid in sh.order:
            item = sh.int(rid, "itemid")
            if item < ITEM_START or not it.has(item):
                self.err("shop_type", rid, "itemid", "item %d has no row (or is a reward code)" % item)
            elif sh.int(rid, "sellnum") > 1 and it.int(item, "overlimit") <= 1:
                self.err("shop_type", rid, "sellnum", "several pieces of an item that does not stack")
            cost = sh.int(rid, "costtype")
            if cost not in (1, 2):
                self.err("shop_type", rid, "costtype", "can never be bought")
            kinds.add(cost)
            if sh.int(rid, "costvalue") <= 0 or sh.int(rid, "sellnum") < 1:
                self.err("shop_type", rid, "costvalue", "needs a price and a count")
            w = sh.int(rid, "rndvalue")
            if w <= 0 or w * 999 > INT_MAX:
                self.err("shop_type", rid, "rndvalue", "weight out of range")
            first += sh.int(rid, "playerlevel") <= 1
        if kinds != {1, 2}:
            self.err("shop_type", "-", "costtype", "needs gold and gem offers")
        if first < 9:
            self.err("shop_type", "-", "playerlevel", "a new hero should see nine offers")
        self.require_ids("daily_type", range(1, 8), "one row per weekday")
        for rid in dl.order:
            if dl.get(rid, "day") != rid:
                self.err("daily_type", rid, "day", "must equal id so a tapped cell shows its own reward")
            item = dl.int(rid, "itemid")
            if item < ITEM_START or not it.has(item):
                self.err("daily_type", rid, "itemid", "item %d has no row (rewards are granted as items)" % item)
            elif dl.int(rid, "num") > 1 and it.int(item, "overlimit") <= 1:
                self.err("daily_type", rid, "num", "several pieces of an item that does not stack")
            if dl.int(rid, "num") < 1:
                self.err("daily_type", rid, "num", "must grant at least one")

    # ------------------------------------------------------------ other files

    def check_language(self):
        raw = self.files.get("resources/Config/xml/Config.xml")
        if raw is None:
            self.errors.append("Config.xml: missing")
            return
        if raw.startswith(b"\xef\xbb\xbf"):
            self.errors.append("Config.xml: starts with a byte-order mark")
        try:
            root = ET.fromstring(raw)
        except ET.ParseError as e:
            self.errors.append("Config.xml: not well formed: %s" % e)
            return
        if root.tag != "ROOT":
            self.errors.append("Config.xml: root element is %s, not ROOT" % root.tag)
        seen = set()
        for child in root:
            if child.tag in seen:
                self.errors.append("Config.xml %s: appears twice under ROOT" % child.tag)
            seen.add(child.tag)

    def check_catalogue(self):
        raw = self.files.get("resources/IAP/ProductCatalog.json")
        if raw is None:
            self.errors.append("ProductCatalog.json: missing")
            return
        try:
            cat = json.loads(raw)
        except ValueError as e:
            self.errors.append("ProductCatalog.json: not JSON: %s" % e)
            return
        products = cat.get("products", [])
        built = [p for p in products if p.get("storeIds")][:6]
        for p in built:
            desc = p.get("description", "")
            if not (desc.isdigit() and int(desc) > 0):
                self.errors.append("ProductCatalog.json %s description: the pack screen credits it as a gem count"
                                   % p.get("id"))
        if len(built) < 6:
            self.errors.append("ProductCatalog.json: needs six gem packs with store ids")
        for p in products:
            for key in ("id", "title", "description", "price"):
                if not isinstance(p.get(key), str) or not p.get(key):
                    self.errors.append("ProductCatalog.json %s %s: missing or not text" % (p.get("id"), key))
            if not isinstance(p.get("storeIds"), dict):
                self.errors.append("ProductCatalog.json %s storeIds: must be an object" % p.get("id"))
        ids = [p.get("id") for p in products]
        if "newbie_gift" not in ids:
            self.errors.append("ProductCatalog.json: the newbie gift product is missing")
        elif "newbie_gift" in [p.get("id") for p in built]:
            self.errors.append("ProductCatalog.json newbie_gift: would be shown as a gem pack")
        if len(set(ids)) != len(ids):
            self.errors.append("ProductCatalog.json: a product id appears twice")

    def check_sprites(self):
        raw = self.files.get("tools/content/sprites.json")
        if raw is None:
            return
        listed = json.loads(raw)
        it, tt = self.t["item_type"], self.t["talent_type"]
        need = ["UI/Item/%s" % it.get(r, "icon") for r in it.order] + ["UI/Item/%d" % t for t in tt.ids()]
        need += ["UI/Skill/4004"]
        need += ["UI/Monster/monster/%d" % n for n in range(1, 315)] + ["UI/Monster/boss/%d" % n for n in range(1, 77)]
        need += ["UI/Recharge/set_icon_gem_%d" % i for i in range(6)]
        need += ["UI/Common/Event%d" % k for k in (3, 5, 8, 9, 10)]
        bt = self.t["buff_type"]
        need += ["UI/Buff/%s" % b for b in bt.order if bt.get(b, "isshow") == "1"]
        for path in need:
            if path not in listed:
                self.errors.append("sprites.json %s: named by the content but not listed" % path)
        self.check_picture_sets(listed)

    def check_picture_sets(self, listed):
        """A card's picture is drawn at random from its set, so no two pictures of
        a set may look the same: same glyph, palette, frame, backdrop and facing."""
        import pictures
        for prefix in ("UI/Monster/monster/", "UI/Monster/boss/"):
            seen = {}
            for path, hint in listed.items():
                if not path.startswith(prefix):
                    continue
                if not hint.get("glyph"):
                    self.errors.append("sprites.json %s: a card picture names no glyph" % path)
                    continue
                key = pictures.design_key(hint)
                if key in seen:
                    self.errors.append("sprites.json %s: looks the same as %s" % (path, seen[key]))
                else:
                    seen[key] = path

    def check_creatures(self):
        """Every card picture names its creature, and every monster type's shown
        name has a place for it (the end boss aside) and nothing else to fill."""
        raw = self.files.get("resources/Manifest/creatures.json")
        if raw is None:
            return
        data = json.loads(raw)
        pictures, names = data.get("pictures", {}), data.get("names", {})
        need = ["UI/Monster/monster/%d" % n for n in range(1, 315)] + ["UI/Monster/boss/%d" % n for n in range(1, 77)]
        for path in need:
            if not str(pictures.get(path, "")).strip():
                self.errors.append("creatures.json %s: a card picture without its creature" % path)
        mt = self.t["monster_type"]
        for mid in mt.order:
            shown = names.get(mid)
            if shown is None:
                self.errors.append("creatures.json monster %s: no shown name" % mid)
            elif shown.replace("{creature}", "").count("{") or shown.count("}") != shown.count("{creature}"):
                self.errors.append("creatures.json monster %s: \"%s\" has a place nothing fills" % (mid, shown))

    def check_size(self):
        import gzip
        tables = [v for k, v in self.files.items() if k.startswith("resources/Config/csv/")]
        raw = sum(len(v) for v in tables)
        packed = sum(len(gzip.compress(v, 9)) for v in tables)
        if raw > MAX_RAW or packed > MAX_GZIP:
            self.errors.append("tables: %d bytes (%d gzipped) is too much for a phone" % (raw, packed))
        return raw, packed

    def run(self):
        if len(self.t) == len(COLUMNS):
            self.check_columns()
            if all(self.ints_ok(n) for n in COLUMNS):
                for step in (self.check_players, self.check_monsters, self.check_dungeons, self.check_items,
                             self.check_strengthen, self.check_affixes, self.check_drops, self.check_skills,
                             self.check_talents, self.check_shop_and_daily, self.check_sprites,
                             self.check_creatures):
                    step()
        self.check_language()
        self.check_catalogue()
        self.check_size()
        return self.errors


def load_committed(paths):
    """The files at the given repository paths, as they are on disk."""
    files = {}
    for rel in paths:
        path = os.path.join(TOP, rel)
        if os.path.exists(path):
            files[rel] = open(path, "rb").read()
    return files


def main(argv):
    argparse.ArgumentParser(
        prog="validate.py",
        description="Checks every reference the game follows between the committed tables, the "
                    "language data, the product catalogue and the picture list; prints each problem "
                    "and exits 1 when there is any. Reads only; takes no arguments.",
        epilog="example: python3 tools/content/validate.py").parse_args(argv)
    paths = ["resources/Config/csv/%s.csv" % n for n in COLUMNS] + [
        "resources/Config/xml/Config.xml", "resources/IAP/ProductCatalog.json", "tools/content/sprites.json",
        "resources/Manifest/creatures.json"]
    errors = Checker(load_committed(paths)).run()
    for e in errors:
        print(e)
    print("content: %d problem(s)" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
