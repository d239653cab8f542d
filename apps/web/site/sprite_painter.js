// Paints one picture of the sprite sheet (res/sprites.json, written by
// tools/assets/render_sprites.mjs) on a 2D canvas. A picture is data: a glyph
// from the sheet's shared list plus its frame, colours and backdrop, drawn on a
// 256-unit square. The page and the contact sheet tool both paint with this.
"use strict";

(function (root) {
  const S = 256;
  const paths = new Map();   // glyph index -> Path2D, per sheet
  let pathsOf = null;

  function glyph(sheet, i) {
    if (pathsOf !== sheet) { paths.clear(); pathsOf = sheet; }
    let p = paths.get(i);
    if (!p) { p = new Path2D(sheet.glyphs[i]); paths.set(i, p); }
    return p;
  }

  const hex = (c, a) => {
    const n = parseInt(c, 16);
    return a === undefined || a >= 1 ? "#" + c : `rgba(${n >> 16},${(n >> 8) & 255},${n & 255},${a})`;
  };

  // Deterministic little generator for scattered backdrop marks.
  function rng(seed) {
    let s = (seed * 2654435761) >>> 0 || 1;
    return () => { s ^= s << 13; s ^= s >>> 17; s ^= s << 5; return (s >>> 0) / 4294967296; };
  }

  function outline(ctx, r, grow) {
    const fw = r.w, inset = 4 + fw / 2 - grow;
    ctx.beginPath();
    if (r.s === "o") { ctx.arc(128, 128, 124 - fw / 2 + grow, 0, Math.PI * 2); return; }
    const x = inset, w = S - 2 * inset;
    if (r.fr === "notched") {
      const c = 30 - grow * 0.4;
      ctx.moveTo(x + c, x); ctx.lineTo(x + w - c, x); ctx.lineTo(x + w, x + c); ctx.lineTo(x + w, x + w - c);
      ctx.lineTo(x + w - c, x + w); ctx.lineTo(x + c, x + w); ctx.lineTo(x, x + w - c); ctx.lineTo(x, x + c);
      ctx.closePath();
      return;
    }
    const rad = Math.max(6, (r.r ?? 40) + grow);
    ctx.roundRect ? ctx.roundRect(x, x, w, w, rad) : ctx.rect(x, x, w, w);
  }

  function sparkle(ctx, x, y, rad, col, op) {
    const k = rad * 0.28;
    ctx.beginPath();
    ctx.moveTo(x, y - rad);
    ctx.quadraticCurveTo(x + k, y - k, x + rad, y); ctx.quadraticCurveTo(x + k, y + k, x, y + rad);
    ctx.quadraticCurveTo(x - k, y + k, x - rad, y); ctx.quadraticCurveTo(x - k, y - k, x, y - rad);
    ctx.fillStyle = hex(col, op);
    ctx.fill();
  }

  function backdrop(ctx, b) {
    const [kind, col, op, seed] = b;
    const rand = rng(seed || 7);
    ctx.fillStyle = ctx.strokeStyle = hex(col, op);
    ctx.lineWidth = 3;
    ctx.beginPath();
    switch (kind) {
      case "rays": {
        const n = seed || 12;
        for (let i = 0; i < n; i++) {
          const a0 = (i / n) * Math.PI * 2, a1 = a0 + Math.PI / n;
          ctx.moveTo(128, 124);
          ctx.lineTo(128 + 190 * Math.cos(a0), 124 + 190 * Math.sin(a0));
          ctx.lineTo(128 + 190 * Math.cos(a1), 124 + 190 * Math.sin(a1));
          ctx.closePath();
        }
        ctx.fill();
        return;
      }
      case "rings":
        for (let rad = 30; rad < 200; rad += 26) { ctx.moveTo(128 + rad, 128); ctx.arc(128, 128, rad, 0, Math.PI * 2); }
        ctx.stroke();
        return;
      case "dust":
        for (let i = 0; i < 46; i++) {
          const x = rand() * S, y = rand() * S, rad = 1.5 + rand() * 3.5;
          ctx.moveTo(x + rad, y); ctx.arc(x, y, rad, 0, Math.PI * 2);
        }
        ctx.fill();
        return;
      case "waves":
        for (let y = 40; y < S; y += 30) {
          ctx.moveTo(0, y);
          for (let x = 0; x <= S; x += 32) ctx.quadraticCurveTo(x + 8, y - 10, x + 16, y), ctx.quadraticCurveTo(x + 24, y + 10, x + 32, y);
        }
        ctx.stroke();
        return;
      case "bricks":
        for (let row = 0, y = 0; y < S; y += 28, row++) {
          ctx.moveTo(0, y); ctx.lineTo(S, y);
          for (let x = (row % 2) * 28; x < S; x += 56) { ctx.moveTo(x, y); ctx.lineTo(x, y + 28); }
        }
        ctx.stroke();
        return;
      case "scales":
        for (let row = 0, y = 10; y < S + 20; y += 22, row++)
          for (let x = (row % 2) * 18; x < S + 20; x += 36) { ctx.moveTo(x + 18, y); ctx.arc(x, y, 18, 0, Math.PI); }
        ctx.stroke();
        return;
      case "web":
        for (let i = 0; i < 12; i++) {
          const a = (i / 12) * Math.PI * 2;
          ctx.moveTo(128, 128); ctx.lineTo(128 + 190 * Math.cos(a), 128 + 190 * Math.sin(a));
        }
        for (let rad = 28; rad < 190; rad += 30)
          for (let i = 0; i <= 12; i++) {
            const a = (i / 12) * Math.PI * 2, x = 128 + rad * Math.cos(a), y = 128 + rad * Math.sin(a);
            i ? ctx.quadraticCurveTo(128 + rad * 0.8 * Math.cos(a - Math.PI / 12), 128 + rad * 0.8 * Math.sin(a - Math.PI / 12), x, y) : ctx.moveTo(x, y);
          }
        ctx.lineWidth = 2;
        ctx.stroke();
        return;
      case "runes": {
        ctx.lineWidth = 4;
        ctx.moveTo(128 + 96, 128); ctx.arc(128, 128, 96, 0, Math.PI * 2);
        ctx.moveTo(128 + 112, 128); ctx.arc(128, 128, 112, 0, Math.PI * 2);
        for (let i = 0; i < 5; i++) {   // a star through the circle
          const a = -Math.PI / 2 + (i * 4 * Math.PI) / 5;
          const x = 128 + 96 * Math.cos(a), y = 128 + 96 * Math.sin(a);
          i ? ctx.lineTo(x, y) : ctx.moveTo(x, y);
        }
        ctx.closePath();
        ctx.stroke();
        return;
      }
    }
  }

  function frameMarks(ctx, r, c) {
    const fw = r.w, inset = 4 + fw / 2;
    ctx.fillStyle = "#" + c[1];
    ctx.strokeStyle = "rgba(0,0,0,.55)";
    ctx.lineWidth = 2;
    switch (r.fr) {
      case "double":
        outline(ctx, r, -fw / 2 - 7);
        ctx.strokeStyle = "#" + c[0]; ctx.lineWidth = 3; ctx.stroke();
        return;
      case "studs":
        ctx.beginPath();
        for (const [x, y] of [[inset, inset + 44], [inset + 44, inset], [S - inset, inset + 44], [S - inset - 44, inset],
          [inset, S - inset - 44], [inset + 44, S - inset], [S - inset, S - inset - 44], [S - inset - 44, S - inset],
          [128, inset], [128, S - inset], [inset, 128], [S - inset, 128]]) {
          ctx.moveTo(x + 6, y); ctx.arc(x, y, 6, 0, Math.PI * 2);
        }
        ctx.fill(); ctx.stroke();
        return;
      case "thorns": {
        ctx.beginPath();
        const t = 16, e = inset + fw / 2;
        for (const x of [64, 128, 192]) {
          ctx.moveTo(x - 9, e); ctx.lineTo(x, e + t); ctx.lineTo(x + 9, e);
          ctx.moveTo(x - 9, S - e); ctx.lineTo(x, S - e - t); ctx.lineTo(x + 9, S - e);
          ctx.moveTo(e, x - 9); ctx.lineTo(e + t, x); ctx.lineTo(e, x + 9);
          ctx.moveTo(S - e, x - 9); ctx.lineTo(S - e - t, x); ctx.lineTo(S - e, x + 9);
        }
        ctx.fillStyle = "#" + c[0];
        ctx.fill(); ctx.stroke();
        return;
      }
      case "corners": {
        ctx.beginPath();
        const a = inset - 2, l = 46;
        for (const [x, y, sx, sy] of [[a, a, 1, 1], [S - a, a, -1, 1], [a, S - a, 1, -1], [S - a, S - a, -1, -1]]) {
          ctx.moveTo(x, y); ctx.lineTo(x + sx * l, y); ctx.lineTo(x + sx * (l - 10), y + sy * 10);
          ctx.lineTo(x + sx * 10, y + sy * 10); ctx.lineTo(x + sx * 10, y + sy * (l - 10)); ctx.lineTo(x, y + sy * l);
          ctx.closePath();
        }
        ctx.fill(); ctx.stroke();
        return;
      }
    }
  }

  function op(ctx, sheet, o) {
    switch (o[0]) {
      case "s": sparkle(ctx, o[1], o[2], o[3], o[4], o[5]); return;
      case "p": {   // quality pips: n diamonds on one row
        const [, n, col, y] = o, gap = 22, x0 = 128 - ((n - 1) * gap) / 2;
        ctx.beginPath();
        for (let i = 0; i < n; i++) {
          const x = x0 + i * gap;
          ctx.moveTo(x, y - 9); ctx.lineTo(x + 8, y); ctx.lineTo(x, y + 9); ctx.lineTo(x - 8, y); ctx.closePath();
        }
        ctx.fillStyle = "#" + col; ctx.fill();
        ctx.strokeStyle = "rgba(0,0,0,.55)"; ctx.lineWidth = 2; ctx.stroke();
        return;
      }
      case "e":
        ctx.beginPath(); ctx.ellipse(o[1], o[2], o[3], o[4], 0, 0, Math.PI * 2);
        ctx.fillStyle = hex(o[5], o[6]); ctx.fill();
        return;
      case "b": {   // a small glyph in a disc (the boss crown)
        const [, g, cx, cy, rad, disc, ink, ring] = o;
        ctx.beginPath(); ctx.arc(cx, cy, rad, 0, Math.PI * 2);
        ctx.fillStyle = "#" + disc; ctx.fill();
        ctx.strokeStyle = "#" + ring; ctx.lineWidth = 4; ctx.stroke();
        const box = sheet.glyphBox || 512, s = (rad * 1.5) / box;
        ctx.save();
        ctx.translate(cx - (box / 2) * s, cy - (box / 2) * s); ctx.scale(s, s);
        ctx.fillStyle = "#" + ink; ctx.fill(glyph(sheet, g));
        ctx.restore();
        return;
      }
    }
  }

  // Paints picture `r` of `sheet` into the square (0, 0)-(size, size) of ctx.
  function paint(ctx, sheet, r, size) {
    const c = r.c;   // frame, frame light, frame dark, top, bottom, glow, ink, ink low
    ctx.save();
    ctx.scale(size / S, size / S);
    outline(ctx, r, 0);
    const bg = ctx.createLinearGradient(0, 0, 0, S);
    bg.addColorStop(0, "#" + c[3]); bg.addColorStop(1, "#" + c[4]);
    ctx.fillStyle = bg; ctx.fill();
    const [gx, gy, gs] = r.gw || [0.5, 0.42, 0.5];
    const glow = ctx.createRadialGradient(gx * S, gy * S, 0, gx * S, gy * S, 0.55 * S);
    glow.addColorStop(0, hex(c[5], gs)); glow.addColorStop(1, hex(c[5], 0));
    ctx.fillStyle = glow; ctx.fill();

    ctx.save();
    ctx.clip();
    if (r.b) backdrop(ctx, r.b);
    ctx.restore();

    const gsz = r.z ?? 176, gyc = r.y ?? 126;
    if (r.fl) op(ctx, sheet, ["e", 128, gyc + gsz * 0.47, gsz * 0.36, gsz * 0.07, "000000", 0.35]);
    // Glyph paths are in units of the sheet's glyph box (the icon set's own 512 when it names none).
    const box = sheet.glyphBox || 512, p = glyph(sheet, r.g), s = gsz / box;
    ctx.save();
    ctx.translate(128 - (box / 2) * s * (r.f ? -1 : 1), gyc - (box / 2) * s);
    ctx.scale(r.f ? -s : s, s);
    ctx.save(); ctx.translate(0, 6 / s); ctx.fillStyle = "rgba(0,0,0,.45)"; ctx.fill(p); ctx.restore();
    const [olc, olo] = r.ol || ["000000", 0.6];
    ctx.lineJoin = "round"; ctx.lineWidth = 7 / s; ctx.strokeStyle = hex(olc, olo); ctx.stroke(p);
    const ink = ctx.createLinearGradient(0, 0, 0, box);
    ink.addColorStop(0, "#" + c[6]); ink.addColorStop(1, "#" + c[7]);
    ctx.fillStyle = ink; ctx.fill(p);
    ctx.restore();

    outline(ctx, r, 0);
    const gloss = ctx.createLinearGradient(0, 0, 0, S);
    gloss.addColorStop(0, "rgba(255,255,255,.14)"); gloss.addColorStop(0.45, "rgba(255,255,255,0)");
    ctx.fillStyle = gloss; ctx.fill();
    for (const o of r.x || []) op(ctx, sheet, o);

    outline(ctx, r, 0);
    const fr = ctx.createLinearGradient(0, 0, S, S);
    fr.addColorStop(0, "#" + c[1]); fr.addColorStop(0.5, "#" + c[0]); fr.addColorStop(1, "#" + c[2]);
    ctx.strokeStyle = fr; ctx.lineWidth = r.w; ctx.stroke();
    outline(ctx, r, -r.w / 2 - 3);
    ctx.strokeStyle = "rgba(255,255,255,.16)"; ctx.lineWidth = 2; ctx.stroke();
    frameMarks(ctx, r, c);
    for (const o of r.o || []) op(ctx, sheet, o);
    ctx.restore();
  }

  root.SpritePainter = { paint, size: S };
})(typeof window !== "undefined" ? window : globalThis);
