// Pictures: every picture is data in one sheet (res/sprites.json: shared glyph
// paths plus a record per picture), painted by sprite_painter.js into a small
// canvas the first time it is drawn, a few milliseconds' worth a frame, and
// kept while the screen uses it (least recently drawn go first).
import { siteUrl } from "./loader.js";

const SPRITE_PIXELS = 3e6;   // about 12 MB of painted pictures at most
let sheet = null;
const painted = new Map();   // path -> painted canvas, least recently drawn first
let pixels = 0, budgetAt = -1e9;
let arrived = false;         // a picture became available since the last draw

// A picture is waiting to be painted or became available: the screen should
// be drawn again.
export const pending = () => arrived;
export function takeArrived() {
  const was = arrived;
  arrived = false;
  return was;
}

// The painted picture of `path` for `px` device pixels, or null (not there yet).
export function sprite(path, px) {
  const rec = sheet && sheet.sprites[path];
  if (!rec) return null;
  const want = Math.min(320, Math.max(32, Math.ceil(px / 32) * 32));
  const img = painted.get(path);
  if (img) { painted.delete(path); painted.set(path, img); }
  if (img && img.width >= want) return img;
  // At most about 4 ms of painting a frame; the rest wait for the next one.
  const now = performance.now();
  if (now - budgetAt > 12) budgetAt = now;
  else if (now - budgetAt > 4) { arrived = true; return img || null; }
  const c = document.createElement("canvas");
  c.width = c.height = want;
  window.SpritePainter.paint(c.getContext("2d"), sheet, rec, want);
  if (img) pixels -= img.width * img.height;
  painted.set(path, c);
  pixels += want * want;
  for (const [p, old] of painted) {
    if (pixels <= SPRITE_PIXELS || p === path) break;
    painted.delete(p);
    pixels -= old.width * old.height;
  }
  return c;
}

// Fetches the sheet; resolves true once it is in use.
export function preloadSprites() {
  return fetch(siteUrl("res/sprites.json")).then((r) => r.ok ? r.json() : null).then((s) => {
    if (!s || !s.sprites || !window.SpritePainter) return false;
    sheet = s;
    arrived = true;
    return true;
  }).catch(() => false);
}
