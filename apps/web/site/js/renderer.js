// Draws the game's render list on the canvas: rectangles, pictures, text and
// clips, in reference units with the origin at the centre (y flipped per
// command). Keeps no game state; only caches of colours, fonts and widths.
import { canvas, view } from "./layout.js";
import { sprite } from "./sprites.js";

const ctx = canvas.getContext("2d", { alpha: false });

function roundRect(x, y, w, h, r) {
  r = Math.max(0, Math.min(r || 0, w / 2, h / 2));
  ctx.beginPath();
  if (r <= 0) { ctx.rect(x, y, w, h); return; }
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

// "#RRGGBBAA" -> rgba(), remembered: the same few colours come every frame.
const colours = new Map();
function colour(c) {
  let css = colours.get(c);
  if (css === undefined) {
    if (colours.size > 1000) colours.clear();
    css = cssColour(c);
    colours.set(c, css);
  }
  return css;
}
function cssColour(c) {
  if (!c || c.length < 7) return "#fff";
  const r = parseInt(c.substr(1, 2), 16), g = parseInt(c.substr(3, 2), 16), b = parseInt(c.substr(5, 2), 16);
  const a = c.length >= 9 ? parseInt(c.substr(7, 2), 16) / 255 : 1;
  return `rgba(${r},${g},${b},${a.toFixed(3)})`;
}
function alphaOf(c) { return c && c.length >= 9 ? parseInt(c.substr(7, 2), 16) / 255 : 1; }

// Cuts a Filled image down to its fill amount.
function clipFill(cmd, left, top) {
  const fa = cmd.fa === undefined ? 1 : cmd.fa;
  if (!cmd.fm || fa >= 1) return false;
  ctx.save();
  ctx.beginPath();
  if (cmd.fm === "h") ctx.rect(left, top, cmd.w * fa, cmd.h);
  else if (cmd.fm === "v") ctx.rect(left, top + cmd.h * (1 - fa), cmd.w, cmd.h * fa);
  else {
    const cx = left + cmd.w / 2, cy = top + cmd.h / 2, rad = Math.hypot(cmd.w, cmd.h);
    const start = -Math.PI / 2, sweep = Math.PI * 2 * fa;
    ctx.moveTo(cx, cy);
    if (cmd.cw === 0) ctx.arc(cx, cy, rad, start, start - sweep, true);
    else ctx.arc(cx, cy, rad, start, start + sweep, false);
    ctx.closePath();
  }
  ctx.clip();
  return true;
}

function drawRect(cmd) {
  const left = cmd.x - cmd.w / 2, top = -cmd.y - cmd.h / 2;
  const clipped = clipFill(cmd, left, top);
  roundRect(left, top, cmd.w, cmd.h, cmd.cr);
  if (cmd.f2) {
    const g = cmd.v === 0 ? ctx.createLinearGradient(left, 0, left + cmd.w, 0)
                          : ctx.createLinearGradient(0, top, 0, top + cmd.h);
    g.addColorStop(0, colour(cmd.f));
    g.addColorStop(1, colour(cmd.f2));
    ctx.fillStyle = g;
  } else {
    ctx.fillStyle = colour(cmd.f);
  }
  if (alphaOf(cmd.f) > 0 || (cmd.f2 && alphaOf(cmd.f2) > 0)) ctx.fill();
  if (cmd.bw > 0 && cmd.bc) {
    roundRect(left + cmd.bw / 2, top + cmd.bw / 2, cmd.w - cmd.bw, cmd.h - cmd.bw, Math.max(0, (cmd.cr || 0) - cmd.bw / 2));
    ctx.lineWidth = cmd.bw;
    ctx.strokeStyle = colour(cmd.bc);
    ctx.stroke();
  }
  if (clipped) ctx.restore();
}

function drawSprite(cmd) {
  const img = sprite(cmd.p, Math.max(cmd.w, cmd.h) * view.scale);
  if (!img) return;   // a picture not there (yet) draws nothing
  const left = cmd.x - cmd.w / 2, top = -cmd.y - cmd.h / 2;
  const clipped = clipFill(cmd, left, top);
  const a = alphaOf(cmd.t);
  if (a < 1) ctx.globalAlpha = a;
  ctx.drawImage(img, left, top, cmd.w, cmd.h);
  if (a < 1) ctx.globalAlpha = 1;
  if (cmd.t && cmd.t.substr(1, 6).toUpperCase() !== "FFFFFF") {
    // A tint darkens the picture the way a multiplied colour does.
    ctx.globalCompositeOperation = "multiply";
    ctx.fillStyle = colour(cmd.t.substr(0, 7) + "FF");
    ctx.globalAlpha = a;
    ctx.fillRect(left, top, cmd.w, cmd.h);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = "source-over";
  }
  if (clipped) ctx.restore();
}

const FONT = 'system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "Noto Sans CJK SC", sans-serif';

// Text is set at a few font sizes only, a quarter octave apart, and scaled
// to the exact size by the transform. A canvas builds a new font (metrics,
// shaping caches) for every size it sees, which costs about a millisecond,
// and a label that grows or shrinks in a tween would see a new size every
// frame.
function fontStep(fs) { return Math.pow(2, Math.round(Math.log2(fs) * 4) / 4); }

// Widths at the current font. Measuring is the dearest part of setting
// text, and the same words come back every frame.
const widthCache = new Map();
let fontSize = 0;
function setFont(fs) {
  if (fs === fontSize) return;
  fontSize = fs;
  ctx.font = `600 ${fs}px ${FONT}`;
}
function textWidth(text) {
  const key = fontSize + "|" + text;
  let w = widthCache.get(key);
  if (w === undefined) {
    if (widthCache.size > 4000) widthCache.clear();
    w = ctx.measureText(text).width;
    widthCache.set(key, w);
  }
  return w;
}

// Full-width punctuation (the record line's colon) is drawn in its plain
// form where no font of the device has it, rather than as an empty box.
const FULL_WIDTH = /[\uFF01-\uFF5E]/;
const missingGlyph = new Map();
function drawable(text) {
  if (!FULL_WIDTH.test(text)) return text;
  return text.replace(/[\uFF01-\uFF5E]/g, (c) => {
    let missing = missingGlyph.get(c);
    if (missing === undefined) {
      const saved = ctx.font;
      ctx.font = `600 100px ${FONT}`;
      // A glyph no font has is drawn as the first font's empty box, which is
      // as wide as that of a code point nobody draws.
      missing = ctx.measureText(c).width === ctx.measureText("\uE0FF").width;
      ctx.font = saved;
      missingGlyph.set(c, missing);
    }
    return missing ? String.fromCharCode(c.charCodeAt(0) - 0xFEE0) + " " : c;
  });
}

// Splits runs into lines: explicit line breaks, then word wrap to the width.
function layoutText(runs, width) {
  const lines = [[]];
  const widths = [0];
  for (const [text, col] of runs) {
    const parts = drawable(String(text)).split("\n");
    parts.forEach((part, pi) => {
      if (pi > 0) { lines.push([]); widths.push(0); }
      const words = part.split(/(\s+)/);
      for (const word of words) {
        if (word === "") continue;
        const w = textWidth(word);
        let li = lines.length - 1;
        if (widths[li] > 0 && widths[li] + w > width && !/^\s+$/.test(word)) {
          lines.push([]); widths.push(0); li++;
        }
        if (widths[li] === 0 && /^\s+$/.test(word)) continue;
        lines[li].push([word, col, w]);
        widths[li] += w;
      }
    });
  }
  return { lines, widths };
}

// The widest explicit line of the runs at the current font.
function widestLine(runs) {
  let widest = 0;
  for (const line of runs.map(([t]) => String(t)).join("").split("\n"))
    widest = Math.max(widest, textWidth(line));
  return widest;
}

function drawText(cmd) {
  const runs = cmd.runs || [];
  let fs = Math.max(1, cmd.fs || 36);
  let font = fontStep(fs);
  setFont(font);
  if (cmd.fit) {
    // Shrunk to fit its box: a long number or name never runs into its neighbours.
    const widest = widestLine(runs) * fs / font;
    const lines = String(runs.map(([t]) => t).join("")).split("\n").length;
    const byWidth = widest > cmd.w ? cmd.w / widest : 1;
    const byHeight = lines * fs * 1.2 > cmd.h ? cmd.h / (lines * fs * 1.2) : 1;
    const k = Math.min(byWidth, byHeight);
    if (k < 1) { fs = Math.max(1, Math.floor(fs * k)); font = fontStep(fs); setFont(font); }
  }
  // From here on, units of the font: the box is scaled by font / fs.
  const k = fs / font;
  const w = cmd.w / k, h = cmd.h / k;
  const left = cmd.x - cmd.w / 2, top = -cmd.y - cmd.h / 2;
  const scale = view.scale;
  ctx.setTransform(scale * k, 0, 0, scale * k, canvas.width / 2 + left * scale, canvas.height / 2 + top * scale);
  ctx.textBaseline = "middle";
  ctx.textAlign = "left";
  const { lines, widths } = layoutText(runs, (cmd.w + 1) / k);
  const lineH = font * 1.2;
  const al = cmd.al || "MiddleCenter";
  const blockH = lines.length * lineH;
  let y0;
  if (al.startsWith("Upper")) y0 = lineH / 2;
  else if (al.startsWith("Lower")) y0 = h - blockH + lineH / 2;
  else y0 = h / 2 - blockH / 2 + lineH / 2;
  lines.forEach((line, i) => {
    let x;
    if (al.endsWith("Left")) x = 0;
    else if (al.endsWith("Right")) x = w - widths[i];
    else x = w / 2 - widths[i] / 2;
    const y = y0 + i * lineH;
    // Words of one colour go out in one call: painting text is most of the
    // drawing in a software canvas, and it pays per call.
    for (let j = 0; j < line.length;) {
      const col = line[j][1];
      let text = "", tw = 0;
      for (; j < line.length && line[j][1] === col; j++) { text += line[j][0]; tw += line[j][2]; }
      // A soft shadow keeps light text readable on busy pictures.
      ctx.fillStyle = "rgba(5,3,10,0.55)";
      ctx.fillText(text, x + font * 0.04, y + font * 0.06);
      ctx.fillStyle = colour(col);
      ctx.fillText(text, x, y);
      x += tw;
    }
  });
  ctx.setTransform(scale, 0, 0, scale, canvas.width / 2, canvas.height / 2);
}

// The first text a canvas sets finds its font (the system's fallbacks
// included), which is dear on a slow phone: the page does it in a task of its
// own before the first frame, at the size labels use most. Measured only: a
// painted canvas would cost a commit of all its pixels before anything shows.
export function warmUp() {
  const saved = ctx.font;
  ctx.font = `600 ${fontStep(36)}px ${FONT}`;
  ctx.measureText("Descent 0123456789");
  ctx.font = saved;
  fontSize = 0;
}

export function draw(list) {
  const scale = view.scale;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.fillStyle = "#0D0A12";
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  // Reference units, origin at the centre; y is flipped per command.
  ctx.setTransform(scale, 0, 0, scale, canvas.width / 2, canvas.height / 2);
  fontSize = 0;   // a resized canvas or a restored state has its own font
  let depth = 0;
  for (const cmd of list) {
    switch (cmd.k) {
      case "r": drawRect(cmd); break;
      case "s": drawSprite(cmd); break;
      case "t": drawText(cmd); break;
      case "cp":
        ctx.save(); depth++;
        ctx.beginPath();
        ctx.rect(cmd.x - cmd.w / 2, -cmd.y - cmd.h / 2, cmd.w, cmd.h);
        ctx.clip();
        break;
      case "cq": if (depth > 0) { ctx.restore(); depth--; fontSize = 0; } break;
    }
  }
  while (depth-- > 0) ctx.restore();
}
