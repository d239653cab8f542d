#!/usr/bin/env node
// Renders every sprite the game loads by path as a small SVG: a rounded, gradient
// background, a frame coloured by quality, tier or zone, and an icon glyph on top.
// Usage: node tools/assets/render_sprites.mjs <out> [--hints FILE] [--tables DIR]
//        node tools/assets/render_sprites.mjs --manifest FILE [--check]
// Writes <out>/UI/.../<name>.svg and <out>/sprites.json (the list of paths).
// --manifest writes (or with --check compares) only the list of paths, as the
// JSON array the game reads to know which pictures exist.

import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import * as G from "./glyphs.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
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

// ------------------------------------------------------------------ icon set

function loadIcons() {
  const require = createRequire(path.join(root, "package.json"));
  let file;
  try {
    file = require.resolve("@iconify-json/game-icons/icons.json");
  } catch {
    console.error("render_sprites: the icon package is missing; run npm ci at the repository root");
    process.exit(1);
  }
  return JSON.parse(fs.readFileSync(file, "utf8"));
}

const ICONS = loadIcons();

function glyphBody(name) {
  let icon = ICONS.icons[name];
  if (!icon && ICONS.aliases && ICONS.aliases[name]) icon = ICONS.icons[ICONS.aliases[name].parent];
  if (!icon) throw new Error(`no glyph named "${name}" in the icon set`);
  const w = icon.width || ICONS.width || 512;
  const h = icon.height || ICONS.height || 512;
  // The fill is set where the glyph is used, so the same shape serves shadow, outline and face.
  const body = icon.body.replace(/\s*fill="currentColor"/g, "");
  return { body, w, h };
}

export function hasGlyph(name) {
  return Boolean(ICONS.icons[name] || (ICONS.aliases && ICONS.aliases[name]));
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
const num = (v) => String(Math.round(v * 10) / 10);

function mix(a, b, t) {
  const pa = [1, 3, 5].map((i) => parseInt(a.slice(i, i + 2), 16));
  const pb = [1, 3, 5].map((i) => parseInt(b.slice(i, i + 2), 16));
  return "#" + pa.map((v, i) => Math.round(v + (pb[i] - v) * t).toString(16).padStart(2, "0")).join("").toUpperCase();
}

// Four-pointed sparkle centred at (x, y).
function sparkle(x, y, r, fill, opacity = 1) {
  const k = r * 0.28;
  const d = `M${num(x)} ${num(y - r)}Q${num(x + k)} ${num(y - k)} ${num(x + r)} ${num(y)}Q${num(x + k)} ${num(y + k)} ${num(x)} ${num(y + r)}Q${num(x - k)} ${num(y + k)} ${num(x - r)} ${num(y)}Q${num(x - k)} ${num(y - k)} ${num(x)} ${num(y - r)}Z`;
  return `<path d="${d}" fill="${fill}"${opacity < 1 ? ` fill-opacity="${opacity}"` : ""}/>`;
}

function rays(color, count, opacity) {
  const cx = 128, cy = 124, r = 150;
  let d = "";
  for (let i = 0; i < count; i++) {
    const a0 = ((i * 2) / (count * 2)) * Math.PI * 2;
    const a1 = a0 + Math.PI / count;
    d += `M${cx} ${cy}L${num(cx + r * Math.cos(a0))} ${num(cy + r * Math.sin(a0))}L${num(cx + r * Math.cos(a1))} ${num(cy + r * Math.sin(a1))}Z`;
  }
  return `<path d="${d}" fill="${color}" fill-opacity="${opacity}"/>`;
}

function diamondPips(n, color, y = 224) {
  if (n <= 0) return "";
  const gap = 22;
  const x0 = 128 - ((n - 1) * gap) / 2;
  let d = "";
  for (let i = 0; i < n; i++) {
    const x = x0 + i * gap;
    d += `M${num(x)} ${y - 9}L${num(x + 8)} ${y}L${num(x)} ${y + 9}L${num(x - 8)} ${y}Z`;
  }
  return `<path d="${d}" fill="${color}" stroke="#000" stroke-opacity=".55" stroke-width="2"/>`;
}

// ------------------------------------------------------------------ composition

// One sprite. Options: pal (frame/top/bottom/glow/ink/inkLow), glyph, shape ("card" or "round"),
// frameWidth, glowAt [x, y], glyphSize, glyphY, extras (SVG drawn over the glyph), under
// (SVG drawn between background and glyph), floor (a shadow ellipse under the glyph).
export function compose(o) {
  const pal = o.pal;
  const g = glyphBody(o.glyph);
  const inkTop = pal.ink || "#F2E8D5";
  const inkLow = pal.inkLow || mix(inkTop, pal.glow, 0.45);
  const frameHi = mix(pal.frame, "#FFFFFF", 0.45);
  const frameLo = mix(pal.frame, "#000000", 0.45);
  const fw = o.frameWidth ?? 10;
  const round = o.shape === "round";
  const inset = 4 + fw / 2;
  const outer = round
    ? (attrs) => `<circle cx="128" cy="128" r="${num(124 - fw / 2)}" ${attrs}/>`
    : (attrs) => `<rect x="${num(inset)}" y="${num(inset)}" width="${num(SIZE - 2 * inset)}" height="${num(SIZE - 2 * inset)}" rx="${num(o.radius ?? 40)}" ${attrs}/>`;
  const innerInset = inset + fw / 2 + 3;
  const inner = round
    ? `<circle cx="128" cy="128" r="${num(124 - fw - 3)}" fill="none" stroke="#FFF" stroke-opacity=".16" stroke-width="2"/>`
    : `<rect x="${num(innerInset)}" y="${num(innerInset)}" width="${num(SIZE - 2 * innerInset)}" height="${num(SIZE - 2 * innerInset)}" rx="${num(Math.max(8, (o.radius ?? 40) - fw / 2 - 3))}" fill="none" stroke="#FFF" stroke-opacity=".16" stroke-width="2"/>`;
  const [gx, gy] = o.glowAt || [0.5, 0.42];
  const gs = o.glyphSize ?? 176;
  const scale = gs / Math.max(g.w, g.h);
  const tx = 128 - (g.w * scale) / 2;
  const ty = (o.glyphY ?? 126) - (g.h * scale) / 2;
  const place = `translate(${num(tx)} ${num(ty)}) scale(${Math.round(scale * 10000) / 10000})`;
  // Outline and shadow widths are in glyph units; keep them constant on screen.
  const outline = num(7 / scale);
  const shadowDy = num(6 / scale);

  const parts = [];
  parts.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">`);
  parts.push("<defs>");
  parts.push(`<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${pal.top}"/><stop offset="1" stop-color="${pal.bottom}"/></linearGradient>`);
  parts.push(`<radialGradient id="w" cx="${gx}" cy="${gy}" r=".55"><stop offset="0" stop-color="${pal.glow}" stop-opacity="${o.glowStrength ?? 0.5}"/><stop offset="1" stop-color="${pal.glow}" stop-opacity="0"/></radialGradient>`);
  parts.push(`<linearGradient id="f" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${frameHi}"/><stop offset=".5" stop-color="${pal.frame}"/><stop offset="1" stop-color="${frameLo}"/></linearGradient>`);
  parts.push(`<linearGradient id="k" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${inkTop}"/><stop offset="1" stop-color="${inkLow}"/></linearGradient>`);
  parts.push(`<linearGradient id="h" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF" stop-opacity=".14"/><stop offset=".45" stop-color="#FFF" stop-opacity="0"/></linearGradient>`);
  parts.push(`<g id="g">${g.body}</g>`);
  parts.push("</defs>");
  parts.push(outer(`fill="url(#b)"`));
  parts.push(outer(`fill="url(#w)"`));
  if (o.under) parts.push(o.under);
  if (o.floor) parts.push(`<ellipse cx="128" cy="${num((o.glyphY ?? 126) + gs * 0.47)}" rx="${num(gs * 0.36)}" ry="${num(gs * 0.07)}" fill="#000" fill-opacity=".35"/>`);
  parts.push(`<g transform="${place}">`);
  parts.push(`<use href="#g" transform="translate(0 ${shadowDy})" fill="#000" fill-opacity=".45"/>`);
  parts.push(`<use href="#g" fill="none" stroke="#000" stroke-opacity=".6" stroke-width="${outline}" stroke-linejoin="round"/>`);
  parts.push(`<use href="#g" fill="url(#k)"/>`);
  parts.push("</g>");
  parts.push(outer(`fill="url(#h)"`));
  if (o.extras) parts.push(o.extras);
  parts.push(outer(`fill="none" stroke="url(#f)" stroke-width="${fw}"`));
  parts.push(inner);
  if (o.over) parts.push(o.over);
  parts.push("</svg>");
  return parts.join("") + "\n";
}

// Small glyph badge in a disc, for boss crowns and similar marks.
function badge(glyph, cx, cy, r, disc, ink, ring) {
  const g = glyphBody(glyph);
  const s = (r * 1.5) / Math.max(g.w, g.h);
  const tx = cx - (g.w * s) / 2;
  const ty = cy - (g.h * s) / 2;
  return `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${disc}" stroke="${ring}" stroke-width="4"/>` +
    `<g transform="translate(${num(tx)} ${num(ty)}) scale(${Math.round(s * 10000) / 10000})" fill="${ink}">${g.body}</g>`;
}

// ------------------------------------------------------------------ sprite kinds

function qualityPal(q, ink) {
  const p = QUALITY[Math.max(0, Math.min(5, q | 0))];
  return { ...p, ink: ink || mix("#FFFFFF", p.glow, 0.12), inkLow: mix("#FFFFFF", p.glow, 0.55) };
}

// Sparkles and rays grow with quality so a red piece looks rarer than a green one at a glance.
function qualityDressing(q, pal) {
  let under = "";
  let extras = "";
  if (q >= 4) under += rays(pal.glow, 12, q >= 5 ? 0.16 : 0.1);
  if (q >= 3) extras += sparkle(54, 58, 13, "#FFF", 0.85);
  if (q >= 4) extras += sparkle(204, 70, 9, "#FFF", 0.75);
  if (q >= 5) extras += sparkle(196, 196, 11, "#FFF", 0.8);
  return { under, extras };
}

export function monsterSprite(n, hint = {}) {
  const zi = hint.zone ?? zoneOf(n, hint);
  const zone = ZONES[zi];
  const list = G.MONSTER_ZONES[zi];
  const start = Math.floor((zi * 314) / 8) + 1;
  const j = Math.max(0, n - start);
  const variant = Math.floor(j / list.length) % 3;
  const glyph = keywordGlyph(hint) || pick(list, j);
  // Variants inside a zone: plain, brute (warm glow from below, heavier frame), stalker (cold glow
  // from the upper corner, thin frame).
  const pal = { ...zone };
  let glowAt = [0.5, 0.4], fw = 10;
  if (variant === 1) {
    pal.glow = mix(zone.glow, "#FF7040", 0.45); pal.top = mix(zone.top, "#5A2A1A", 0.35);
    pal.ink = mix(zone.ink, "#FFD0A0", 0.35); glowAt = [0.5, 0.72]; fw = 13;
  }
  if (variant === 2) {
    pal.glow = mix(zone.glow, "#60A0FF", 0.45); pal.top = mix(zone.top, "#1A2A5A", 0.35);
    pal.ink = mix(zone.ink, "#C0DCFF", 0.35); glowAt = [0.75, 0.25]; fw = 7;
  }
  return compose({ pal, glyph, glowAt, frameWidth: fw, floor: true, glyphSize: 180, glyphY: 124 });
}

function zoneOf(n, hint) {
  if (Number.isInteger(hint.tier)) return Math.max(0, Math.min(7, hint.tier - 1)) % 8;
  return Math.min(7, Math.floor(((n - 1) * 8) / 314));
}

export function bossSprite(n, hint = {}) {
  const zone = ZONES[(hint.zone ?? (n - 1)) % 8];
  const glyph = keywordGlyph(hint) || pick(G.BOSSES, n - 1);
  // Two sets of bosses: gold-framed and blood-framed, each tinted by a zone.
  const second = Math.floor((n - 1) / G.BOSSES.length) % 2 === 1;
  const pal = {
    ...NAMED.boss,
    frame: second ? "#FF5E45" : NAMED.boss.frame,
    glow: mix("#FF3A30", zone.glow, 0.55),
    top: mix(NAMED.boss.top, zone.top, 0.55),
    ink: second ? "#FFEBDD" : NAMED.boss.ink,
    inkLow: second ? "#F08A5A" : "#F2B84B",
  };
  const under = rays(mix("#FF5A40", zone.glow, 0.4), 14, 0.13);
  const over = badge("crown", 50, 50, 27, "#2A0A0C", second ? "#FFB08A" : "#FFD36A", pal.frame);
  const extras = sparkle(40, 216, 9, pal.frame, 0.9) + sparkle(216, 216, 9, pal.frame, 0.9);
  return compose({ pal, glyph, frameWidth: 14, radius: 40, floor: true, glyphSize: 176, glyphY: 136, under, extras, over, glowStrength: 0.6 });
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
  return compose({ pal, glyph, frameWidth: 8 + q, under, extras: extras + diamondPips(q + 1, pal.frame), glyphY: 120, glyphSize: 168 });
}

export function itemSprite(hint, key) {
  const glyph = keywordGlyph(hint) || pick(G.MISC_ITEMS, hash(key));
  const q = Number.isInteger(hint.quality) ? hint.quality : null;
  if (hint.kind === "material") {
    const pal = q === null ? NAMED.talent : { ...qualityPal(q), glow: mix(QUALITY[q].glow, "#A877F0", 0.4) };
    const extras = sparkle(200, 58, 12, "#E6D6FF", 0.9) + (q === null ? "" : diamondPips(q + 1, pal.frame));
    return compose({ pal, glyph, frameWidth: 9, extras, glyphY: q === null ? 128 : 120, glyphSize: 168 });
  }
  if (q === null) return compose({ pal: NAMED.neutral, glyph, frameWidth: 8 });
  const pal = qualityPal(q);
  const { under, extras } = qualityDressing(q, pal);
  return compose({ pal, glyph, frameWidth: 8 + Math.min(q, 3), under, extras: extras + diamondPips(q + 1, pal.frame), glyphY: 120, glyphSize: 168 });
}

export function currencySprite(which) {
  if (which === "gem") {
    const extras = sparkle(62, 62, 14, "#FFFFFF", 0.95) + sparkle(198, 186, 10, "#CFF1FF", 0.9);
    return compose({ pal: NAMED.gem, glyph: "cut-diamond", frameWidth: 10, extras, glowStrength: 0.65 });
  }
  const extras = sparkle(196, 62, 13, "#FFF6D0", 0.95);
  return compose({ pal: NAMED.gold, glyph: "two-coins", frameWidth: 10, extras, glowStrength: 0.6 });
}

export function talentSprite(hint, id) {
  const glyph = keywordGlyph(hint) || pick(G.TALENT_GLYPHS, id - 4001);
  const q = Number.isInteger(hint.quality) ? hint.quality : null;
  const pal = { ...NAMED.talent };
  if (q !== null) { pal.frame = QUALITY[q].frame; pal.glow = mix(NAMED.talent.glow, QUALITY[q].glow, 0.5); }
  const extras = sparkle(46, 50, 11, "#EEDDFF", 0.85) + (q !== null ? diamondPips(q + 1, pal.frame) : "");
  return compose({ pal, glyph, frameWidth: 10, extras, glowStrength: 0.6, glyphY: q !== null ? 120 : 128, glyphSize: 168 });
}

export function skillSprite(hint, id) {
  const glyph = keywordGlyph(hint) || pick(G.SKILL_GLYPHS, hash(String(id)));
  const pal = { ...NAMED.skill };
  if (Number.isInteger(hint.quality)) pal.frame = QUALITY[hint.quality].frame;
  const under = rays("#7FC4FF", 10, 0.08);
  return compose({ pal, glyph, frameWidth: 10, radius: 56, under, glowStrength: 0.55 });
}

export function buffSprite(hint, id) {
  const glyph = keywordGlyph(hint) || pick(G.BUFF_GLYPHS, hash(String(id)));
  const harmful = hint.harmful ?? /damage|poison|bleed|burn/i.test(`${hint.effect ?? ""} ${hint.keyword ?? ""} ${hint.name ?? ""}`);
  return compose({ pal: harmful ? NAMED.buffBad : NAMED.buffGood, glyph, shape: "round", frameWidth: 10, glyphSize: 164 });
}

export function eventSprite(kind) {
  const [glyph, palName] = G.EVENTS[kind];
  const pal = NAMED[palName];
  let extras = "", under = "";
  if (kind === 1) { under = rays("#FF5A40", 14, 0.12); extras = badge("crown", 50, 50, 27, "#2A0A0C", "#FFD36A", "#FFC94F"); }
  if (kind === 5 || kind === 12) extras = sparkle(200, 60, 12, "#FFF4C8", 0.95) + sparkle(58, 74, 8, "#FFF4C8", 0.8);
  if (kind === 13) extras = sparkle(62, 62, 13, "#FFF", 0.95) + sparkle(200, 184, 9, "#CFF1FF", 0.9);
  if (kind === 3) under = `<ellipse cx="128" cy="150" rx="86" ry="64" fill="#FF9A3C" fill-opacity=".16"/>`;
  return compose({ pal, glyph, frameWidth: 10, under, extras, glowStrength: 0.55, glyphY: kind === 1 ? 136 : 126 });
}

export function gemPackSprite(i) {
  const glyph = G.GEM_PACKS[i];
  const frames = [2, 2, 3, 3, 4, 5];
  const pal = { ...NAMED.gem, frame: QUALITY[frames[i]].frame, glow: mix(NAMED.gem.glow, QUALITY[frames[i]].glow, i / 8) };
  const spots = [[60, 60, 14], [200, 70, 10], [190, 196, 12], [70, 190, 9], [128, 34, 9], [30, 128, 8]];
  let extras = "";
  for (let s = 0; s <= i && s < spots.length; s++) extras += sparkle(spots[s][0], spots[s][1], spots[s][2], "#FFFFFF", 0.9);
  const under = i >= 2 ? rays(pal.glow, 12, 0.06 + i * 0.025) : "";
  return compose({ pal, glyph, frameWidth: 9 + i, under, extras, glowStrength: 0.5 + i * 0.06, glyphSize: 160 + i * 6 });
}

export function heroSprite() {
  return compose({ pal: NAMED.hero, glyph: "visored-helm", frameWidth: 12, floor: true, glyphSize: 176,
    under: rays("#FFD27A", 12, 0.07), extras: sparkle(206, 52, 11, "#FFF0C0", 0.9), glowStrength: 0.55 });
}

export function tabSprite(panel) {
  const pal = { ...NAMED.neutral, frame: "#E8B64C", glow: "#E8B64C" };
  return compose({ pal, glyph: G.TABS[panel], frameWidth: 8, glyphSize: 184, glowStrength: 0.35 });
}

export function talentPointSprite() {
  return compose({ pal: NAMED.talent, glyph: "star-formation", shape: "round", frameWidth: 9, glyphSize: 160,
    extras: sparkle(196, 60, 11, "#FFFFFF", 0.9) });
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

function main() {
  checkGlyphNames();
  const args = process.argv.slice(2);
  const m = args.indexOf("--manifest");
  if (m >= 0) {
    const file = args[m + 1];
    const { sprites } = collect({ hintsFile: path.join(root, "tools", "content", "sprites.json"),
                                  tablesDir: path.join(root, "resources", "Config", "csv") });
    const text = JSON.stringify(spritePaths(sprites), null, 0).replace(/","/g, "\",\n\"") + "\n";
    if (args.includes("--check")) {
      const old = fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "";
      if (old !== text) {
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
  let out = null;
  let hintsFile = path.join(root, "tools", "content", "sprites.json");
  let tablesDir = path.join(root, "resources", "Config", "csv");
  for (let i = 0; i < args.length; i++) {
    if (args[i] === "--hints") hintsFile = args[++i];
    else if (args[i] === "--tables") tablesDir = args[++i];
    else if (!out) out = args[i];
    else { console.error("usage: render_sprites.mjs <out> [--hints FILE] [--tables DIR]"); process.exit(2); }
  }
  if (!out) { console.error("usage: render_sprites.mjs <out> [--hints FILE] [--tables DIR]"); process.exit(2); }

  const { source, sprites } = collect({ hintsFile, tablesDir });
  const jobs = sprites.map(([p, h]) => [p, () => render(p, h)]);
  for (const [p, fn] of Object.entries(EXTRAS)) if (!sprites.some(([q]) => q === p)) jobs.push([p, fn]);

  // Start from an empty folder so a sprite the content dropped does not linger.
  fs.rmSync(path.join(out, "UI"), { recursive: true, force: true });
  let bytes = 0;
  const names = [];
  for (const [p, fn] of jobs) {
    const svg = fn();
    const file = path.join(out, p + ".svg");
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, svg);
    bytes += Buffer.byteLength(svg);
    names.push(p);
  }
  names.sort();
  fs.writeFileSync(path.join(out, "sprites.json"), JSON.stringify({ count: names.length, size: SIZE, source, sprites: names }, null, 1) + "\n");
  console.log(`sprites: ${names.length} SVG files, ${(bytes / 1024).toFixed(0)} KiB (hints from ${source})`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    main();
  } catch (e) {
    console.error(`render_sprites: ${e.message}`);
    process.exit(1);
  }
}
