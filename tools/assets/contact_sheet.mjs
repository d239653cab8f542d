#!/usr/bin/env node
// Paints pictures of a built sprite sheet side by side into one PNG, with the
// page's own painter in headless Chromium, to look at many of them at once.
// Not part of the build.
// Usage: node tools/assets/contact_sheet.mjs <sprites.json> <out.png> [path prefix ...]
//          [--cols N] [--cell PX] [--max N] [--random N] [--seed S] [--labels]
// --random N picks N pictures at random from the chosen ones, as the board does.

import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..", "..");
const require = createRequire(path.join(root, "package.json"));

const args = process.argv.slice(2);
let cols = 12, cell = 128, max = 400, random = 0, seed = 1, labels = false;
const pos = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--cols") cols = Number(args[++i]);
  else if (args[i] === "--cell") cell = Number(args[++i]);
  else if (args[i] === "--max") max = Number(args[++i]);
  else if (args[i] === "--random") random = Number(args[++i]);
  else if (args[i] === "--seed") seed = Number(args[++i]);
  else if (args[i] === "--labels") labels = true;
  else pos.push(args[i]);
}
const [sheetFile, png, ...prefixes] = pos;
if (!sheetFile || !png) {
  console.error("usage: contact_sheet.mjs <sprites.json> <out.png> [path prefix ...] [--cols N] [--cell PX] [--max N] [--random N] [--seed S] [--labels]");
  process.exit(2);
}
const sheet = JSON.parse(fs.readFileSync(sheetFile, "utf8"));
let chosen = Object.keys(sheet.sprites).filter((p) => prefixes.length === 0 || prefixes.some((x) => p.startsWith(x)))
  .sort((a, b) => a.localeCompare(b, "en", { numeric: true }));
if (random > 0) {
  let s = seed >>> 0 || 1;
  const next = () => { s = (Math.imul(s, 1664525) + 1013904223) >>> 0; return s / 4294967296; };
  chosen = Array.from({ length: random }, () => chosen[Math.floor(next() * chosen.length)]);
}
chosen = chosen.slice(0, max);

const gap = 8, label = labels ? 14 : 0;
const rows = Math.ceil(chosen.length / cols);
const w = Math.min(cols, chosen.length) * (cell + gap) + gap, h = rows * (cell + gap + label) + gap;
const painter = fs.readFileSync(path.join(root, "apps", "web", "site", "sprite_painter.js"), "utf8");
const html = `<!doctype html><body style="margin:0;background:#0D0A12"><canvas id="c" width="${w}" height="${h}"></canvas>
<script>${painter}</script><script>
const sheet = ${JSON.stringify({ glyphBox: sheet.glyphBox, glyphs: sheet.glyphs, sprites: Object.fromEntries(chosen.map((p) => [p, sheet.sprites[p]])) })};
const chosen = ${JSON.stringify(chosen)};
const ctx = document.getElementById("c").getContext("2d");
ctx.fillStyle = "#0D0A12"; ctx.fillRect(0, 0, ${w}, ${h});
chosen.forEach((p, i) => {
  const x = ${gap} + (i % ${cols}) * ${cell + gap}, y = ${gap} + Math.floor(i / ${cols}) * ${cell + gap + label};
  ctx.save(); ctx.translate(x, y); SpritePainter.paint(ctx, sheet, sheet.sprites[p], ${cell}); ctx.restore();
  if (${labels}) { ctx.fillStyle = "#B9AB8F"; ctx.font = "10px sans-serif"; ctx.fillText(p.replace("UI/Monster/", ""), x, y + ${cell + 11}); }
});
document.title = "done";
</script></body>`;

const { chromium } = require("playwright-core");
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: ["--no-sandbox"] });
try {
  const page = await browser.newPage({ viewport: { width: w, height: h } });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.setContent(html);
  await page.waitForFunction(() => document.title === "done" || false, null, { timeout: 30000 }).catch(() => {});
  if (errors.length) throw new Error(errors.join("; "));
  await page.locator("#c").screenshot({ path: png });
} finally {
  await browser.close();
}
console.log(`${chosen.length} pictures on ${png} (${w} x ${h})`);
