#!/usr/bin/env node
// Lays rendered sprites out on one SVG sheet, to look at many of them at once
// (rasterise it with rsvg-convert). Not part of the build.
// Usage: node tools/assets/contact_sheet.mjs <out> <sheet.svg> [path prefix ...] [--cols N] [--cell PX] [--max N]

import fs from "node:fs";
import path from "node:path";

const args = process.argv.slice(2);
let cols = 12, cell = 128, max = 400;
const pos = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--cols") cols = Number(args[++i]);
  else if (args[i] === "--cell") cell = Number(args[++i]);
  else if (args[i] === "--max") max = Number(args[++i]);
  else pos.push(args[i]);
}
const [out, sheet, ...prefixes] = pos;
if (!out || !sheet) {
  console.error("usage: contact_sheet.mjs <out> <sheet.svg> [path prefix ...] [--cols N] [--cell PX] [--max N]");
  process.exit(2);
}
const manifest = JSON.parse(fs.readFileSync(path.join(out, "sprites.json"), "utf8"));
const chosen = manifest.sprites.filter((p) => prefixes.length === 0 || prefixes.some((x) => p.startsWith(x)))
  .sort((a, b) => a.localeCompare(b, "en", { numeric: true })).slice(0, max);
const gap = 8;
const rows = Math.ceil(chosen.length / cols);
const w = cols * (cell + gap) + gap, h = rows * (cell + gap) + gap;
const parts = [`<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><rect width="${w}" height="${h}" fill="#0D0A12"/>`];
chosen.forEach((p, i) => {
  let svg = fs.readFileSync(path.join(out, p + ".svg"), "utf8").trim();
  // Each sprite uses the same short ids; give every copy its own.
  const pre = `s${i}_`;
  svg = svg.replace(/id="([^"]+)"/g, `id="${pre}$1"`).replace(/url\(#([^)]+)\)/g, `url(#${pre}$1)`).replace(/href="#([^"]+)"/g, `href="#${pre}$1"`);
  const x = gap + (i % cols) * (cell + gap), y = gap + Math.floor(i / cols) * (cell + gap);
  svg = svg.replace(/^<svg /, `<svg x="${x}" y="${y}" `).replace(/ width="\d+" height="\d+"/, ` width="${cell}" height="${cell}"`);
  parts.push(svg);
});
parts.push("</svg>");
fs.writeFileSync(sheet, parts.join("\n"));
console.log(`${chosen.length} sprites on ${sheet} (${w} x ${h})`);
