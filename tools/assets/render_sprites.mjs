#!/usr/bin/env node
// Makes the sprite sheet: every picture the game loads by path, as data the page
// paints on its canvas (apps/web/site/sprite_painter.js). A picture is a glyph of
// the icon set on a rounded, gradient background with a frame coloured by quality,
// tier or creature, a backdrop pattern and a few marks; the sheet holds each glyph
// path once (rounded to whole units) and a short record per picture.
// Usage: node tools/assets/render_sprites.mjs <out> [--hints FILE] [--tables DIR]
//        node tools/assets/render_sprites.mjs --manifest FILE [--check]
// Writes <out>/sprites.json (the sheet). --manifest writes (or with --check
// compares) only the list of paths, as the JSON array the game reads to know which
// pictures exist; both stop when two pictures of a card set would look the same.

import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { createRequire } from "node:module";
import * as G from "./glyphs.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
const require = createRequire(path.join(root, "package.json"));
const SIZE = 256;

// ------------------------------------------------------------------ palettes

// Quality colours follow the game's item colour table (white, green, light blue, purple,
// orange, red), toned for frames on dark stone: white reads as silver.
export const QUALITY = [
  { name: "common", frame: "#C3CAD4", top: "#383D46", bottom: "#181A1F", glow: "#E4E9F0" },
  { name: "uncommon", frame: "#4FD46C", top: "#1F4529", bottom: "#0C1C11", glow: "#7DF59A" },
  { name: "rare", frame: "#35BCFF", top: "#17405A", bottom: "#0A1A27", glow: "#74D6FF" },
  { name: "epic", frame: "#C94DF5", top: "#3E1B58", bottom: "#170A22", glow: "#E08CFF" },
  { name: "legendary", frame: "#FFA82E", top: "#573310", bottom: "#221305", glow: "#FFC66B" },
  { name: "mythic", frame: "#FF4B3E", top: "#5A1613", bottom: "#240807", glow: "#FF8A6B" },
];

// Dungeon zones for monster pictures, shallow to deep.
export const ZONES = [
  { name: "mossy caves", frame: "#78B85E", top: "#2A4426", bottom: "#0F190E", glow: "#A6EB80", ink: "#EEF8E2" },
  { name: "goblin warrens", frame: "#D09A3E", top: "#47341A", bottom: "#1B130A", glow: "#F5C463", ink: "#FDF0D6" },
  { name: "sunken grotto", frame: "#3FBDAE", top: "#16413F", bottom: "#081A1B", glow: "#72F2E2", ink: "#E0FAF6" },
  { name: "crypt", frame: "#A497C4", top: "#2F2A40", bottom: "#12101A", glow: "#CDBFFF", ink: "#F1EDFA" },
  { name: "frozen depths", frame: "#80CDF5", top: "#1D3A52", bottom: "#0B1621", glow: "#BCE9FF", ink: "#EEF9FF" },
  { name: "scorched halls", frame: "#E8703C", top: "#4C1C10", bottom: "#1E0A05", glow: "#FFA052", ink: "#FFEEE2" },
  { name: "stone halls", frame: "#C0A77D", top: "#3D352D", bottom: "#181411", glow: "#ECD6AB", ink: "#F8F0E2" },
  { name: "abyss", frame: "#CA55D2", top: "#3C1847", bottom: "#16091C", glow: "#F37EFA", ink: "#FCE9FE" },
];

// Named palettes for event cards, currencies and the rest.
export const NAMED = {
  monster: { frame: "#C2704F", top: "#46231A", bottom: "#1A0C08", glow: "#F0946C", ink: "#FBE9E0" },
  boss: { frame: "#FFC94F", top: "#5A1418", bottom: "#1E0608", glow: "#FF5A48", ink: "#FFF3CC" },
  gold: { frame: "#E8B64C", top: "#5A3F12", bottom: "#221705", glow: "#FFD86E", ink: "#FFF1B8", inkLow: "#E8B64C" },
  gem: { frame: "#4DB3F0", top: "#173F63", bottom: "#08172A", glow: "#8FDCFF", ink: "#EAF8FF", inkLow: "#6CC8FF" },
  rest: { frame: "#63C46F", top: "#23402A", bottom: "#0C170F", glow: "#FFB35A", ink: "#FFF4DC" },
  mystic: { frame: "#A877F0", top: "#34225A", bottom: "#120B22", glow: "#C9A3FF", ink: "#F4ECFF" },
  stone: { frame: "#8C8478", top: "#34302C", bottom: "#161412", glow: "#BEB3A2", ink: "#EEE8DD" },
  life: { frame: "#E8524A", top: "#4E1A1D", bottom: "#1C080A", glow: "#FF7A72", ink: "#FFE8E6" },
  attack: { frame: "#F09A3A", top: "#4E2C12", bottom: "#1D1006", glow: "#FFC070", ink: "#FFF0DE" },
  defense: { frame: "#5B9DF0", top: "#1C3357", bottom: "#0A1324", glow: "#8DBDFF", ink: "#E8F1FF" },
  bronze: { frame: "#C08A5A", top: "#45301F", bottom: "#1A110A", glow: "#E8B483", ink: "#FBEBDC" },
  talent: { frame: "#A877F0", top: "#33224F", bottom: "#130C22", glow: "#C8A2FF", ink: "#F3EAFF", inkLow: "#CDB0FF" },
  skill: { frame: "#E8B64C", top: "#1B3254", bottom: "#0A1427", glow: "#7FC4FF", ink: "#FFF7DF", inkLow: "#FFD77E" },
  buffGood: { frame: "#63C46F", top: "#1D3B27", bottom: "#0A170E", glow: "#8CF09A", ink: "#EEFFF0" },
  buffBad: { frame: "#D8473C", top: "#46171A", bottom: "#1A0709", glow: "#FF7868", ink: "#FFEAE6" },
  hero: { frame: "#E8B64C", top: "#3A2F4A", bottom: "#17131E", glow: "#FFD27A", ink: "#FFF6DF", inkLow: "#F2CE7A" },
  neutral: { frame: "#8E7B5C", top: "#2E2836", bottom: "#15121A", glow: "#C7B28E", ink: "#F2E8D5" },
};


// Monster pictures: palettes by name (the content's picture list names them).
export const CREATURE_PALETTES = {
  moss: { frame: "#7DBA5A", top: "#2A4426", bottom: "#0F190E", glow: "#A6EB80", ink: "#EEF8E2" },
  venom: { frame: "#B5D13A", top: "#38421A", bottom: "#141808", glow: "#D8F25A", ink: "#F6FBDF" },
  rust: { frame: "#C9783F", top: "#47291A", bottom: "#1B0F09", glow: "#F0A060", ink: "#FCEBDD" },
  amber: { frame: "#D9A441", top: "#4A3719", bottom: "#1C140A", glow: "#F5C463", ink: "#FDF0D6" },
  blood: { frame: "#D8473C", top: "#4E1A1D", bottom: "#1C080A", glow: "#FF6A5A", ink: "#FFE6E2" },
  frost: { frame: "#86CFF5", top: "#1D3A52", bottom: "#0B1621", glow: "#BCE9FF", ink: "#EEF9FF" },
  night: { frame: "#8E9BC8", top: "#1F2336", bottom: "#0A0B14", glow: "#A9B8FF", ink: "#E8ECFF" },
  storm: { frame: "#5B8DF0", top: "#1A2E57", bottom: "#0A1226", glow: "#86B4FF", ink: "#E6F0FF" },
  deep: { frame: "#3FBDAE", top: "#16413F", bottom: "#081A1B", glow: "#72F2E2", ink: "#E0FAF6" },
  abyss: { frame: "#C05AD8", top: "#3C1847", bottom: "#16091C", glow: "#F07EFA", ink: "#FCE9FE" },
  spirit: { frame: "#5FE0C0", top: "#173A38", bottom: "#081716", glow: "#9BFFE6", ink: "#E8FFF8" },
  bone: { frame: "#C9BDA4", top: "#3A352E", bottom: "#161411", glow: "#EDE1C6", ink: "#FBF6EA" },
  ember: { frame: "#F07A3A", top: "#4C1C10", bottom: "#1E0A05", glow: "#FFA052", ink: "#FFEEE2" },
  rose: { frame: "#E0609A", top: "#4A1A33", bottom: "#1C0913", glow: "#FF8AC0", ink: "#FFE8F2" },
};
export const FRAMES = { plain: 10, double: 8, studs: 10, notched: 10, thorns: 9, corners: 9 };
export const BACKDROPS = ["rays", "rings", "dust", "waves", "bricks", "scales", "web", "runes"];

// Event cards are medallions of light parchment with a dark glyph: never mistaken
// for a creature's dark square.
const PARCHMENT = { top: "#F4E7C6", bottom: "#C9AE7E", glow: "#FFFFFF", ink: "#3A2414", inkLow: "#1E1008" };

// ------------------------------------------------------------------ icon set

function loadIcons() {
  let file;
  try {
    file = require.resolve("@iconify-json/game-icons/icons.json");
  } catch {
    console.error("render_sprites: the icon package is missing; run npm ci at the repository root");
    process.exit(1);
  }
  return JSON.parse(fs.readFileSync(file, "utf8"));
}

// Loaded on first use, so --help works before npm ci.
let iconSet = null;
const icons = () => (iconSet ??= loadIcons());

function iconOf(name) {
  const ICONS = icons();
  let icon = ICONS.icons[name];
  if (!icon && ICONS.aliases && ICONS.aliases[name]) icon = ICONS.icons[ICONS.aliases[name].parent];
  if (!icon) throw new Error(`no glyph named "${name}" in the icon set`);
  return icon;
}

export function hasGlyph(name) {
  const ICONS = icons();
  return Boolean(ICONS.icons[name] || (ICONS.aliases && ICONS.aliases[name]));
}

// The sheet's glyph list: each glyph once, its path in whole units of a 256 box
// with relative commands. A picture is painted 256 pixels wide and its glyph
// smaller, so a unit is under a pixel of it; the 512 box of the icon set cost
// 11 KiB more of the first visit for detail no one sees.
const GLYPH_BOX = 256;
const glyphIds = new Map();
const glyphPaths = [];
function glyphId(name) {
  if (glyphIds.has(name)) return glyphIds.get(name);
  const icon = iconOf(name);
  const w = icon.width || icons().width || 512, h = icon.height || icons().height || 512;
  const d = [...icon.body.matchAll(/\sd="([^"]+)"/g)].map((m) => m[1]).join("");
  if (!d) throw new Error(`glyph "${name}" has no path`);
  const p = require("svgpath")(d).scale(GLYPH_BOX / Math.max(w, h));
  glyphPaths.push(p.rel().round(0).toString());
  glyphIds.set(name, glyphPaths.length - 1);
  return glyphPaths.length - 1;
}

// ------------------------------------------------------------------ helpers

function hash(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

const pick = (list, i) => list[((i % list.length) + list.length) % list.length];
const num = (v) => Math.round(v * 10) / 10;
const col = (c) => c.replace("#", "").toUpperCase();

function mix(a, b, t) {
  const pa = [1, 3, 5].map((i) => parseInt(a.slice(i, i + 2), 16));
  const pb = [1, 3, 5].map((i) => parseInt(b.slice(i, i + 2), 16));
  return "#" + pa.map((v, i) => Math.round(v + (pb[i] - v) * t).toString(16).padStart(2, "0")).join("").toUpperCase();
}

// The marks a picture can carry; sprite_painter.js draws them.
const sparkle = (x, y, r, fill, opacity = 1) => ["s", x, y, r, col(fill), opacity];
const rays = (color, count, opacity) => ["rays", col(color), opacity, count];
const diamondPips = (n, color, y = 224) => (n > 0 ? [["p", n, col(color), y]] : []);
const badge = (glyph, cx, cy, r, disc, ink, ring) => ["b", glyphId(glyph), cx, cy, r, col(disc), col(ink), col(ring)];

// ------------------------------------------------------------------ composition

// One picture record. Options: pal (frame/top/bottom/glow/ink/inkLow), glyph, shape ("card" or
// "round"), frameWidth, radius, frame (a frame style of FRAMES), glowAt [x, y], glowStrength,
// glyphSize, glyphY, flip, floor (a shadow under the glyph), under (a backdrop), extras (marks over
// the glyph), over (marks over the frame), outline ([colour, opacity] around the glyph).
export function compose(o) {
  const pal = o.pal;
  const inkTop = pal.ink || "#F2E8D5";
  const inkLow = pal.inkLow || mix(inkTop, pal.glow, 0.45);
  const r = {
    w: o.frameWidth ?? 10,
    c: [pal.frame, mix(pal.frame, "#FFFFFF", 0.45), mix(pal.frame, "#000000", 0.45), pal.top, pal.bottom, pal.glow, inkTop, inkLow].map(col),
    g: glyphId(o.glyph),
  };
  if (o.shape === "round") r.s = "o";
  if (o.radius !== undefined && o.radius !== 40) r.r = o.radius;
  if (o.frame && o.frame !== "plain") r.fr = o.frame;
  const [gx, gy] = o.glowAt || [0.5, 0.42];
  r.gw = [gx, gy, o.glowStrength ?? 0.5];
  if ((o.glyphSize ?? 176) !== 176) r.z = num(o.glyphSize);
  if ((o.glyphY ?? 126) !== 126) r.y = num(o.glyphY);
  if (o.flip) r.f = 1;
  if (o.floor) r.fl = 1;
  if (o.under) r.b = o.under;
  if (o.extras && o.extras.length) r.x = o.extras;
  if (o.over && o.over.length) r.o = o.over;
  if (o.outline) r.ol = [col(o.outline[0]), o.outline[1]];
  return r;
}

// ------------------------------------------------------------------ sprite kinds

function qualityPal(q, ink) {
  const p = QUALITY[Math.max(0, Math.min(5, q | 0))];
  return { ...p, ink: ink || mix("#FFFFFF", p.glow, 0.12), inkLow: mix("#FFFFFF", p.glow, 0.55) };
}

// Sparkles and rays grow with quality so a red piece looks rarer than a green one at a glance.
function qualityDressing(q, pal) {
  const under = q >= 4 ? rays(pal.glow, 12, q >= 5 ? 0.16 : 0.1) : undefined;
  const extras = [];
  if (q >= 3) extras.push(sparkle(54, 58, 13, "#FFFFFF", 0.85));
  if (q >= 4) extras.push(sparkle(204, 70, 9, "#FFFFFF", 0.75));
  if (q >= 5) extras.push(sparkle(196, 196, 11, "#FFFFFF", 0.8));
  return { under, extras };
}

// Where the light falls in a creature picture, by variant.
const CREATURE_LIGHT = [[0.5, 0.4], [0.5, 0.72], [0.28, 0.3], [0.72, 0.3], [0.5, 0.55]];

export function monsterSprite(n, hint = {}) {
  // Without a design from the content, fall back on the zone lists.
  const zi = Math.min(7, Math.floor(((n - 1) * 8) / 314));
  const glyph = hint.glyph && hasGlyph(hint.glyph) ? hint.glyph : pick(G.MONSTER_ZONES[zi], n - 1);
  const base = CREATURE_PALETTES[hint.palette] || ZONES[zi];
  const frame = FRAMES[hint.frame] !== undefined ? hint.frame : "plain";
  const backdrop = BACKDROPS.includes(hint.backdrop) ? hint.backdrop : pick(BACKDROPS, n);
  // Light and pattern follow the design alone, so two equal designs give equal records (and fail the check).
  const h = hash(JSON.stringify([glyph, hint.palette, frame, backdrop, hint.flip]));
  const pal = { ...base, inkLow: mix(base.ink, base.glow, 0.55) };
  const glowAt = pick(CREATURE_LIGHT, h);
  const under = [backdrop, col(mix(base.glow, base.frame, 0.5)), backdrop === "rays" ? 0.1 : 0.16, backdrop === "rays" ? 10 + (h % 4) * 2 : (h % 97) + 1];
  return compose({ pal, glyph, glowAt, frameWidth: FRAMES[frame], frame, flip: hint.flip === 1, floor: true,
    glyphSize: 182, glyphY: 124, under, glowStrength: 0.55 });
}

export function bossSprite(n, hint = {}) {
  const glyph = hint.glyph && hasGlyph(hint.glyph) ? hint.glyph : pick(G.BOSSES, n - 1);
  const zone = CREATURE_PALETTES[hint.palette] || ZONES[(n - 1) % 8];
  // Two treatments: gold-framed and blood-framed, each tinted by its palette.
  const second = hint.treatment ? hint.treatment === "blood" : Math.floor((n - 1) / G.BOSSES.length) % 2 === 1;
  const pal = {
    ...NAMED.boss,
    frame: second ? "#FF5E45" : NAMED.boss.frame,
    glow: mix(zone.glow, "#FF3A30", 0.3),
    top: mix(zone.top, NAMED.boss.top, 0.25),
    bottom: mix(zone.bottom, "#000000", 0.2),
    ink: second ? "#FFEBDD" : NAMED.boss.ink,
    inkLow: second ? "#F08A5A" : "#F2B84B",
  };
  const kind = ["rays", "runes", "rings"].includes(hint.backdrop) ? hint.backdrop : "rays";
  const under = [kind, col(mix("#FF5A40", zone.glow, 0.4)), kind === "rays" ? 0.13 : 0.2, 14];
  // No crown of its own: the boss card wears the one badge, at its corner.
  const extras = [sparkle(40, 216, 9, pal.frame, 0.9), sparkle(216, 216, 9, pal.frame, 0.9)];
  return compose({ pal, glyph, frameWidth: 14, frame: hint.frame || "thorns", flip: hint.flip === 1, floor: true,
    glyphSize: 176, glyphY: 136, under, extras, glowStrength: 0.6 });
}

export function equipSprite(hint) {
  const slot = Math.max(0, Math.min(7, hint.slot | 0));
  const tier = Math.max(1, hint.tier | 0 || 1);
  const list = G.EQUIP_SLOTS[slot];
  const glyph = keywordGlyph(hint, { preferSlot: slot }) || list[Math.min(list.length - 1, Math.round(((tier - 1) * (list.length - 1)) / Math.max(1, (hint.maxTier ?? 12) - 1)))];
  if (!Number.isInteger(hint.quality)) {
    return compose({ pal: NAMED.neutral, glyph, frameWidth: 8, extras: diamondPips(Math.min(6, Math.ceil(tier / 2)), NAMED.neutral.frame) });
  }
  const q = hint.quality;
  const pal = qualityPal(q);
  const { under, extras } = qualityDressing(q, pal);
  return compose({ pal, glyph, frameWidth: 8 + q, under, extras: [...extras, ...diamondPips(q + 1, pal.frame)], glyphY: 120, glyphSize: 168 });
}

export function itemSprite(hint, key) {
  const glyph = keywordGlyph(hint) || pick(G.MISC_ITEMS, hash(key));
  const q = Number.isInteger(hint.quality) ? hint.quality : null;
  if (hint.kind === "material") {
    const pal = q === null ? NAMED.talent : { ...qualityPal(q), glow: mix(QUALITY[q].glow, "#A877F0", 0.4) };
    const extras = [sparkle(200, 58, 12, "#E6D6FF", 0.9), ...(q === null ? [] : diamondPips(q + 1, pal.frame))];
    return compose({ pal, glyph, frameWidth: 9, extras, glyphY: q === null ? 128 : 120, glyphSize: 168 });
  }
  if (q === null) return compose({ pal: NAMED.neutral, glyph, frameWidth: 8 });
  const pal = qualityPal(q);
  const { under, extras } = qualityDressing(q, pal);
  return compose({ pal, glyph, frameWidth: 8 + Math.min(q, 3), under, extras: [...extras, ...diamondPips(q + 1, pal.frame)], glyphY: 120, glyphSize: 168 });
}

export function currencySprite(which) {
  if (which === "gem") {
    const extras = [sparkle(62, 62, 14, "#FFFFFF", 0.95), sparkle(198, 186, 10, "#CFF1FF", 0.9)];
    return compose({ pal: NAMED.gem, glyph: "cut-diamond", frameWidth: 10, extras, glowStrength: 0.65 });
  }
  const extras = [sparkle(196, 62, 13, "#FFF6D0", 0.95)];
  return compose({ pal: NAMED.gold, glyph: "two-coins", frameWidth: 10, extras, glowStrength: 0.6 });
}

export function talentSprite(hint, id) {
  const glyph = keywordGlyph(hint) || pick(G.TALENT_GLYPHS, id - 4001);
  const q = Number.isInteger(hint.quality) ? hint.quality : null;
  const pal = { ...NAMED.talent };
  if (q !== null) { pal.frame = QUALITY[q].frame; pal.glow = mix(NAMED.talent.glow, QUALITY[q].glow, 0.5); }
  const extras = [sparkle(46, 50, 11, "#EEDDFF", 0.85), ...(q !== null ? diamondPips(q + 1, pal.frame) : [])];
  return compose({ pal, glyph, frameWidth: 10, extras, glowStrength: 0.6, glyphY: q !== null ? 120 : 128, glyphSize: 168 });
}

export function skillSprite(hint, id) {
  const glyph = keywordGlyph(hint) || pick(G.SKILL_GLYPHS, hash(String(id)));
  const pal = { ...NAMED.skill };
  if (Number.isInteger(hint.quality)) pal.frame = QUALITY[hint.quality].frame;
  return compose({ pal, glyph, frameWidth: 10, radius: 56, under: rays("#7FC4FF", 10, 0.08), glowStrength: 0.55 });
}

export function buffSprite(hint, id) {
  const glyph = keywordGlyph(hint) || pick(G.BUFF_GLYPHS, hash(String(id)));
  const harmful = hint.harmful ?? /damage|poison|bleed|burn/i.test(`${hint.effect ?? ""} ${hint.keyword ?? ""} ${hint.name ?? ""}`);
  return compose({ pal: harmful ? NAMED.buffBad : NAMED.buffGood, glyph, shape: "round", frameWidth: 10, glyphSize: 164 });
}

export function eventSprite(kind) {
  const [glyph, palName] = G.EVENTS[kind] || G.EVENTS[4];
  const accent = NAMED[palName];
  // A light medallion ringed in the event's colour; the glyph is dark ink.
  const pal = { ...PARCHMENT, frame: accent.frame, glow: "#FFFDF4" };
  const extras = [];
  if (kind === 5 || kind === 12 || kind === 2) extras.push(sparkle(196, 66, 13, "#FFFFFF", 0.95), sparkle(62, 78, 8, "#FFFFFF", 0.85));
  if (kind === 13) extras.push(sparkle(66, 66, 13, "#FFFFFF", 0.95));
  const over = kind === 1 ? [badge("crown", 50, 50, 27, "#2A0A0C", "#FFD36A", "#FFC94F")] : [];
  return compose({ pal, glyph, shape: "round", frameWidth: 14, frame: "double", under: rays(accent.frame, 16, 0.22),
    extras, over, glowAt: [0.5, 0.4], glowStrength: 0.7, glyphSize: 150, glyphY: kind === 1 ? 134 : 128,
    outline: ["#FFF8E6", 0.85] });
}

export function gemPackSprite(i) {
  const glyph = G.GEM_PACKS[i];
  const frames = [2, 2, 3, 3, 4, 5];
  const pal = { ...NAMED.gem, frame: QUALITY[frames[i]].frame, glow: mix(NAMED.gem.glow, QUALITY[frames[i]].glow, i / 8) };
  const spots = [[60, 60, 14], [200, 70, 10], [190, 196, 12], [70, 190, 9], [128, 34, 9], [30, 128, 8]];
  const extras = [];
  for (let s = 0; s <= i && s < spots.length; s++) extras.push(sparkle(spots[s][0], spots[s][1], spots[s][2], "#FFFFFF", 0.9));
  const under = i >= 2 ? rays(pal.glow, 12, num(0.06 + i * 0.025)) : undefined;
  return compose({ pal, glyph, frameWidth: 9 + i, under, extras, glowStrength: num(0.5 + i * 0.06), glyphSize: 160 + i * 6 });
}

export function heroSprite() {
  return compose({ pal: NAMED.hero, glyph: "visored-helm", frameWidth: 12, floor: true, glyphSize: 176,
    under: rays("#FFD27A", 12, 0.07), extras: [sparkle(206, 52, 11, "#FFF0C0", 0.9)], glowStrength: 0.55 });
}

export function tabSprite(panel) {
  const pal = { ...NAMED.neutral, frame: "#E8B64C", glow: "#E8B64C" };
  return compose({ pal, glyph: G.TABS[panel], frameWidth: 8, glyphSize: 184, glowStrength: 0.35 });
}

export function talentPointSprite() {
  return compose({ pal: NAMED.talent, glyph: "star-formation", shape: "round", frameWidth: 9, glyphSize: 160,
    extras: [sparkle(196, 60, 11, "#FFFFFF", 0.9)] });
}

export function appIconSprite() {
  return compose({ pal: { ...NAMED.boss, frame: "#E8B64C", top: "#3A2F4A", bottom: "#0D0A12", glow: "#E8B64C" },
    glyph: "crossed-swords", frameWidth: 14, radius: 56, under: rays("#E8B64C", 16, 0.1), glyphSize: 184,
    glowStrength: 0.45 });
}


// ------------------------------------------------------------------ keywords

// The glyph a hint asks for: an exact glyph name, a known word, or a word of the name.
function keywordGlyph(hint, { preferSlot } = {}) {
  const words = [];
  if (hint.glyph) words.push(String(hint.glyph));
  if (hint.keyword) words.push(String(hint.keyword));
  if (hint.effect && G.EFFECTS[hint.effect]) return G.EFFECTS[hint.effect];
  for (const w of words) {
    if (hasGlyph(w)) return w;
    if (G.EFFECTS[w]) return G.EFFECTS[w];
  }
  const text = [...words, hint.name ? String(hint.name) : ""].join(" ").toLowerCase();
  const tokens = text.split(/[^a-z_]+/).filter(Boolean);
  for (const t of tokens) {
    const g = G.KEYWORDS[t] || G.KEYWORDS[t.replace(/s$/, "")];
    if (g) {
      // An item whose name says "sword" in slot RING still looks like its slot.
      if (preferSlot !== undefined && !G.EQUIP_SLOTS[preferSlot].includes(g) && slotOfGlyph(g) !== -1 && slotOfGlyph(g) !== preferSlot) continue;
      return g;
    }
  }
  return null;
}

function slotOfGlyph(g) {
  for (let s = 0; s < G.EQUIP_SLOTS.length; s++) if (G.EQUIP_SLOTS[s].includes(g)) return s;
  const bySlot = { broadsword: 0, "plain-dagger": 0, "battle-axe": 0, "visored-helm": 1, breastplate: 2, "chain-mail": 2, gauntlet: 3, gloves: 3, boots: 4, ring: 5, necklace: 6, "gem-pendant": 6, "rune-stone": 7 };
  return bySlot[g] ?? -1;
}

// ------------------------------------------------------------------ what to render

function readCsvTable(dir, name) {
  if (!dir || !fs.existsSync(dir)) return null;
  const file = fs.readdirSync(dir).find((f) => f === name || f.startsWith(name + "."));
  if (!file) return null;
  const text = fs.readFileSync(path.join(dir, file), "utf8").replace(/^\uFEFF/, "");
  const rows = [];
  for (const line of text.split(/\r?\n/)) {
    if (!line.trim()) continue;
    const cells = [];
    let cur = "", quoted = false;
    for (let i = 0; i < line.length; i++) {
      const c = line[i];
      if (quoted) {
        if (c === '"' && line[i + 1] === '"') { cur += '"'; i++; }
        else if (c === '"') quoted = false;
        else cur += c;
      } else if (c === '"') quoted = true;
      else if (c === ",") { cells.push(cur); cur = ""; }
      else cur += c;
    }
    cells.push(cur);
    rows.push(cells);
  }
  if (rows.length < 1) return null;
  const head = rows[0].map((h) => h.trim());
  return rows.slice(1).map((r) => Object.fromEntries(head.map((h, i) => [h, (r[i] ?? "").trim()])));
}

const int = (v) => (v === undefined || v === "" || isNaN(Number(v)) ? undefined : Math.trunc(Number(v)));

// Hints from the content tables, for when the content's own sprite list is not there.
function hintsFromTables(dir) {
  const hints = {};
  const items = readCsvTable(dir, "item_type");
  if (items) {
    const byIcon = new Map();
    for (const r of items) {
      const icon = int(r.icon), id = int(r.id);
      if (icon === undefined || id === undefined) continue;
      if (!byIcon.has(icon)) byIcon.set(icon, []);
      byIcon.get(icon).push(r);
    }
    for (const [icon, rows] of byIcon) {
      const r = rows[0];
      const id = int(r.id);
      const qualities = new Set(rows.map((x) => int(x.quality)));
      const quality = qualities.size === 1 ? int(r.quality) : undefined;
      const type = int(r.type);
      let kind = type === 1 ? "equip" : type === 2 ? "material" : "item";
      if (id === 1) kind = "gold";
      if (id === 2) kind = "gem";
      hints[`UI/Item/${icon}`] = { kind, quality, slot: int(r.pos), tier: int(r.level), name: r.name };
    }
  }
  const talents = readCsvTable(dir, "talent_type");
  if (talents) {
    for (const r of talents) {
      const id = int(r.id);
      if (id === undefined) continue;
      hints[`UI/Item/${id}`] = { kind: "talent", quality: int(r.quality), name: r.name };
    }
  }
  const skills = readCsvTable(dir, "skill_type");
  if (skills) {
    for (const r of skills) {
      const id = int(r.id);
      if (id !== undefined) hints[`UI/Skill/${id}`] = { kind: "skill", name: r.name };
    }
  }
  const buffs = readCsvTable(dir, "buff_type");
  if (buffs) {
    for (const r of buffs) {
      const id = int(r.id);
      if (id !== undefined && int(r.isshow) === 1) hints[`UI/Buff/${id}`] = { kind: "buff", name: r.name, effect: r.effectType };
    }
  }
  return Object.keys(hints).length ? hints : null;
}

// Used only when neither the content's sprite list nor its tables exist yet.
function fallbackHints() {
  const hints = {};
  for (let slot = 0; slot < 8; slot++)
    for (let tier = 1; tier <= 12; tier++) hints[`UI/Item/${(slot + 1) * 100 + tier}`] = { kind: "equip", slot, tier, quality: Math.min(5, Math.floor((tier - 1) / 2)) };
  for (let i = 1; i <= 10; i++) hints[`UI/Item/${900 + i}`] = { kind: i <= 5 ? "item" : "material", quality: (i - 1) % 6 };
  for (let id = 4001; id <= 4020; id++) hints[`UI/Item/${id}`] = { kind: "talent" };
  for (const id of [4000, 4001, 4002, 4003, 4004, 4005]) {
    hints[`UI/Skill/${id}`] = { kind: "skill" };
    hints[`UI/Buff/${id}`] = { kind: "buff" };
  }
  for (let id = 5001; id <= 5020; id++) hints[`UI/Skill/${id}`] = { kind: "skill" };
  return hints;
}

function readHintFile(file) {
  const data = JSON.parse(fs.readFileSync(file, "utf8"));
  const list = Array.isArray(data) ? data : Array.isArray(data.sprites) ? data.sprites : null;
  const hints = {};
  if (list) {
    for (const e of list) {
      if (typeof e === "string") hints[e] = {};
      else if (e && e.path) hints[e.path] = e;
    }
  } else {
    for (const [k, v] of Object.entries(data.sprites && typeof data.sprites === "object" ? data.sprites : data)) {
      if (k.startsWith("UI/")) hints[k] = v && typeof v === "object" ? v : { keyword: String(v) };
    }
  }
  return hints;
}

const KIND_ALIASES = {
  equipment: "equip", weapon: "equip", armor: "equip", gear: "equip",
  talent_material: "material", mat: "material", currency_gold: "gold", currency_gem: "gem",
  gems: "gem", gem_pack: "gempack", pack: "gempack", recharge: "gempack", hero: "player",
  card: "event", consumable: "item", box: "item",
};

// The hint of one path, with its kind settled from the hint or the folder.
function normalise(p, h) {
  const hint = { ...h };
  for (const k of ["tier", "quality", "slot", "zone"]) {
    if (hint[k] !== undefined && hint[k] !== null && hint[k] !== "") hint[k] = Number(hint[k]);
    if (!Number.isInteger(hint[k])) delete hint[k];
  }
  if (hint.pos !== undefined && hint.slot === undefined && Number.isInteger(Number(hint.pos))) hint.slot = Number(hint.pos);
  let kind = String(hint.kind ?? "").toLowerCase();
  kind = KIND_ALIASES[kind] || kind;
  if (kind === "currency") kind = /gem/i.test(`${hint.keyword ?? ""} ${hint.name ?? ""}`) || p === "UI/Item/2" ? "gem" : "gold";
  if (!kind) {
    if (p.startsWith("UI/Monster/boss/")) kind = "boss";
    else if (p.startsWith("UI/Monster/monster/")) kind = "monster";
    else if (p.startsWith("UI/Skill/")) kind = "skill";
    else if (p.startsWith("UI/Buff/")) kind = "buff";
    else if (p.startsWith("UI/Recharge/")) kind = "gempack";
    else if (p.startsWith("UI/Common/Event")) kind = "event";
    else if (p === "UI/Item/1") kind = "gold";
    else if (p === "UI/Item/2") kind = "gem";
    else if (/^UI\/Item\/40\d\d$/.test(p)) kind = "talent";
    else if (hint.slot !== undefined) kind = "equip";
    else kind = "item";
  }
  hint.kind = kind;
  return hint;
}

function lastNumber(p) {
  const m = /(\d+)$/.exec(p);
  return m ? Number(m[1]) : 0;
}

function render(p, hint) {
  const n = lastNumber(p);
  switch (hint.kind) {
    case "monster": return monsterSprite(n, hint);
    case "boss": return bossSprite(n, hint);
    case "equip": return equipSprite(hint);
    case "gold": return currencySprite("gold");
    case "gem": return currencySprite("gem");
    case "talent": return talentSprite(hint, n);
    case "skill": return skillSprite(hint, n);
    case "buff": return buffSprite(hint, n);
    case "event": return eventSprite(Number.isInteger(hint.card) ? hint.card : n);
    case "gempack": return gemPackSprite(Math.min(5, n));
    case "player": return heroSprite();
    default: return itemSprite(hint, p);
  }
}

// Paths the game's code names by itself, whatever the content says.
function gamePaths() {
  const out = {};
  for (let i = 1; i <= 314; i++) out[`UI/Monster/monster/${i}`] = { kind: "monster" };
  for (let i = 1; i <= 76; i++) out[`UI/Monster/boss/${i}`] = { kind: "boss" };
  for (let k = 0; k <= 13; k++) out[`UI/Common/Event${k}`] = { kind: "event" };
  for (let i = 0; i <= 5; i++) out[`UI/Recharge/set_icon_gem_${i}`] = { kind: "gempack" };
  out["UI/Item/1"] = { kind: "gold" };
  out["UI/Item/2"] = { kind: "gem" };
  return out;
}

const EXTRAS = {
  "UI/Player/player1": heroSprite,
  "UI/Common/Talent_Point": talentPointSprite,
  "UI/Common/AppIcon": appIconSprite,
  ...Object.fromEntries(Object.keys(G.TABS).map((t) => [`UI/Common/Tab_${t}`, () => tabSprite(t)])),
};

export function collect({ hintsFile, tablesDir }) {
  let source = "fallback";
  let content = null;
  if (hintsFile && fs.existsSync(hintsFile)) { content = readHintFile(hintsFile); source = "content"; }
  if (!content) { content = hintsFromTables(tablesDir); if (content) source = "tables"; }
  if (!content) content = fallbackHints();
  const all = { ...gamePaths() };
  for (const [p, h] of Object.entries(content)) {
    if (!/^UI\/[A-Za-z0-9_\/]+$/.test(p) || p.includes("//")) throw new Error(`bad sprite path "${p}"`);
    all[p] = { ...(all[p] || {}), ...h };
  }
  return { source, sprites: Object.entries(all).map(([p, h]) => [p, normalise(p, h)]) };
}

// Every glyph the tables name must exist before anything is written.
function checkGlyphNames() {
  const names = [...G.MONSTER_ZONES.flat(), ...G.BOSSES, ...G.EQUIP_SLOTS.flat(), ...G.MISC_ITEMS,
    ...G.TALENT_GLYPHS, ...G.SKILL_GLYPHS, ...G.BUFF_GLYPHS, ...Object.values(G.EVENTS).map((e) => e[0]),
    ...G.GEM_PACKS, ...Object.values(G.KEYWORDS), ...Object.values(G.EFFECTS), ...Object.values(G.TABS),
    "crown", "visored-helm", "star-formation", "crossed-swords", "two-coins", "cut-diamond"];
  const missing = [...new Set(names.filter((n) => !hasGlyph(n)))];
  if (missing.length) throw new Error(`glyphs missing from the icon set: ${missing.join(", ")}`);
}

function spritePaths(sprites) {
  const names = sprites.map(([p]) => p);
  for (const p of Object.keys(EXTRAS)) if (!names.includes(p)) names.push(p);
  return names.sort();
}

// Every picture's record, by path, in path order.
export function sheetOf(sprites) {
  const jobs = new Map(sprites.map(([p, h]) => [p, () => render(p, h)]));
  for (const [p, fn] of Object.entries(EXTRAS)) if (!jobs.has(p)) jobs.set(p, fn);
  const records = {};
  for (const p of [...jobs.keys()].sort()) records[p] = jobs.get(p)();
  return records;
}

// A card's picture is drawn at random from its set: two that look the same waste a slot.
export const CARD_SETS = ["UI/Monster/monster/", "UI/Monster/boss/"];
export function sameLooking(records) {
  const problems = [];
  for (const prefix of CARD_SETS) {
    const seen = new Map();
    for (const [p, r] of Object.entries(records)) {
      if (!p.startsWith(prefix)) continue;
      const key = JSON.stringify(r);
      if (seen.has(key)) problems.push(`${p} looks the same as ${seen.get(key)}`);
      else seen.set(key, p);
    }
  }
  return problems;
}

function stopOnSameLooking(records) {
  const problems = sameLooking(records);
  if (problems.length) throw new Error(`${problems.length} card picture(s) repeat another of their set: ${problems.slice(0, 5).join("; ")}`);
}

const USAGE = `usage: node tools/assets/render_sprites.mjs OUT [--hints FILE] [--tables DIR]
       node tools/assets/render_sprites.mjs --manifest FILE [--check]

Draws the sprite sheet: every picture the game loads by path, as data the page paints.
  OUT              folder to write sprites.json into
  --hints FILE     picture hints (default tools/content/sprites.json)
  --tables DIR     the game's tables (default resources/Config/csv)
  --manifest FILE  write only the list of picture paths the game reads, to FILE
  --check          with --manifest: compare instead of writing; exit 1 when FILE differs or is missing
  -h, --help       print this and exit

exit codes: 0 done, 1 a picture or file problem, 2 bad arguments
example: node tools/assets/render_sprites.mjs --manifest resources/Manifest/sprites.json --check`;

function refuse(message) {
  console.error(`render_sprites: ${message}\n\n${USAGE}`);
  process.exit(2);
}

function options() {
  let parsed;
  try {
    parsed = parseArgs({
      allowPositionals: true,
      options: {
        help: { type: "boolean", short: "h" }, check: { type: "boolean" }, manifest: { type: "string" },
        hints: { type: "string" }, tables: { type: "string" },
      },
    });
  } catch (e) {
    refuse(e.message.split(". ")[0]);
  }
  const { values, positionals } = parsed;
  if (values.help) { console.log(USAGE); process.exit(0); }
  // A value that looks like an option is a forgotten value, never a folder name.
  for (const k of ["manifest", "hints", "tables"])
    if (values[k] !== undefined && (values[k] === "" || values[k].startsWith("-"))) refuse(`missing value after --${k}`);
  for (const p of positionals) if (p.startsWith("-")) refuse(`unknown option ${p}`);
  if (values.manifest !== undefined) {
    if (positionals.length) refuse(`--manifest takes no OUT folder (got ${positionals[0]})`);
    if (values.hints || values.tables) refuse("--hints and --tables go with OUT, not --manifest");
  } else {
    if (values.check) refuse("--check goes with --manifest");
    if (positionals.length !== 1) refuse(positionals.length ? "one OUT folder only" : "no OUT folder given");
  }
  return { ...values, out: positionals[0] };
}

function main() {
  const args = options();
  checkGlyphNames();
  if (args.manifest !== undefined) {
    const file = args.manifest;
    const { sprites } = collect({ hintsFile: path.join(root, "tools", "content", "sprites.json"),
                                  tablesDir: path.join(root, "resources", "Config", "csv") });
    stopOnSameLooking(sheetOf(sprites));
    const text = JSON.stringify(spritePaths(sprites), null, 0).replace(/","/g, "\",\n\"") + "\n";
    if (args.check) {
      if (!fs.existsSync(file)) {
        console.error(`render_sprites: ${file}: no such file (write it with node tools/assets/render_sprites.mjs --manifest ${file})`);
        process.exit(1);
      }
      if (fs.readFileSync(file, "utf8") !== text) {
        console.error(`render_sprites: ${file} is out of date; run node tools/assets/render_sprites.mjs --manifest ${file}`);
        process.exit(1);
      }
      return;
    }
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, text);
    console.log(`sprite manifest: ${spritePaths(sprites).length} paths in ${file}`);
    return;
  }
  const out = args.out;
  const hintsFile = args.hints ?? path.join(root, "tools", "content", "sprites.json");
  const tablesDir = args.tables ?? path.join(root, "resources", "Config", "csv");
  for (const [what, p] of [["--hints", hintsFile], ["--tables", tablesDir]])
    if (!fs.existsSync(p)) { console.error(`render_sprites: ${p}: no such file or folder (${what})`); process.exit(1); }

  const { source, sprites } = collect({ hintsFile, tablesDir });
  const records = sheetOf(sprites);
  stopOnSameLooking(records);
  // Pictures of older builds were one file each; a folder of them must not linger.
  fs.rmSync(path.join(out, "UI"), { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const sheet = { size: SIZE, glyphBox: GLYPH_BOX, count: Object.keys(records).length, source, glyphs: glyphPaths,
                  sprites: records };
  // One record a line keeps the file readable; the page reads it as JSON.
  const text = "{" + Object.entries(sheet).filter(([k]) => k !== "sprites" && k !== "glyphs").map(([k, v]) => `"${k}":${JSON.stringify(v)}`).join(",") +
    ',\n"glyphs":[\n' + glyphPaths.map((g) => JSON.stringify(g)).join(",\n") +
    '],\n"sprites":{\n' + Object.entries(records).map(([p, r]) => `${JSON.stringify(p)}:${JSON.stringify(r)}`).join(",\n") + "}}\n";
  fs.writeFileSync(path.join(out, "sprites.json"), text);
  console.log(`sprites: ${sheet.count} pictures from ${glyphPaths.length} glyphs, ${(text.length / 1024).toFixed(0)} KiB sheet (hints from ${source})`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    main();
  } catch (e) {
    console.error(`render_sprites: ${e.message}`);
    process.exit(1);
  }
}
