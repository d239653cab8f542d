// Which icon glyph stands for what. Every name here must exist in the icon set;
// the renderer stops on a name it cannot find, so a typo never ships a blank card.

// Ordinary monsters, one themed list per zone. 14 per zone so that every
// picture of a zone (about 40) is a different glyph/variant pair.
export const MONSTER_ZONES = [
  // mossy caves
  ["rat", "bat", "spider-face", "slime", "snail", "frog", "beetle-shell", "wolf-head", "boar",
   "spotted-mushroom", "snake", "centipede", "earth-worm", "hanging-spider"],
  // goblin warrens
  ["goblin-head", "orc-head", "ogre", "troll", "brute", "bandit", "hyena-head", "imp",
   "kenku-head", "lizardman", "hooded-assassin", "bad-gnome", "barbarian", "executioner-hood"],
  // sunken grotto
  ["crab", "eel", "squid", "octopus", "jellyfish", "angler-fish", "fish-monster", "sea-creature",
   "shark-jaws", "giant-squid", "kraken-tentacle", "sea-serpent", "toad-teeth", "manta-ray"],
  // crypt
  ["skeleton", "ghost", "floating-ghost", "shambling-zombie", "mummy-head", "raise-skeleton",
   "female-vampire", "spectre", "cowled", "skull-in-jar", "death-skull", "grim-reaper",
   "fanged-skull", "resting-vampire"],
  // frozen depths
  ["ice-golem", "polar-bear", "direwolf", "wolf-howl", "mammoth", "walrus-head", "snowman",
   "saber-toothed-cat-head", "werewolf", "owl", "lynx-head", "raven", "vulture", "bear-face"],
  // scorched halls
  ["imp-laugh", "salamander", "djinn", "burning-skull", "harpy", "scorpion", "sand-snake",
   "scarab-beetle", "rattlesnake", "daemon-skull", "cobra", "velociraptor", "devil-mask",
   "horned-reptile"],
  // stone halls
  ["rock-golem", "metal-golem-head", "robot-golem", "gargoyle", "minotaur", "centaur", "cyclops",
   "giant", "spider-bot", "battle-mech", "totem-head", "scarecrow", "jawless-cyclop", "bull"],
  // the abyss
  ["alien-bug", "beast-eye", "brain-tentacle", "cultist", "witch-face", "warlock-hood",
   "tentacles-skull", "spiked-tentacle", "evil-bat", "hooded-figure", "monster-grasp",
   "all-seeing-eye", "mimic-chest", "six-eyes"],
];

// Bosses: the big ones. 38 glyphs crossed with eight zone accents gives 76 distinct pictures.
export const BOSSES = [
  "dragon-head", "spiked-dragon-head", "wyvern", "hydra", "double-dragon", "sea-dragon",
  "giant-squid", "minotaur", "cyclops", "dwarf-king", "vampire-dracula", "crowned-skull",
  "daemon-skull", "diablo-skull", "t-rex-skull", "griffin-symbol", "frankenstein-creature",
  "overlord-helm", "black-knight-helm", "warlord-helmet", "medusa-head", "djinn", "ogre", "troll",
  "werewolf", "horned-skull", "dread-skull", "triple-skulls", "ice-golem", "rock-golem", "gargoyle",
  "grim-reaper", "witch-face", "dinosaur-rex", "tiger-head", "lion", "kraken-tentacle",
  "spectre",
];

// Equipment by slot (equippos order), weakest look first; the tier picks along the list.
export const EQUIP_SLOTS = [
  ["wood-club", "plain-dagger", "stone-axe", "broadsword", "battle-axe", "flanged-mace", "katana",
   "warhammer", "two-handed-sword", "rune-sword", "winged-sword", "zeus-sword"],
  ["wooden-helmet", "light-helm", "dwarf-helmet", "viking-helmet", "crested-helmet",
   "spartan-helmet", "visored-helm", "horned-helm", "heavy-helm", "samurai-helmet",
   "warlord-helmet", "overlord-helm"],
  ["fur-shirt", "leather-vest", "leather-armor", "mail-shirt", "chain-mail", "scale-mail",
   "breastplate", "layered-armor", "chest-armor", "spiked-armor", "cape-armor", "heart-armor"],
  ["gloves", "winter-gloves", "boxing-glove", "gauntlet", "mailed-fist", "metal-hand",
   "steel-claws", "wolverine-claws", "flame-claws", "glowing-hands", "thor-fist", "hand-of-god"],
  ["leather-boot", "walking-boot", "fur-boot", "chelsea-boot", "boots", "cowboy-boot",
   "tabi-boot", "metal-boot", "steeltoe-boots", "running-shoe", "sonic-shoes", "boot-stomp"],
  ["ring", "engagement-ring", "diamond-ring", "big-diamond-ring", "skull-ring", "power-ring",
   "fire-ring", "frozen-ring", "swirl-ring", "globe-ring", "linked-rings", "cloud-ring"],
  ["primitive-necklace", "feather-necklace", "necklace", "pearl-necklace", "double-necklace",
   "heart-necklace", "gem-necklace", "emerald-necklace", "gem-pendant", "intricate-necklace",
   "tribal-pendant", "pendant-key"],
  ["rune-stone", "stone-tablet", "crystal-ball", "floating-crystal", "dragon-orb", "unstable-orb",
   "triorb", "smoking-orb", "extraction-orb", "frozen-orb", "concentration-orb", "crystal-eye"],
];

// Everything else an item can be: consumables, boxes, materials.
export const MISC_ITEMS = [
  "health-potion", "magic-potion", "round-potion", "standing-potion", "bubbling-flask",
  "fizzing-flask", "scroll-unfurled", "tied-scroll", "spell-book", "locked-chest",
  "open-treasure-chest", "present", "skeleton-key", "gold-bar", "crystal-growth", "anvil",
  "powder-bag", "heart-bottle", "knapsack", "crystal-bars",
];

// Talent and skill pictures when nothing better is known.
export const TALENT_GLYPHS = [
  "two-coins", "book-aura", "biceps", "heart-plus", "checked-shield", "bleeding-heart",
  "bullseye", "claw-slashes", "regeneration", "gem-pendant", "sprint", "dodging", "swords-power",
  "upgrade", "third-eye", "lightning-helix", "fire-ring", "star-formation", "magic-shield",
  "crowned-heart",
];
export const SKILL_GLYPHS = [
  "claw-slashes", "sword-slice", "fireball", "ice-bolt", "lightning-branches", "sword-spin",
  "poison-bottle", "heart-plus", "shield-bash", "dripping-blade", "fire-breath", "whirlwind",
];
export const BUFF_GLYPHS = [
  "sword-wound", "dripping-blade", "heart-plus", "checked-shield", "biceps", "sprint",
  "regeneration", "poison-bottle", "lightning-helix", "bleeding-heart",
];

// Card kinds (card_trigger values) -> glyph and palette name.
export const EVENTS = {
  0: ["skull-crossed-bones", "monster"],
  1: ["crowned-skull", "boss"],
  2: ["shop", "gold"],
  3: ["campfire", "rest"],
  4: ["perspective-dice-six-faces-random", "mystic"],
  5: ["open-treasure-chest", "gold"],
  6: ["rune-stone", "stone"],
  7: ["magic-portal", "stone"],
  8: ["heart-plus", "life"],
  9: ["sword-brandish", "attack"],
  10: ["checked-shield", "defense"],
  11: ["locked-chest", "bronze"],
  12: ["gold-stack", "gold"],
  13: ["crystal-growth", "gem"],
};

// Gem packs, small to large.
export const GEM_PACKS = ["emerald", "cut-diamond", "crystal-growth", "diamond-trophy",
  "open-treasure-chest", "jewel-crown"];

// Plain words -> glyph. Item names, content keywords and effect names are looked up here word by
// word; a keyword that is itself a glyph name is used as it is.
export const KEYWORDS = {
  // currencies and rewards
  gold: "two-coins", coin: "two-coins", coins: "two-coins", money: "two-coins", greed: "two-coins",
  gem: "cut-diamond", gems: "cut-diamond", diamond: "cut-diamond", crystal: "crystal-growth",
  exp: "upgrade", experience: "upgrade", xp: "upgrade", point: "star-formation",
  points: "star-formation", star: "star-formation",
  // weapons
  sword: "broadsword", blade: "broadsword", dagger: "plain-dagger", knife: "plain-dagger",
  axe: "battle-axe", mace: "flanged-mace", club: "wood-club", hammer: "warhammer",
  katana: "katana", spear: "stone-spear", staff: "wizard-staff", wand: "crystal-wand",
  bow: "bow-arrow", scythe: "scythe", halberd: "halberd", weapon: "broadsword",
  // armour
  helmet: "visored-helm", helm: "visored-helm", head: "visored-helm", hat: "pointy-hat",
  crown: "crown", hood: "hood", armor: "breastplate", armour: "breastplate", mail: "chain-mail",
  body: "breastplate", vest: "leather-vest", robe: "robe", cloak: "cloak", plate: "breastplate",
  glove: "gloves", gloves: "gloves", gauntlet: "gauntlet", gauntlets: "gauntlet", hand: "gauntlet",
  fist: "mailed-fist", claw: "steel-claws", claws: "steel-claws", boot: "boots", boots: "boots",
  shoe: "running-shoe", shoes: "boots", greaves: "metal-boot", ring: "ring", band: "ring",
  necklace: "necklace", amulet: "gem-pendant", pendant: "gem-pendant", talisman: "tribal-pendant",
  rune: "rune-stone", runes: "rune-stone", orb: "crystal-ball", shield: "checked-shield",
  // consumables and materials
  potion: "health-potion", elixir: "magic-potion", flask: "bubbling-flask", scroll: "scroll-unfurled",
  book: "spell-book", tome: "spell-book", box: "locked-chest", chest: "locked-chest",
  treasure: "open-treasure-chest", gift: "present", key: "skeleton-key", ore: "gold-nuggets",
  ingot: "gold-bar", bar: "gold-bar", dust: "powder-bag", essence: "fizzing-flask",
  stone: "rune-stone", shard: "crystal-growth", material: "crystal-bars", feather: "feather-necklace",
  // talents, skills, buff effects
  wisdom: "book-aura", might: "biceps", strength: "biceps", power: "biceps",
  vitality: "heart-plus", life: "heart-plus", health: "heart-plus", heal: "healing",
  healing: "healing", cure: "healing", iron: "checked-shield", skin: "checked-shield",
  defense: "checked-shield", defence: "checked-shield", guard: "checked-shield",
  vampirism: "bleeding-heart", vampire: "bleeding-heart", suckblood: "bleeding-heart",
  lifesteal: "bleeding-heart", blood: "bleeding-heart", precision: "bullseye", critical: "bullseye",
  crit: "bullseye", hit: "bullseye", accuracy: "bullseye", ferocity: "claw-slashes",
  fury: "claw-slashes", regeneration: "regeneration", recover: "regeneration",
  regen: "regeneration", sense: "third-eye", swiftness: "sprint", speed: "sprint",
  haste: "sprint", evasion: "dodging", dodge: "dodging", battle: "swords-power",
  trance: "swords-power", attack: "sword-brandish", damage: "sword-wound", strike: "sword-slice",
  slash: "sword-slice", bite: "claw-slashes", poison: "poison-bottle", timedamage: "poison-bottle",
  bleed: "dripping-blade", fire: "fireball", flame: "fireball", burn: "fireball", ice: "ice-bolt",
  frost: "ice-bolt", lightning: "lightning-branches", thunder: "lightning-branches",
  storm: "lightning-branches", whirl: "sword-spin", spin: "sword-spin", luck: "clover",
  // board and screens
  monster: "skull-crossed-bones", boss: "crowned-skull", shop: "shop", rest: "campfire",
  camp: "campfire", event: "perspective-dice-six-faces-random", dice: "perspective-dice-six-faces-random",
  castle: "castle", talent: "upgrade", item: "knapsack", bag: "knapsack", recharge: "cut-diamond",
  hero: "visored-helm", player: "visored-helm",
};

// Effect names of buffs and game buffs -> glyph.
export const EFFECTS = {
  AddLife: "heart-plus", AddAttack: "biceps", AddDefense: "checked-shield", AddHit: "bullseye",
  AddDodge: "dodging", AddCritical: "bullseye", AddCritical_dmg: "claw-slashes", AddSpeed: "sprint",
  AddRecover: "regeneration", AddGold: "two-coins", AddExp: "book-aura", Suckblood: "bleeding-heart",
  AddGem: "gem-pendant", Damage: "sword-wound", TimeDamage: "poison-bottle",
};

// Extras for the screens: bottom-bar tabs (btn_ComPanel member names), hero, app icon.
export const TABS = {
  Panel_Castle: "castle", Panel_Talent: "upgrade", Panel_Battle: "crossed-swords",
  Panel_Item: "knapsack", Panel_Recharge: "cut-diamond",
};
