"""Balance knobs and curves of the game content.

Every number a designer is expected to tune lives here; the builders in
tables.py only combine them. Monsters are not tuned directly: they are sized
against a reference hero (model.py) that follows the player's expected path
through the layers, so changing a hero-side curve keeps the fights fair and
the difficulty knobs below keep their meaning.
"""

import math

# ---------------------------------------------------------------- dungeon
CONTENT_LAYERS = 20000    # layers the balance is made for; the last one ends the descent
LAYERS = CONTENT_LAYERS + 10   # dungeon rows authored: the board deals up to six layers ahead
DUNGEON_BASE = 9000000    # id of layer 0
BOSS_SCENE = 15           # a scene number divisible by this deals a boss row

# Zones: layer where each zone starts. They grow longer with depth because
# late layers change less per layer than early ones.
def zone_start(z):
    return 25 * z * (z + 1)

# ---------------------------------------------------------------- hero levels
LATE_LEVEL_KILLS = 0.20      # extra kills per level for every level past 150
MAX_LEVEL = 1000
TOP_LEVEL_EXP = 2000000000   # level 1000 never fills: there is no level after it

# Kills of ordinary monsters needed per level, at the kill experience of that
# level (2 x level + 5). Rises quickly at first, then levels off.
def kills_per_level(level):
    return 5.0 + 40.0 * (1.0 - math.exp(-(level - 1) / 80.0)) + 0.02 * level + LATE_LEVEL_KILLS * max(0, level - 150)

def level_stats(level):
    """Base attributes of a hero level (attribute_type row = level)."""
    n = level - 1
    life = 300 + 45 * n + 0.06 * n * n
    return {
        "life": life,
        "attack": 20 + 4 * n + 0.006 * n * n,
        "defense": 4 + 1.5 * n + 0.002 * n * n,
        "hit": 10 + n,
        "dodge": 20 + n // 20,
        "critical": 50 + n // 10,
        "critical_dmg": 500 + n // 2,
        "speed": n // 10,
        "recover": life * 0.05,
    }

# ---------------------------------------------------------------- equipment
LATE_TIER_STRETCH = 1.25
# Minutes of active play at which the shop starts offering each tier. Close
# together at first, then stretching out as the descent slows down.
# Past the first day of play the tiers come further apart, every 1.3 times the last.
TIER_MINUTES = ([0, 20, 45, 75, 110, 150, 200, 260, 330, 420, 530, 660, 810, 990, 1200, 1440]
                + [int(1440 * LATE_TIER_STRETCH ** k) for k in range(1, 9)])
GEAR_TIERS = len(TIER_MINUTES)
# Tiers with pictures of their own; a deeper tier wears the picture of the tier
# sixteen below it (the cell's frame shows the quality, the name the tier).
TIERS = 16
QUALITIES = 6
QUALITY_MULT = [1.00, 1.20, 1.45, 1.75, 2.10, 2.50]
AFFIX_COUNT = [0, 1, 1, 2, 3, 4]          # attrndcount by quality
GEAR_BASE = 14.0                           # weapon attack of a tier-1 common piece
GEAR_GROWTH = 1.49                         # power factor from one tier to the next
LATE_GEAR_GROWTH = 1.17                    # from tier 16 on: base attributes times the top
                                           # strengthening must stay within 32-bit integers

# Base attributes of a slot per unit of tier power (attack 1.0 = one weapon).
# Chances (critical) are small and fixed per tier because strengthening
# multiplies every base attribute; dodge and speed never sit on a base.
SLOT_PROFILE = [
    # WEAPON
    {"attack": 1.00},
    # HEAD
    {"life": 4.0, "defense": 0.30},
    # BODY
    {"life": 6.0, "defense": 0.50},
    # HAND
    {"attack": 0.45, "critical": "chance"},
    # SHOES
    {"life": 3.0, "defense": 0.20, "hit": 0.5},
    # RING
    {"attack": 0.30, "critical_dmg": "crit_dmg", "critical": "chance"},
    # NECKLACE
    {"life": 3.0, "recover": 0.40},
    # RUNES
    {"attack": 0.35, "critical_dmg": "crit_dmg", "hit": 0.3},
]
# Per-mille bases by tier (before quality): critical chance on HAND and RING,
# critical damage on RING and RUNES. Small on purpose: strengthening multiplies them.
CHANCE_BASE = [4 + (t * 2) // 5 for t in range(GEAR_TIERS)]
CRIT_DMG_BASE = [12 + 3 * t for t in range(GEAR_TIERS)]

# ---------------------------------------------------------------- strengthening
STRENGTHEN_LATE = 11500
STRENGTHEN_LATE_GROWTH = 1.04
STRENGTHEN_MAX = 300
STRENGTHEN_STEP = 20          # per mille of base attributes per level (+2 %)
# Gold to reach level s from s - 1.
# The top levels rise steeply: three hundred levels of eight slots are the gold
# sink of the whole descent, so the last ones cost days of income.
def strengthen_cost(s):
    return 1500 + 600 * s + 30 * s * s + 0.5 * s ** 3 + STRENGTHEN_LATE * (STRENGTHEN_LATE_GROWTH ** s - 1)

# ---------------------------------------------------------------- economy
START_GOLD = 100000          # the save's default
IDLE_KILL_SHARE = 1.5        # idle gold per minute as a share of one kill's gold (active play
                             # kills about 13 a minute, so time away pays about a tenth as well)
KILL_GOLD_BASE = 10000       # kill gold = (record layer + level) x 100 + base
RAND_EVENT_COST = 5000       # gold per point of a random-event card
ADD_POINT_TO_LEVEL = 3       # talent points per level-up

# Gear found in fights: every monster tier has its own drops, which hand out a
# random piece of the gear era open at that depth (the era's armory chest draw).
# The draw keeps the highest of weight x a uniform 0..999, so a find against
# nothing comes out at about FIND / (2 x NOTHING): a boss about 35 %, an
# ordinary monster about 1 %, which with some ten fights per boss row makes a
# new piece every two or three bosses.
BOSS_FIND_WEIGHT = 350
MONSTER_FIND_WEIGHT = 10
FIND_NOTHING_WEIGHT = 500

# Shop: each gear tier opens an era of offers at its unlock level. Prices are
# counted in kills' worth of gold at the layer where that era begins; newer eras
# weigh more, so the nine drawn offers lean towards the hero's latest tier.
SHOP_WEIGHT_BASE = 100
SHOP_WEIGHT_GROWTH = 1.45
SHOP_CHEST_KILLS = 3
SHOP_PIECE_KILLS = 5
SHOP_MATERIAL_KILLS = 2
# Gems: every era sells elixirs, permanent attributes worth a share of the era's
# gear power (attack, life, defence per unit of tier power), so gems keep buying
# strength at any depth.
ELIXIR_SHARE = {"attack": 0.05, "life": 0.20, "defense": 0.01}
ELIXIR_GEMS = 100            # plus ELIXIR_GEMS_PER_TIER per tier
ELIXIR_GEMS_PER_TIER = 10
# Deep eras also sell elixirs for gold, the sink that outlasts strengthening.
ELIXIR_GOLD_FROM_TIER = 9
ELIXIR_GOLD_KILLS = 400

# ---------------------------------------------------------------- reference player
DEEP_CLIMB_LAYERS = 4500
# Seconds of active play per kill: the first tap hits at once, two more hits
# follow at the hero's cooldown, then the 0.3 s pause and the 0.8 s slide, and
# a moment to pick the next card.
KILL_SECONDS = 4.5

# The path the balance is made for: how a steady player reaches layer X.
# Kills per layer gained, climbs again after defeats included: few defeats at
# first, about one layer in two climbed twice later on.
# Deep down a defeat throws the hero back thousands of layers, so each new layer
# costs more climbing.
def kills_per_layer(layer):
    return 1.1 + 0.9 * (1.0 - math.exp(-layer / 150.0)) + (layer / DEEP_CLIMB_LAYERS) ** 2
BOSSES_TAKEN = 0.7           # share of boss rows whose boss is killed
STRENGTHEN_BUDGET = 0.55     # share of earned gold that goes into strengthening
GEAR_QUALITY = 2             # quality the reference hero wears on average
GEAR_LAG_LEVELS = 4          # levels between a tier's unlock and wearing it
# The first layers are sized for a hero with nothing but its level, so a new
# player wins the first boss without having found the shop; from GEAR_START_LAYER
# on one more slot is filled every LAYERS_PER_SLOT layers.
GEAR_START_LAYER = 40
LAYERS_PER_SLOT = 8
EVENT_POINTS_PER_LAYER = 0.25  # permanent points bought on random-event cards
TALENT_UNITS_PER_LAYER = 0.10  # material units per layer for each attribute talent
ELIXIRS_PER_HOUR = 3           # era elixirs bought per hour of play once they sell for gold

# ---------------------------------------------------------------- monsters
MONSTER_STEP = 1.15          # strength ratio between neighbouring monster tiers
HITS_TO_KILL = 3.0           # hero hits that kill an average ordinary monster
STRIKE_SHARE = 0.045         # share of the hero's life one ordinary strike takes
MONSTER_DEFENSE_SHARE = 0.08 # monster defence as a share of the hero's attack
BOSS_LIFE = 3.2              # boss life over an ordinary monster of its tier
# The first bosses are gentler, so a new player's first boss fight is usually a
# win: the boss life factor starts at this share and is full from tier 9 on.
def boss_ease(tier):
    return min(1.0, 0.55 + 0.05 * tier)
BOSS_STRIKE_SHARE = 0.075    # share of the hero's life one boss strike takes
# Variants inside a tier: life, attack, defence, dodge (per mille), critical.
VARIANTS = [
    ("", 1.00, 1.00, 1.0, 10, 20),
    ("Brute", 1.35, 0.85, 1.6, 0, 10),
    ("Stalker", 0.80, 1.25, 0.6, 60, 80),
]
MONSTER_CRIT_DMG = 500

# ---------------------------------------------------------------- skills
HERO_SKILL = 4004
MONSTER_SKILL = 4000
HERO_COOLDOWN = 1000          # ms; shortened by attack speed (a hit skill)
MONSTER_COOLDOWN = 1500       # ms; one cooldown shared by every monster

# ---------------------------------------------------------------- talents
# id, name, material, maxlevel, points per level, points spent before it opens,
# gold per level step, frame quality, then one (effect, value or percent, amount
# per level) per buff slot. Percent amounts are per mille.
TALENTS = [
    (4001, "Greed", 100033, 40, 1, 0, 20000, 4, [("AddGold", "percent", 25)]),
    (4002, "Wisdom", 100034, 40, 1, 0, 20000, 2, [("AddExp", "percent", 15)]),
    (4003, "Might", 100031, 50, 1, 0, 25000, 5, [("AddAttack", "percent", 10)]),
    (4004, "Vitality", 100032, 50, 1, 0, 25000, 1, [("AddLife", "percent", 12)]),
    (4005, "Iron Skin", 100032, 40, 1, 0, 25000, 0, [("AddDefense", "percent", 12)]),
    (4006, "Vampirism", 100035, 30, 1, 10, 30000, 5, [("Suckblood", "percent", 4)]),
    (4007, "Precision", 100031, 30, 2, 30, 40000, 3, [("AddCritical", "value", 5)]),
    (4008, "Ferocity", 100031, 30, 2, 30, 40000, 4, [("AddCritical_dmg", "value", 30)]),
    (4009, "Regeneration", 100032, 30, 2, 30, 40000, 1, [("AddRecover", "percent", 30)]),
    (4010, "Gem Sense", 100033, 20, 2, 30, 60000, 3, [("AddGem", "value", 3)]),
    (4011, "Swiftness", 100035, 20, 3, 100, 80000, 2, [("AddSpeed", "value", 10)]),
    (4012, "Evasion", 100035, 20, 3, 100, 80000, 2, [("AddDodge", "value", 5)]),
    (4013, "Battle Trance", 100035, 30, 3, 200, 100000, 5,
     [("AddAttack", "percent", 8), ("AddCritical", "value", 2)]),
]
TALENT_SKILL_BASE = 5000      # game skill of talent t = TALENT_SKILL_BASE + t - 4000
