"""The files next to the tables: the language data, the product catalogue and
the list of pictures the content and the code name."""

import json
from xml.sax.saxutils import escape

import names as N
import pictures as P
import rules as R
import tables as T

# ---------------------------------------------------------------- language data

# Element name -> text. The game loads these into its XML map at start-up;
# screens may use them as labels. Names must be unique under ROOT.
LANGUAGE = [
    ("GameName", "Ninefold Descent"),
    ("Tab_Castle", "Castle"), ("Tab_Talent", "Talents"), ("Tab_Battle", "Battle"),
    ("Tab_Item", "Bag"), ("Tab_Recharge", "Gems"),
    ("Title_Shop", "Shop"), ("Title_Daily", "Daily Rewards"), ("Title_Upgrade", "Strengthen"),
    ("Title_Attributes", "Attributes"), ("Title_Gift", "Newbie Gift"),
    ("Button_Equip", "Equip"), ("Button_TakeOff", "Take off"), ("Button_Sell", "Sell"),
    ("Button_Use", "Use"), ("Button_Buy", "Buy"), ("Button_Upgrade", "Upgrade"),
    ("Button_UpgradeX5", "Upgrade x5"), ("Button_Back", "Back"), ("Button_Receive", "Claim"),
    ("Button_Refresh", "Refresh"), ("Button_Reset", "Reset talents"), ("Button_Login", "Enter the dungeon"),
    ("Card_Rest", "Rest"), ("Card_Treasure", "Treasure"), ("Card_Shop", "Shop"),
    ("Card_Life", "Life"), ("Card_Attack", "Attack"), ("Card_Defense", "Defense"),
]
LANGUAGE += [("Attr_" + a, label) for a, label in N.ATTR_LABELS.items()]
LANGUAGE += [("Slot_" + s, w) for s, w in zip(N.SLOT_NAMES, N.SLOT_WORDS)]

# The castle: what is worth doing next. {0}, {1} are filled in by the screen.
LANGUAGE += [
    ("Castle_ShopNew", "New offers in {0}"),
    ("Castle_ShopNextStart", "New offers at the next start"),
    ("Castle_DailyReady", "Today: {0}"),
    ("Castle_DailyNext", "Next gift in {0}"),
    ("Castle_Open", "OPEN"), ("Castle_Claim", "CLAIM"),
    ("Castle_IdleRate", "+{0} gold a minute"),
    ("Castle_IdleHere", "while you play, from the layer you stand on"),
    ("Castle_AwayRate", "Time away pays {0} a minute, up to 8 h: {1}"),
    ("Castle_AwayPaid", "Time away paid this visit: {0} of 8 h, {1} gold"),
    ("Castle_AwayNone", "Time away starts counting when you leave"),
    ("Castle_Stat_Bosses", "Bosses killed"), ("Castle_Stat_Monsters", "Monsters killed"),
    ("Castle_Stat_Gear", "Gear found in fights"), ("Castle_Stat_Time", "Time played"),
]

# The first-run guide: one title and body per step, shown when the step applies.
LANGUAGE += [
    ("Guide_Next", "Got it"), ("Guide_Skip", "Skip guide"),
    ("Guide_StartGold_Title", "A full purse to start"),
    ("Guide_StartGold_Body", "You start with %s gold to spend: stat cards on the board sell lasting Life, "
                             "Attack and Defense, and the Castle's shop sells gear." % "{:,}".format(R.START_GOLD)),
    ("Guide_FrontRow_Title", "Any card ends the top row"),
    ("Guide_FrontRow_Body", "Take any card on the board: beat a monster, rest, open a treasure or buy a stat. "
                            "Whichever you take, the top row leaves and you go a layer deeper."),
    ("Guide_Skill_Title", "Your skill button"),
    ("Guide_Skill_Body", "The sword button strikes the monster you tapped last once more, on the cooldown it shows. "
                         "Hold it to read this again."),
    ("Guide_Rest_Title", "Rest"),
    ("Guide_Rest_Body", "A Rest card heals your hero. Keep one for when your life runs low: taking it ends the row too."),
    ("Guide_Treasure_Title", "Treasure"),
    ("Guide_Treasure_Body", "A Treasure card opens a random reward: gold, gems, experience, talent material or an armory chest."),
    ("Guide_StatCard_Title", "Stat cards"),
    ("Guide_StatCard_Body", "Life, Attack and Defense cards sell a lasting bonus for the gold shown on the card. "
                            "Without that gold the row still ends and you get nothing."),
]

# What a tapped counter or cost says: the currency's name, where it comes
# from and what it buys.
LANGUAGE += [
    ("Currency_Gold", "Gold"),
    ("Currency_Gold_Info", "Comes from every monster you beat, from every second of play (the castle's idle rate) "
     "and from time away, up to 8 hours, and from selling equipment. Buys slot strengthening, talent levels "
     "and the shop's gold offers."),
    ("Currency_Gem", "Gems"),
    ("Currency_Gem_Info", "20 from every boss, more from daily rewards, treasure and gem packs. Buy the shop's gem "
     "offers, a shop refresh, and a talent reset (200 gems)."),
    ("Currency_Talent", "Talent Points"),
    ("Currency_Talent_Info", "3 at every level-up, more from treasure cards. Spent on the Talents tab: each talent "
     "level takes points, gold and a material."),
    ("Cost_Have", "You have {0}; the next level needs {1}."),
]


def config_xml():
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<ROOT>"]
    for key, text in LANGUAGE:
        lines.append("  <%s>%s</%s>" % (key, escape(text), key))
    lines.append("</ROOT>")
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


# ---------------------------------------------------------------- product catalogue

# (gems, price in US cents, title). The recharge screen builds one cell per
# product, at most six, and puts a red tag on the third and the fifth: those
# two give a little more per coin.
GEM_PACKS = [
    (60, 99, "60 Gems"),
    (320, 499, "320 Gems"),
    (720, 999, "720 Gems"),
    (1400, 1999, "1400 Gems"),
    (3800, 4999, "3800 Gems"),
    (7400, 9999, "7400 Gems"),
]
NEWBIE_GIFT = "newbie_gift"
GIFT_PRICE = 199


def price_text(cents):
    return "$%d.%02d" % (cents // 100, cents % 100)


def product_catalogue():
    """{"products": [{id, storeIds, title, description, price}]}: the shape the
    purchase service reads. The pack screen credits the description as a gem count."""
    products = []
    for i, (gems, cents, title) in enumerate(GEM_PACKS, start=1):
        products.append({
            "id": "gems_%d" % i,
            "storeIds": {"apple": "ninefold.gems.%d" % i, "google": "ninefold_gems_%d" % i},
            "title": title,
            "description": str(gems),
            "price": price_text(cents),
        })
    # After the packs, so the pack list (six at most) never shows it.
    products.append({
        "id": NEWBIE_GIFT,
        "storeIds": {"apple": "ninefold.newbiegift", "google": "ninefold_newbie_gift"},
        "title": "Newbie Gift",
        "description": "Once per hero: Epic Copper Gauntlets, a Hero's Cache and three talent materials.",
        "price": price_text(GIFT_PRICE),
    })
    text = json.dumps({"products": products}, indent=2, ensure_ascii=False)
    return (text + "\n").encode("utf-8")


# ---------------------------------------------------------------- pictures

SLOT_KEYWORDS = ["sword", "helmet", "chest armor", "gauntlet", "boot", "ring", "amulet", "rune stone"]
EVENT_CARDS = [(2, "Shop", "shop stall"), (3, "Rest", "campfire"), (5, "Treasure", "treasure chest"),
               (8, "Life", "heart"), (9, "Attack", "crossed swords"), (10, "Defense", "shield")]
BOX_KEYWORDS = {
    100001: "coin pouch", 100002: "coin chest", 100003: "gem pouch", 100004: "gem chest",
    100005: "book", 100006: "scroll", 100007: "crate", 100008: "treasure bundle", 100009: "potion",
}
MATERIAL_KEYWORDS = {100031: "flame shard", 100032: "heart stone", 100033: "gold leaf", 100034: "ink bottle",
                     100035: "ruby"}


def sprites(ctx, tables):
    """Resource path -> hint for the picture maker: a short subject ("hint") plus
    the fields the art script understands (kind, keyword, name, slot, tier, quality)."""
    out = {}
    _, items = tables["item_type"]
    by_icon = {}
    for row in items:
        by_icon.setdefault(row[2], row)
    for icon, row in sorted(by_icon.items()):
        iid, name, quality = row[0], row[1], row[4]
        if iid == T.GOLD:
            hint = {"hint": "pile of gold coins", "kind": "gold", "keyword": "gold coins",
                    "note": "also the shop's gold price icon"}
        elif iid == T.GEMS:
            hint = {"hint": "cut gems", "kind": "gem", "keyword": "gems", "note": "also the shop's gem price icon"}
        elif row[3] == 1:
            tier, slot = row[9], row[8]
            hint = {"hint": "%s %s" % (N.TIER_WORDS[tier - 1].lower(), SLOT_KEYWORDS[slot]),
                    "kind": "equip", "slot": slot, "tier": tier, "maxTier": R.TIERS,
                    "keyword": SLOT_KEYWORDS[slot],
                    "note": "one picture for all six qualities; the cell frame shows quality"}
        elif row[3] == 2:
            hint = {"hint": "%s, %s" % (MATERIAL_KEYWORDS[iid], N.QUALITY_WORDS[quality].lower()),
                    "kind": "material", "name": name, "quality": quality, "keyword": MATERIAL_KEYWORDS[iid]}
        elif iid in BOX_KEYWORDS:
            hint = {"hint": "%s, %s" % (BOX_KEYWORDS[iid], N.QUALITY_WORDS[quality].lower()),
                    "kind": "item", "name": name, "quality": quality, "keyword": BOX_KEYWORDS[iid]}
        else:
            tier = iid - T.CHEST_BASE
            hint = {"hint": "%s-bound equipment chest" % N.TIER_WORDS[tier - 1].lower(), "kind": "item",
                    "name": name, "quality": quality, "tier": tier, "keyword": "chest"}
        out["UI/Item/%d" % icon] = hint
    for t in R.TALENTS:
        effect = t[8][0][0]
        out["UI/Item/%d" % t[0]] = {"hint": "talent %s: %s" % (t[1].lower(), TALENT_KEYWORDS[effect]),
                                     "kind": "talent", "name": t[1], "effect": effect, "quality": t[7],
                                     "keyword": TALENT_KEYWORDS[effect]}
    out["UI/Skill/%d" % R.HERO_SKILL] = {"hint": "sword slash", "kind": "skill", "name": "Strike",
                                         "keyword": "sword slash", "note": "the hero's only battle skill button"}
    for kind, name, keyword in EVENT_CARDS:
        out["UI/Common/Event%d" % kind] = {"hint": keyword, "kind": "event", "name": name, "keyword": keyword}
    # Monster pictures never depend on the names: a card's picture is drawn at random from its set.
    for n, design in P.monster_designs().items():
        out["UI/Monster/monster/%d" % n] = dict(
            {"hint": "%s: %s" % (design["family"], design["glyph"].replace("-", " ")), "kind": "monster"}, **design)
    for n, design in P.boss_designs().items():
        out["UI/Monster/boss/%d" % n] = dict(
            {"hint": "boss: %s" % design["glyph"].replace("-", " "), "kind": "boss"}, **design)
    for i, (gems, _, title) in enumerate(GEM_PACKS):
        out["UI/Recharge/set_icon_gem_%d" % i] = {"hint": "pile of gems, size %d of 6" % (i + 1),
                                                  "kind": "gempack", "gems": gems, "keyword": "pile of gems"}
    text = json.dumps(out, indent=1, ensure_ascii=False)
    return (text + "\n").encode("utf-8")


def creatures(ctx):
    """What a monster card shows as its name: the creature word of every card
    picture, and per monster type the name with "{creature}" where that word goes."""
    pictures = {}
    for n, design in P.monster_designs().items():
        pictures["UI/Monster/monster/%d" % n] = P.creature_word(design)
    for n, design in P.boss_designs().items():
        pictures["UI/Monster/boss/%d" % n] = P.creature_word(design)
    names = {str(mid): name for mid, name in sorted(T.shown_names(ctx).items())}
    text = json.dumps({"pictures": pictures, "names": names}, indent=1, ensure_ascii=False)
    return (text + "\n").encode("utf-8")


TALENT_KEYWORDS = {
    "AddGold": "gold coins", "AddExp": "open book", "AddAttack": "fist", "AddLife": "heart",
    "AddDefense": "shield", "Suckblood": "fangs", "AddCritical": "target", "AddCritical_dmg": "broken skull",
    "AddRecover": "healing leaf", "AddGem": "gem", "AddSpeed": "wind", "AddDodge": "feather",
}
