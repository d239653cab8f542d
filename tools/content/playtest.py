"""A quick fight-by-fight playtest of the opening, on the generated tables.

The hero owns nothing but its level (no gear, no talents, no event bonuses):
the worst case of a new player who has not found the shop yet. It taps as fast
as the cooldowns allow, takes one monster of each new row (the boss when the
row has one), heals by its recover on every layer and fully on a level-up, and
falls back 30 % of its layers on a defeat, as the game does. Printed by
generate.py --report; the simulator measures the whole game.
"""

import random

import model as M
import rules as R

HERO_COOLDOWN = R.HERO_COOLDOWN / 1000.0
MONSTER_COOLDOWN = R.MONSTER_COOLDOWN / 1000.0
ROW_CHANGE = 1.1          # the 0.3 s pause and the 0.8 s slide
REST_SHARE = 0.036        # rest cards among the cards dealt


def hit(rng, attack, crit, crit_dmg, dodge, defense):
    if dodge > rng.randrange(1000):
        return 0.0
    raw = attack
    if crit >= rng.randrange(1000):
        raw *= 1 + crit_dmg / 1000.0
    spread = rng.uniform(1.0, 1.02)
    damage = raw * spread - defense
    if damage < 0:
        damage = raw * spread * rng.uniform(0.01, 0.02)
    return damage


def run(tables, minutes=15, seed=1):
    rng = random.Random(seed)
    attrs = {r[0]: dict(zip(M.ATTRS, r[1:10])) for r in tables["attribute_type"][1]}
    monsters = {r[0]: r for r in tables["monster_type"][1]}
    dungeons = tables["dungeon_type"][1]
    exp = {r[0]: r[1] for r in tables["player_level"][1]}
    layer, level, have, t = 0, 1, 0, 0.0
    hero = attrs[level]
    life = hero["life"]
    defeats, first_boss, bosses = [], None, 0
    while t < minutes * 60:
        row = dungeons[layer + 1]
        boss = layer > 0 and int(dungeons[layer][2]) % R.BOSS_SCENE == 0
        mid = row[3] if boss else row[4 + rng.randrange(2)]
        mon = attrs[mid]
        m_life = mon["life"]
        clock, ready = 0.0, 0.0
        while m_life > 0 and life > 0:
            m_life -= hit(rng, hero["attack"], hero["critical"], hero["critical_dmg"], mon["dodge"], mon["defense"])
            if m_life > 0 and clock >= ready:
                factor = rng.uniform(0.9, 1.1) + (1 if boss else 0) + 1
                life -= hit(rng, factor * mon["attack"], mon["critical"], mon["critical_dmg"], hero["dodge"],
                            hero["defense"])
                ready = clock + MONSTER_COOLDOWN
            clock += HERO_COOLDOWN
        t += clock + ROW_CHANGE
        if life <= 0:
            defeats.append(layer)
            layer = int(layer * 0.7)
            life = hero["life"]
            continue
        if boss:
            bosses += 1
            if first_boss is None:
                first_boss = t / 60.0
        have += 20 * level if monsters[mid][3] == 1 else 2 * level + 5
        levelled = False
        while have >= exp[level] and level < R.MAX_LEVEL:
            have -= exp[level]
            level += 1
            levelled = True
        hero = attrs[level]
        life = hero["life"] if levelled else min(hero["life"], life + hero["recover"])
        if rng.random() < 3 * REST_SHARE:
            life = min(hero["life"], life + 0.3 * hero["life"])
        layer += 1
    return {"minutes": minutes, "layer": layer, "level": level, "defeats at layers": defeats, "bosses": bosses,
            "first_boss_minute": None if first_boss is None else round(first_boss, 1)}


def show(tables):
    for seed in (1, 2, 3):
        print("gearless opening, seed %d:" % seed, run(tables, 15, seed))
