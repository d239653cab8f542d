// Every label of every screen template is big enough and stands out enough to
// read on a phone: at least 12 CSS pixels on a 360 pixel wide phone (the
// canvas is 1080 units wide there, so 36 units), and a contrast of at least
// 4.5:1 against what is drawn behind it (3:1 for large text: 18 pt, or 14 pt
// bold; 72 units here). The theme's text colours are held to the same
// contrast against the surfaces the theme puts them on. Labels named Glyph,
// Mark, Icon or Shadow are pictures drawn with a font (an emblem, a coin's
// letter, a text's drop shadow): the screen reader skips them and so does this.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const templates = path.join(root, "resources/Prefabs/UI");
const UNITS_PER_CSS_PX = 1080 / 360;
const MIN_FONT = 12 * UNITS_PER_CSS_PX;
const LARGE_FONT = 24 * UNITS_PER_CSS_PX;   // 18 pt = 24 CSS px
const CANVAS = "#0D0A12FF";
const PICTURES = new Set(["Glyph", "Mark", "Icon", "Shadow"]);

export function parse(hex) {
  const h = hex.replace("#", "");
  const n = (i) => parseInt(h.slice(i, i + 2), 16) / 255;
  return { r: n(0), g: n(2), b: n(4), a: h.length >= 8 ? n(6) : 1 };
}

// `top` painted over the opaque `under`.
export function over(top, under) {
  return { r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a),
           b: top.b * top.a + under.b * (1 - top.a), a: 1 };
}

export function contrast(a, b) {
  const lum = ({ r, g, b: bl }) => {
    const c = (v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(bl);
  };
  const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// The colours an image paints under its children: a solid fill, or both ends
// of a gradient (text must read against either end). Sprites and clear
// fills paint nothing known.
function fills(image) {
  const st = image.style || {};
  if (!st.fill) return [];
  const tint = image.color ? parse(image.color) : { r: 1, g: 1, b: 1, a: 1 };
  const one = (hex) => { const c = parse(hex); return { r: c.r * tint.r, g: c.g * tint.g, b: c.b * tint.b, a: c.a * tint.a }; };
  const list = [one(st.fill)];
  if (st.kind === "Gradient" && st.fillEnd) list.push(one(st.fillEnd));
  return list.filter((c) => c.a > 0.02);
}

function box(node, parent) {
  const [x, y] = node.pos || [0, 0];
  const [w, h] = node.size || [100, 100];
  const px = parent ? parent.x : 0, py = parent ? parent.y : 0;
  return { x: px + x, y: py + y, w, h };
}

const inside = (b, o) => Math.abs(b.x - o.x) <= o.w / 2 + 1 && Math.abs(b.y - o.y) <= o.h / 2 + 1;

// Every label with the backgrounds behind it: the images of its ancestors,
// and of earlier siblings along the way that cover the label's centre.
function labels(file) {
  const out = [];
  const walk = (node, parentBox, behind) => {
    if (node.active === false) return;
    const b = box(node, parentBox);
    const image = (node.components || []).find((c) => c.type === "Image");
    let backs = behind;
    if (image && fills(image).length) backs = [...behind, { box: b, fills: fills(image), name: node.name }];
    const label = (node.components || []).find((c) => c.type === "Label");
    if (label && !PICTURES.has(node.name)) out.push({ file, node: node.name, label, box: b, backs });
    const kids = node.children || [];
    kids.forEach((child, i) => {
      // Earlier siblings are drawn first: those under the child's centre are behind it.
      let extra = backs;
      const cb = box(child, b);
      for (const sib of kids.slice(0, i)) {
        if (sib.active === false) continue;
        const si = (sib.components || []).find((c) => c.type === "Image");
        const sb = box(sib, b);
        if (si && fills(si).length && inside(cb, sb)) extra = [...extra, { box: sb, fills: fills(si), name: sib.name }];
      }
      walk(child, b, extra);
    });
  };
  walk(JSON.parse(fs.readFileSync(path.join(templates, file), "utf8")), null, []);
  return out;
}

// The colours the label may end up drawn on: every combination of gradient
// ends, layer over layer, starting from the canvas.
function backgrounds(backs) {
  let now = [parse(CANVAS)];
  for (const layer of backs) now = layer.fills.flatMap((f) => now.map((u) => over(f, u)));
  return now;
}

function problems(entry) {
  const { label } = entry;
  const size = label.fontSize ?? 36;
  const found = [];
  if (size < MIN_FONT) found.push(`font ${size} < ${MIN_FONT}`);
  const colour = parse(label.color || "#FFFFFFFF");
  if (colour.a < 0.02) return found;
  const need = size >= LARGE_FONT ? 3 : 4.5;
  for (const bg of backgrounds(entry.backs)) {
    const ratio = contrast(over(colour, bg), bg);
    if (ratio < need) { found.push(`contrast ${ratio.toFixed(2)} < ${need}`); break; }
  }
  return found;
}

test("every label of every template is at least 12 CSS px on a 360 px phone and stands out from its background", () => {
  const bad = [];
  for (const file of fs.readdirSync(templates).filter((f) => f.endsWith(".json")).sort())
    for (const entry of labels(file)) {
      const p = problems(entry);
      if (p.length) bad.push(`${entry.file} ${entry.node} "${entry.label.text || ""}": ${p.join(", ")}`);
    }
  assert.deepEqual(bad, [], bad.join("\n"));
});

// The theme's text colours on the surfaces it uses them on (docs/ui-theme.md).
test("the theme's text colours read on every surface the theme puts them on", () => {
  const doc = fs.readFileSync(path.join(root, "docs/ui-theme.md"), "utf8");
  const token = {};
  for (const m of doc.matchAll(/^\| `([a-z.]+)` \| `([0-9A-F]{8})`(?: -> `([0-9A-F]{8})`)? \|/gm)) token[m[1]] = [m[2], m[3]].filter(Boolean);
  const surfaces = ["bg.deep", "bg.stone", "bg.stone.hi", "card", "card.hi"];
  const pairs = [];
  for (const text of ["text", "text.soft", "text.mute"])
    for (const s of surfaces) pairs.push([text, s]);
  // The accents on the surfaces that carry amounts and names (selected cards keep body text).
  for (const text of ["gold", "green", "blue", "violet"])
    for (const s of ["bg.deep", "bg.stone", "bg.stone.hi", "card"]) pairs.push([text, s]);
  for (const s of ["gold", "gold.deep"]) pairs.push(["text.ink", s]);
  const bad = [];
  for (const [text, surface] of pairs) {
    assert.ok(token[text] && token[surface], `the theme names ${text} and ${surface}`);
    for (const hex of token[surface]) {
      const bg = over(parse("#" + hex), parse(CANVAS));
      const ratio = contrast(over(parse("#" + token[text][0]), bg), bg);
      if (ratio < 4.5) bad.push(`${text} on ${surface} (${hex}): ${ratio.toFixed(2)}`);
    }
  }
  assert.deepEqual(bad, [], bad.join("\n"));
});

test("the contrast measure matches known pairs", () => {
  assert.equal(contrast(parse("#000000"), parse("#FFFFFF")).toFixed(1), "21.0");
  assert.equal(contrast(parse("#777777"), parse("#FFFFFF")).toFixed(2), "4.48");
  // Half-transparent white over black is mid grey, not white.
  assert.ok(contrast(over(parse("#FFFFFF80"), parse("#000000FF")), parse("#000000")) < 6);
});
