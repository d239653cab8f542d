"""The monster and boss pictures: which creature each one shows and how it is
dressed. A card's picture is a uniform pick from its set, so every picture of a
set is its own creature or its own treatment of one: the glyph, the palette,
the frame, the backdrop and the facing together never repeat within a set.

The names here are understood by tools/assets/render_sprites.mjs: glyphs are
icon names from the icon package, palettes, frames and backdrops are its own."""

# Creature glyphs by family; the family picks palettes that suit the creature.
CREATURES = [
    ("beast", ["rat", "bat", "evil-bat", "swamp-bat", "wolf-head", "direwolf", "wolf-howl", "boar",
               "bear-face", "bear-head", "polar-bear", "hyena-head", "lynx-head", "saber-toothed-cat-head",
               "tiger-head", "fox-head", "mandrill-head", "gorilla", "buffalo-head", "bull", "charging-bull",
               "ram", "goat", "mammoth", "walrus-head", "elephant-head", "porcupine", "armadillo", "werewolf",
               "stag-head"]),
    ("bird", ["raven", "vulture", "owl", "barn-owl", "eagle-head", "crow-dive", "harpy", "griffin-symbol",
              "cassowary-head", "kenku-head"]),
    ("reptile", ["snake", "cobra", "rattlesnake", "sand-snake", "sea-serpent", "snake-tongue", "lizardman",
                 "horned-reptile", "velociraptor", "dinosaur-rex", "triceratops-head", "sauropod-head",
                 "pterodactylus", "croc-jaws", "salamander", "frog", "toad-teeth", "frog-prince",
                 "lizard-tongue", "snake-spiral"]),
    ("bug", ["spider-face", "hanging-spider", "long-legged-spider", "angular-spider", "spider-alt",
             "masked-spider", "beetle-shell", "flying-beetle", "scarab-beetle", "scorpion", "centipede",
             "leeching-worm", "worm-mouth", "alien-bug", "long-antennae-bug", "ant", "bee", "fly", "tick",
             "praying-mantis", "dragonfly", "caterpillar", "snail", "spiked-snail", "slime"]),
    ("sea", ["crab", "sad-crab", "eel", "squid", "giant-squid", "squid-head", "octopus", "jellyfish",
             "angler-fish", "fish-monster", "sea-creature", "shark-jaws", "manta-ray", "kraken-tentacle",
             "porcupinefish", "piranha"]),
    ("undead", ["skeleton", "raise-skeleton", "ghost", "floating-ghost", "shambling-zombie", "raise-zombie",
                "mummy-head", "female-vampire", "resting-vampire", "vampire-dracula", "spectre", "grim-reaper",
                "cowled", "skull-in-jar", "death-skull", "fanged-skull", "burning-skull", "daemon-skull",
                "horned-skull", "dread-skull", "goo-skull", "frankenstein-creature", "skull-sabertooth",
                "t-rex-skull", "animal-skull", "chewed-skull", "leaky-skull"]),
    ("humanoid", ["goblin-head", "goblin", "orc-head", "ogre", "troll", "brute", "bandit", "bad-gnome",
                  "barbarian", "executioner-hood", "hooded-assassin", "cultist", "witch-face", "warlock-hood",
                  "hooded-figure", "djinn", "cyclops", "jawless-cyclop", "giant", "minotaur", "centaur",
                  "gargoyle", "medusa-head", "wizard-face", "pirate-captain", "viking-head", "imp",
                  "imp-laugh", "devil-mask"]),
    ("construct", ["rock-golem", "ice-golem", "metal-golem-head", "robot-golem", "golem-head", "spider-bot",
                   "battle-mech", "totem-head", "scarecrow", "mimic-chest", "mecha-head", "snowman",
                   "cyborg-face"]),
    ("plant", ["spotted-mushroom", "carnivorous-plant", "venus-flytrap", "pumpkin-mask", "tree-face"]),
    ("aberration", ["beast-eye", "brain-tentacle", "tentacles-skull", "spiked-tentacle", "monster-grasp",
                    "all-seeing-eye", "six-eyes", "eyestalk", "purple-tentacle", "alien-skull", "alien-stare",
                    "cracked-alien-skull", "curled-tentacle"]),
]

PALETTES = {
    "beast": ["moss", "rust", "amber", "blood", "frost", "night"],
    "bird": ["storm", "night", "amber", "rust", "frost"],
    "reptile": ["moss", "venom", "amber", "ember", "deep"],
    "bug": ["venom", "moss", "rust", "abyss", "ember"],
    "sea": ["deep", "storm", "frost", "abyss", "spirit"],
    "undead": ["bone", "spirit", "abyss", "night", "blood"],
    "humanoid": ["rust", "ember", "moss", "blood", "amber", "storm"],
    "construct": ["bone", "rust", "frost", "storm", "ember"],
    "plant": ["moss", "venom", "rose", "abyss"],
    "aberration": ["abyss", "rose", "spirit", "venom", "blood"],
}

# The frames and backdrops the art script draws (names it knows).
FRAMES = ["plain", "double", "studs", "notched", "thorns", "corners"]
BACKDROPS = ["rays", "rings", "dust", "waves", "bricks", "scales", "web", "runes"]

# Bosses: the big ones, each drawn twice (a gold and a blood treatment).
BOSS_GLYPHS = [
    "dragon-head", "spiked-dragon-head", "wyvern", "hydra", "double-dragon", "sea-dragon", "dragon-spiral",
    "giant-squid", "minotaur", "cyclops", "dwarf-king", "vampire-dracula", "crowned-skull", "daemon-skull",
    "diablo-skull", "t-rex-skull", "griffin-symbol", "frankenstein-creature", "overlord-helm",
    "black-knight-helm", "medusa-head", "djinn", "ogre", "troll", "werewolf", "horned-skull", "dread-skull",
    "triple-skulls", "ice-golem", "rock-golem", "gargoyle", "grim-reaper", "witch-face", "dinosaur-rex",
    "tiger-head", "lion", "kraken-tentacle", "unicorn",
]
BOSS_PALETTES = ["blood", "ember", "abyss", "deep", "frost", "moss", "night", "amber", "rose", "storm"]
BOSS_TREATMENTS = ["gold", "blood"]

MONSTER_PICTURES = 314
BOSS_PICTURES = 76


def _creatures():
    return [(fam, g) for fam, glyphs in CREATURES for g in glyphs]


def monster_designs():
    """Picture number (1-based) -> design. Every creature appears once before any
    appears again; a creature's second picture faces the other way and changes
    palette, frame and backdrop, so it reads as another of its kind."""
    creatures = _creatures()
    out = {}
    for n in range(1, MONSTER_PICTURES + 1):
        i = (n - 1) % len(creatures)
        k = (n - 1) // len(creatures)
        fam, glyph = creatures[i]
        pals = PALETTES[fam]
        out[n] = {
            "family": fam,
            "glyph": glyph,
            "palette": pals[(i + 2 * k) % len(pals)],
            "frame": FRAMES[(i + 3 * k) % len(FRAMES)],
            "backdrop": BACKDROPS[(i * 3 + 5 * k) % len(BACKDROPS)],
            "flip": (i + k) % 2,
        }
    return out


def boss_designs():
    out = {}
    for n in range(1, BOSS_PICTURES + 1):
        i = (n - 1) % len(BOSS_GLYPHS)
        k = (n - 1) // len(BOSS_GLYPHS)
        out[n] = {
            "glyph": BOSS_GLYPHS[i],
            "treatment": BOSS_TREATMENTS[k % len(BOSS_TREATMENTS)],
            "palette": BOSS_PALETTES[(i + 3 * k) % len(BOSS_PALETTES)],
            "frame": ["thorns", "corners"][k % 2],
            "backdrop": ["rays", "runes", "rings"][(i + k) % 3],
            "flip": k % 2,
        }
    return out


# What makes two pictures the same to the eye.
DESIGN_KEYS = ("glyph", "palette", "frame", "backdrop", "flip", "treatment")


def design_key(hint):
    return tuple(hint.get(k) for k in DESIGN_KEYS)


# The creature a picture shows, in the word a card puts in its name, by glyph.
CREATURE_WORDS = {
    "alien-bug": "Bug", "alien-skull": "Alien Skull", "alien-stare": "Alien", "all-seeing-eye": "Watcher",
    "angler-fish": "Angler", "angular-spider": "Spider", "animal-skull": "Skull", "ant": "Ant",
    "armadillo": "Armadillo", "bad-gnome": "Gnome", "bandit": "Bandit", "barbarian": "Barbarian",
    "barn-owl": "Owl", "bat": "Bat", "battle-mech": "Mech", "bear-face": "Bear", "bear-head": "Bear",
    "beast-eye": "Eye", "bee": "Bee", "beetle-shell": "Beetle", "black-knight-helm": "Black Knight",
    "boar": "Boar", "brain-tentacle": "Brain", "brute": "Brute", "buffalo-head": "Buffalo", "bull": "Bull",
    "burning-skull": "Burning Skull", "carnivorous-plant": "Maneater", "cassowary-head": "Cassowary",
    "caterpillar": "Caterpillar", "centaur": "Centaur", "centipede": "Centipede", "charging-bull": "Bull",
    "chewed-skull": "Skull", "cobra": "Cobra", "cowled": "Monk", "crab": "Crab",
    "cracked-alien-skull": "Alien Skull", "croc-jaws": "Crocodile", "crow-dive": "Crow",
    "crowned-skull": "Skull King", "cultist": "Cultist", "curled-tentacle": "Tentacle", "cyborg-face": "Cyborg",
    "cyclops": "Cyclops", "daemon-skull": "Daemon", "death-skull": "Death's Head", "devil-mask": "Devil",
    "diablo-skull": "Devil Skull", "dinosaur-rex": "Tyrant Lizard", "direwolf": "Direwolf", "djinn": "Djinn",
    "double-dragon": "Twin Dragon", "dragon-head": "Dragon", "dragon-spiral": "Dragon", "dragonfly": "Dragonfly",
    "dread-skull": "Skull", "dwarf-king": "Dwarf King", "eagle-head": "Eagle", "eel": "Eel",
    "elephant-head": "Elephant", "evil-bat": "Bat", "executioner-hood": "Executioner", "eyestalk": "Eyestalk",
    "fanged-skull": "Fanged Skull", "female-vampire": "Vampire", "fish-monster": "Fishman",
    "floating-ghost": "Ghost", "fly": "Fly", "flying-beetle": "Beetle", "fox-head": "Fox",
    "frankenstein-creature": "Flesh Golem", "frog": "Frog", "frog-prince": "Frog", "gargoyle": "Gargoyle",
    "ghost": "Ghost", "giant": "Giant", "giant-squid": "Giant Squid", "goat": "Goat", "goblin": "Goblin",
    "goblin-head": "Goblin", "golem-head": "Golem", "goo-skull": "Ooze Skull", "gorilla": "Gorilla",
    "griffin-symbol": "Griffin", "grim-reaper": "Reaper", "hanging-spider": "Spider", "harpy": "Harpy",
    "hooded-assassin": "Assassin", "hooded-figure": "Hooded One", "horned-reptile": "Horned Lizard",
    "horned-skull": "Horned Skull", "hydra": "Hydra", "hyena-head": "Hyena", "ice-golem": "Ice Golem",
    "imp": "Imp", "imp-laugh": "Imp", "jawless-cyclop": "Cyclops", "jellyfish": "Jellyfish",
    "kenku-head": "Kenku", "kraken-tentacle": "Kraken", "leaky-skull": "Skull", "leeching-worm": "Leech",
    "lion": "Lion", "lizard-tongue": "Lizard", "lizardman": "Lizardman", "long-antennae-bug": "Bug",
    "long-legged-spider": "Spider", "lynx-head": "Lynx", "mammoth": "Mammoth", "mandrill-head": "Mandrill",
    "manta-ray": "Manta", "masked-spider": "Spider", "mecha-head": "Mech", "medusa-head": "Gorgon",
    "metal-golem-head": "Iron Golem", "mimic-chest": "Mimic", "minotaur": "Minotaur", "monster-grasp": "Grasper",
    "mummy-head": "Mummy", "octopus": "Octopus", "ogre": "Ogre", "orc-head": "Orc", "overlord-helm": "Overlord",
    "owl": "Owl", "piranha": "Piranha", "pirate-captain": "Pirate", "polar-bear": "Ice Bear",
    "porcupine": "Porcupine", "porcupinefish": "Pufferfish", "praying-mantis": "Mantis",
    "pterodactylus": "Pterosaur", "pumpkin-mask": "Pumpkin", "purple-tentacle": "Tentacle",
    "raise-skeleton": "Skeleton", "raise-zombie": "Zombie", "ram": "Ram", "rat": "Rat",
    "rattlesnake": "Rattlesnake", "raven": "Raven", "resting-vampire": "Vampire", "robot-golem": "Robot",
    "rock-golem": "Rock Golem", "saber-toothed-cat-head": "Sabertooth", "sad-crab": "Crab",
    "salamander": "Salamander", "sand-snake": "Sand Snake", "sauropod-head": "Sauropod",
    "scarab-beetle": "Scarab", "scarecrow": "Scarecrow", "scorpion": "Scorpion", "sea-creature": "Sea Beast",
    "sea-dragon": "Sea Dragon", "sea-serpent": "Sea Serpent", "shambling-zombie": "Zombie",
    "shark-jaws": "Shark", "six-eyes": "Watcher", "skeleton": "Skeleton", "skull-in-jar": "Jarred Skull",
    "skull-sabertooth": "Bone Cat", "slime": "Slime", "snail": "Snail", "snake": "Snake",
    "snake-spiral": "Serpent", "snake-tongue": "Snake", "snowman": "Snowman", "spectre": "Spectre",
    "spider-alt": "Spider", "spider-bot": "Spider Bot", "spider-face": "Spider",
    "spiked-dragon-head": "Dragon", "spiked-snail": "Snail", "spiked-tentacle": "Tentacle",
    "spotted-mushroom": "Mushroom", "squid": "Squid", "squid-head": "Squid", "stag-head": "Stag",
    "swamp-bat": "Bat", "t-rex-skull": "Bone Lizard", "tentacles-skull": "Tentacle Skull", "tick": "Tick",
    "tiger-head": "Tiger", "toad-teeth": "Toad", "totem-head": "Totem", "tree-face": "Treant",
    "triceratops-head": "Triceratops", "triple-skulls": "Skull Pile", "troll": "Troll", "unicorn": "Unicorn",
    "vampire-dracula": "Vampire", "velociraptor": "Raptor", "venus-flytrap": "Flytrap", "viking-head": "Viking",
    "vulture": "Vulture", "walrus-head": "Walrus", "warlock-hood": "Warlock", "werewolf": "Werewolf",
    "witch-face": "Witch", "wizard-face": "Wizard", "wolf-head": "Wolf", "wolf-howl": "Wolf",
    "worm-mouth": "Worm", "wyvern": "Wyvern",
}


def creature_word(design):
    """The word for the creature a picture's design shows."""
    return CREATURE_WORDS[design["glyph"]]
