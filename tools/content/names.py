"""Names shown to the player. Plain ASCII without commas or quotes, so every
cell stays a bare CSV cell."""

# One name per zone, shallow to deep; the last one is the end of the descent.
ZONES = [
    "Damp Cellar", "Rat Warrens", "Mossy Crypt", "Howling Mines", "Sunken Chapel",
    "Goblin Delve", "Bone Orchard", "Ashen Forge", "Drowned Halls", "Fungal Maze",
    "Iron Catacomb", "Ember Rift", "Frost Vault", "Shadow Market", "Crystal Gorge",
    "Blood Cistern", "Storm Spire", "Wyrm Hollow", "Obsidian Throne", "Starless Deep",
    "Sunless Sea", "Titan Vault", "Hollow Crown", "Rune Abyss", "Silent Choir",
    "Molten Heart", "Void Gate", "World Root",
]
# The word a zone lends to its monsters' names ("Cellar Lurker"): a place, never
# a creature, so that no picture on the card can contradict it.
ZONE_WORDS = [
    "Cellar", "Warren", "Crypt", "Mine", "Chapel",
    "Delve", "Orchard", "Forge", "Tide", "Maze",
    "Catacomb", "Rift", "Frost", "Market", "Gorge",
    "Cistern", "Storm", "Hollow", "Throne", "Starless",
    "Sunless", "Titan", "Crown", "Rune", "Choir",
    "Molten", "Void", "Root",
]
# The bottom of the descent: its guardians cannot be beaten, so the zone's name
# tells the player the descent is done.
END_ZONE = "Descent Complete"
END_MONSTER = "Floor Guardian"
END_BOSS = "The World Below"

# Ordinary monsters of a tier: one per variant of rules.VARIANTS, each a role
# rather than a species (plain, tough, quick).
RANKS = ["Lurker", "Brute", "Stalker"]
# The n-th monster tier met in a zone carries the n-th grade, so a player learns
# to read a name as stronger or weaker within a zone.
GRADES = ["", "Grim", "Elder", "Dread", "Savage", "Ancient", "Primal", "Dire", "Abyssal", "Doom"]
# Bosses go by title, rising with the grade of their tier.
BOSS_TITLES = ["Warden", "Keeper", "Tyrant", "Overlord", "Despot", "Sovereign", "Archon", "Dread Lord",
               "Monarch", "Undying King"]

# Monster families from weak to strong; only the picture hints use them now: (family, boss of the family).
FAMILIES = [
    ("Cellar Rat", "Rat Matron"), ("Dust Beetle", "Beetle Queen"), ("Mire Slime", "Slime Mother"),
    ("Gloom Bat", "Bat Baron"), ("Bone Rattler", "Rattler Chief"), ("Tunnel Goblin", "Goblin Boss"),
    ("Rust Kobold", "Kobold Foreman"), ("Cave Spider", "Spider Brood"), ("Grave Hound", "Hound Alpha"),
    ("Mold Zombie", "Zombie Lord"), ("Crypt Ghoul", "Ghoul Glutton"), ("Dire Mole", "Mole King"),
    ("Pit Imp", "Imp Ringleader"), ("Mine Golem", "Golem Overseer"), ("Chapel Wraith", "Wraith Abbess"),
    ("Goblin Sapper", "Sapper General"), ("Orchard Shade", "Shade Gardener"), ("Ash Drake", "Drake Sire"),
    ("Forge Ogre", "Ogre Smith"), ("Drowned Knight", "Knight Captain"), ("Bog Hag", "Hag Coven"),
    ("Spore Walker", "Spore Titan"), ("Iron Sentry", "Iron Warden"), ("Ember Fiend", "Fiend Marquis"),
    ("Lava Serpent", "Serpent Empress"), ("Frost Troll", "Troll Jarl"), ("Ice Revenant", "Revenant Thane"),
    ("Shadow Thief", "Guild Master"), ("Night Stalker", "Stalker Prime"), ("Crystal Mantis", "Mantis Sovereign"),
    ("Gem Basilisk", "Basilisk Elder"), ("Blood Leech", "Leech Abomination"), ("Crimson Cultist", "Cult Prophet"),
    ("Storm Harpy", "Harpy Tempest"), ("Thunder Djinn", "Djinn Sultan"), ("Wyrmling", "Brood Wyrm"),
    ("Scale Warden", "Scale Tyrant"), ("Obsidian Guard", "Obsidian Regent"), ("Void Acolyte", "Void Bishop"),
    ("Star Eater", "Star Devourer"), ("Rune Colossus", "Rune Archon"), ("Plague Carrier", "Plague Herald"),
    ("Doom Knight", "Doom Marshal"), ("Soul Harrower", "Harrower Lord"), ("Chaos Hydra", "Hydra Primordial"),
    ("Dread Lich", "Lich Patriarch"), ("Abyss Crawler", "Crawler Matriarch"), ("Nether Beast", "Nether Behemoth"),
    ("Bone Dragon", "Dragon Dracolich"), ("Eclipse Angel", "Fallen Seraph"), ("Titan Spawn", "Titan Progenitor"),
    ("Rift Horror", "Rift Sovereign"), ("Chrono Wisp", "Time Warden"), ("Astral Golem", "Astral Forgemaster"),
    ("Dusk Phoenix", "Phoenix of Ends"), ("Barrow Guard", "The Barrow King"), ("Staring Eye", "Eye of Ages"),
    ("Primeval Ooze", "Ooze of Ages"), ("World Serpent Spawn", "World Serpent"), ("Night Colossus", "Night Father"),
    ("Deep One", "Deep Mother"), ("Entropy Knight", "Entropy Lord"), ("Last Sentinel", "Last Warden"),
    ("Starless Thing", "The Unmaker"),
]
END_FAMILY = ("Maw Spawn", "Maw Incarnate")

# Equipment: quality words, tier materials and slot nouns (slot order = equippos).
QUALITY_WORDS = ["Common", "Fine", "Rare", "Epic", "Legendary", "Mythic"]
TIER_WORDS = ["Copper", "Bronze", "Iron", "Steel", "Silver", "Cobalt", "Obsidian", "Mithril",
              "Adamant", "Runic", "Dragonbone", "Starforged", "Voidsteel", "Astral", "Celestial", "Eternal",
              "Titanic", "Sunforged", "Abyssal", "Worldroot", "Godsteel", "Primordial", "Paragon", "Ascendant"]
SLOT_WORDS = ["Sword", "Helm", "Armor", "Gauntlets", "Boots", "Ring", "Amulet", "Rune"]
SLOT_NAMES = ["WEAPON", "HEAD", "BODY", "HAND", "SHOES", "RING", "NECKLACE", "RUNES"]

ATTR_LABELS = {
    "life": "Life", "attack": "Attack", "defense": "Defense", "hit": "Hit", "dodge": "Dodge",
    "critical": "Critical", "critical_dmg": "Critical damage", "speed": "Attack speed", "recover": "Recover",
}
