"""The reference player: what a steady player owns when first reaching a layer.

Monsters are sized against this hero, so the balance of the whole descent
follows from the hero-side curves in rules.py. The model is deliberately
simple (averages, no randomness); the simulator measures the real thing.
"""

import bisect
import math

import rules as R

ATTRS = ["life", "attack", "defense", "hit", "dodge", "critical", "critical_dmg", "speed", "recover"]


def nice(value, digits=3):
    """Round to a few significant digits so the tables read like authored numbers."""
    value = float(value)
    if value <= 0:
        return 0
    magnitude = 10 ** max(0, int(math.floor(math.log10(value))) - digits + 1)
    return int(round(value / magnitude) * magnitude)


def rising(values, digits=3):
    """Nicely rounded values that still rise by at least one every step."""
    out = []
    for v in values:
        n = nice(v, digits)
        if out and n <= out[-1]:
            n = out[-1] + 1
        out.append(n)
    return out


# ---------------------------------------------------------------- levels

def level_exp_table():
    """exp[l]: experience to leave level l (index 0 unused)."""
    raw = [(2 * l + 5) * R.kills_per_level(l) for l in range(1, R.MAX_LEVEL)]
    table = [0] + rising(raw) + [R.TOP_LEVEL_EXP]
    return table


def level_row(level):
    return {k: int(v) for k, v in R.level_stats(level).items()}


# ---------------------------------------------------------------- equipment

def tier_power(tier):
    early = min(tier, R.TIERS) - 1
    return R.GEAR_BASE * R.GEAR_GROWTH ** early * R.LATE_GEAR_GROWTH ** max(0, tier - R.TIERS)


def gear_base(tier, slot, quality):
    """Base attributes of one piece (its attribute_type row)."""
    power = tier_power(tier) * R.QUALITY_MULT[quality]
    row = dict.fromkeys(ATTRS, 0)
    for attr, share in R.SLOT_PROFILE[slot].items():
        if share == "chance":
            row[attr] = int(round(R.CHANCE_BASE[tier - 1] * R.QUALITY_MULT[quality]))
        elif share == "crit_dmg":
            row[attr] = int(round(R.CRIT_DMG_BASE[tier - 1] * R.QUALITY_MULT[quality]))
        else:
            row[attr] = max(1, int(round(power * share)))
    return row


def totalratio(level):
    return R.STRENGTHEN_STEP * min(level, R.STRENGTHEN_MAX)


def strengthen_costs():
    """money[s] for s = 0 .. STRENGTHEN_MAX + 1 (0 for level 0 and for the row past the top)."""
    costs = [0] + rising([R.strengthen_cost(s) for s in range(1, R.STRENGTHEN_MAX + 1)]) + [0]
    return costs


def level_path():
    """Per layer: the reference player's level on arrival and the minutes of
    active play spent getting there. Levels come from kills alone, so gear
    never feeds back into this."""
    exp = level_exp_table()
    levels, minutes = [], []
    level, exp_in, seconds = 1, 0.0, 0.0
    for layer in range(R.LAYERS + 10):
        levels.append(level)
        minutes.append(seconds / 60.0)
        per_layer = R.kills_per_layer(layer)
        gained = per_layer * (2 * level + 5)
        if (layer + 1) % R.BOSS_SCENE == 0:
            gained += R.BOSSES_TAKEN * (20 * level - (2 * level + 5))
        exp_in += gained
        while level < R.MAX_LEVEL and exp_in >= exp[level]:
            exp_in -= exp[level]
            level += 1
        seconds += per_layer * R.KILL_SECONDS
    return levels, minutes


_UNLOCK = []


def tier_unlock_levels():
    """Hero level at which the shop opens each tier: the level the reference
    player has after TIER_MINUTES of play, one level apart at least."""
    if not _UNLOCK:
        levels, minutes = level_path()
        out = []
        for target in R.TIER_MINUTES:
            layer = next((i for i, m in enumerate(minutes) if m >= target), len(minutes) - 1)
            level = max(levels[layer], out[-1] + 1 if out else 1)
            out.append(level)
        _UNLOCK.extend(out)
    return _UNLOCK


def tier_for_level(level):
    tier = 1
    for t, unlock in enumerate(tier_unlock_levels(), start=1):
        if level >= unlock:
            tier = t
    return tier


def kill_gold(layer, level):
    return (layer + level) * 100 + R.KILL_GOLD_BASE


def talent_percent(effect):
    """Per mille per level of the talents acting on an effect by percent."""
    return [(t, amount) for t in R.TALENTS for (e, kind, amount) in t[8] if e == effect and kind == "percent"]


SLOT_ORDER = [0, 2, 1, 3, 5, 4, 6, 7]   # the order a player fills the slots in


def hero_stats(level, tier, quality, slots, strengthen, event_points, talent_level, elixirs=None):
    """Total attributes of a hero, the way the game adds them up."""
    base = level_row(level)
    gear = dict.fromkeys(ATTRS, 0)
    for slot in SLOT_ORDER[:slots]:
        piece = gear_base(tier, slot, quality)
        for a in ATTRS:
            gear[a] += piece[a] * (1000 + totalratio(strengthen)) // 1000
    total = {a: base[a] + gear[a] for a in ATTRS}
    for a in ("life", "attack", "defense"):
        total[a] += event_points / 3.0 + (elixirs or {}).get(a, 0)
    raise_by = {"life": "AddLife", "attack": "AddAttack", "defense": "AddDefense", "recover": "AddRecover"}
    for a, effect in raise_by.items():
        pct = sum(amount * min(talent_level, t[3]) for t, amount in talent_percent(effect))
        total[a] = total[a] * (1 + pct / 1000.0)
    return total


def offense(stats):
    """Average damage of one hero hit before the monster's defence."""
    chance = min(1.0, (stats["critical"] + 1) / 1000.0)
    return stats["attack"] * (1 + chance * stats["critical_dmg"] / 1000.0) * 1.01


# ---------------------------------------------------------------- the reference timeline

class Timeline:
    """Per layer: level, gold earned, strengthening, tier and the hero's totals."""

    def __init__(self):
        self.exp = level_exp_table()
        self.costs = strengthen_costs()
        self.cum_cost = [0]
        for s in range(1, R.STRENGTHEN_MAX + 1):
            self.cum_cost.append(self.cum_cost[-1] + self.costs[s])
        self.rows = []
        levels, minutes = level_path()
        gold, spent_str, strengthen = float(R.START_GOLD), 0.0, 0
        kills = 0.0
        elixirs = dict.fromkeys(R.ELIXIR_SHARE, 0.0)
        for layer in range(R.LAYERS + 10):
            level = levels[layer]
            row = {"layer": layer, "level": level, "kills": kills, "gold": gold, "strengthen": strengthen,
                   "minutes": minutes[layer]}
            tier = tier_for_level(max(1, level - R.GEAR_LAG_LEVELS))
            slots = min(8, max(0, (layer - R.GEAR_START_LAYER) // R.LAYERS_PER_SLOT + 1))
            units = R.TALENT_UNITS_PER_LAYER * layer
            talent = int((math.sqrt(8 * units + 1) - 1) / 2)
            stats = hero_stats(level, tier, R.GEAR_QUALITY, slots, strengthen,
                               R.EVENT_POINTS_PER_LAYER * layer, talent, elixirs)
            row.update(tier=tier, slots=slots, talent=talent, stats=stats)
            self.rows.append(row)
            # clear this layer
            per_layer = R.kills_per_layer(layer)
            if tier >= R.ELIXIR_GOLD_FROM_TIER:
                bought = R.ELIXIRS_PER_HOUR * per_layer * R.KILL_SECONDS / 3600.0
                for a, share in R.ELIXIR_SHARE.items():
                    elixirs[a] += bought * tier_power(tier) * share
            earned = per_layer * kill_gold(layer, levels[min(layer + 1, len(levels) - 1)])
            kills += per_layer
            gold += earned
            spent_str += R.STRENGTHEN_BUDGET * earned
            while strengthen < R.STRENGTHEN_MAX and 8 * self.cum_cost[strengthen + 1] <= spent_str:
                strengthen += 1

    def at(self, layer):
        return self.rows[min(layer, len(self.rows) - 1)]


def smooth_log(values, width_of):
    """Moving average in log space with a window that widens with depth, kept rising."""
    logs = [math.log(max(v, 1e-9)) for v in values]
    prefix = [0.0]
    for v in logs:
        prefix.append(prefix[-1] + v)
    out = []
    n = len(logs)
    for i in range(n):
        w = width_of(i)
        lo, hi = max(0, i - w), min(n, i + w + 1)
        out.append((prefix[hi] - prefix[lo]) / (hi - lo))
    for i in range(1, n):
        out[i] = max(out[i], out[i - 1])
    return [math.exp(v) for v in out]


class MonsterCurve:
    """Smoothed reference strength per layer and the monster tiers anchored on it."""

    def __init__(self, timeline):
        rows = timeline.rows
        width = lambda i: max(2, min(250, i // 6))
        self.attack = smooth_log([offense(r["stats"]) for r in rows], width)
        self.life = smooth_log([r["stats"]["life"] for r in rows], width)
        self.defense = smooth_log([max(1.0, r["stats"]["defense"]) for r in rows], width)
        self.strength = [math.sqrt(a * l) for a, l in zip(self.attack, self.life)]
        step = math.log(R.MONSTER_STEP)
        base = self.strength[0]
        # anchors[k]: first layer whose strength reaches tier k
        self.anchors = [0]
        k = 1
        for layer, s in enumerate(self.strength):
            while math.log(s / base) >= k * step:
                self.anchors.append(layer)
                k += 1
        self.tiers = len(self.anchors)

    def position(self, layer):
        """(tier, fraction towards the next tier) of a layer."""
        step = math.log(R.MONSTER_STEP)
        pos = math.log(self.strength[layer] / self.strength[0]) / step
        tier = min(int(pos), self.tiers - 1)
        return tier, min(1.0, max(0.0, pos - tier))

    def anchor_stats(self, tier):
        """Hero figures at a tier's anchor layer: attack (with crits), life, defence."""
        layer = self.anchors[tier]
        return self.attack[layer], self.life[layer], self.defense[layer]


def monster_row(curve, tier, variant):
    """Attributes of an ordinary monster type."""
    attack, life, defense = curve.anchor_stats(tier)
    name, f_life, f_attack, f_def, dodge, crit = R.VARIANTS[variant]
    m_def = R.MONSTER_DEFENSE_SHARE * attack * f_def
    per_hit = max(1.0, attack - m_def)
    m_life = R.HITS_TO_KILL * per_hit * f_life
    m_attack = (R.STRIKE_SHARE * life + defense) / 2.0 * f_attack
    return {
        "life": int(m_life), "attack": int(m_attack), "defense": int(m_def), "hit": 0,
        "dodge": dodge, "critical": crit, "critical_dmg": R.MONSTER_CRIT_DMG, "speed": 0, "recover": 0,
    }


def boss_row(curve, tier):
    attack, life, defense = curve.anchor_stats(tier)
    m_def = R.MONSTER_DEFENSE_SHARE * attack * 1.2
    per_hit = max(1.0, attack - m_def)
    return {
        "life": int(R.HITS_TO_KILL * per_hit * R.BOSS_LIFE * R.boss_ease(tier)),
        # a boss strikes with three times its attack instead of two
        "attack": int((R.BOSS_STRIKE_SHARE * life + defense) / 3.0),
        "defense": int(m_def), "hit": 0, "dodge": 20, "critical": 50,
        "critical_dmg": R.MONSTER_CRIT_DMG + 250, "speed": 0, "recover": 0,
    }
