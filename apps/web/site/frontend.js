// The page around the game: canvas, pointer, sound, save folder, store dialog.
// The game (game.js / game.wasm) only knows its reference canvas, 1080 wide
// and 1920..2520 high as the page's shape says, with the origin at the centre
// and y up; everything browser-shaped is here.
"use strict";

(function () {
  const REF_W = 1080, REF_H = 1920;
  // A frame may cover the whole sleep before a due wake-up; hidden time never
  // reaches a frame (the loop stops while hidden).
  const MAX_DT = 2.0;
  const MAX_DPR = 2;
  const SAVE_DIR = "/save";
  const SAVE_FILE = SAVE_DIR + "/SaveData.json";
  // The sequence number of the newest write, kept beside the save in the
  // same store, and the journal: a copy of the newest save text with its
  // number in localStorage, written synchronously, so a page that ends before
  // browser storage took the file still keeps its last write.
  const SEQ_FILE = SAVE_DIR + "/SaveData.json.seq";
  const JOURNAL_KEY = "ninefold-descent.save-journal";

  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  const splash = document.getElementById("splash");
  const errorBox = document.getElementById("error");

  const hook = { ready: false, frames: 0, firstFrameMs: null, errors: [], sounds: [], saves: 0, syncs: 0 };
  window.__game = hook;

  function fail(message) {
    hook.errors.push(String(message));
    errorBox.textContent = String(message);
    errorBox.style.display = "block";
  }
  window.addEventListener("error", (e) => fail(e.message || e));

  // ---------------------------------------------------------------- layout
  // The canvas is 1080 units wide; its height follows the page between 16:9
  // and 21:9 portrait. A page wider than 9:16 gets a centred column (the
  // backdrop either side is CSS); a taller one than 9:21 a centred band.
  let cssW = 0, cssH = 0, dpr = 1, scale = 1;
  let refH = REF_H, safeTop = 0, safeBottom = 0;
  let onShape = null;   // the game's game_resize, once it is loaded
  const MAX_REF_H = REF_W * 21 / 9;
  const insetProbe = document.getElementById("insets");

  // env(safe-area-inset-*) in CSS pixels, read from a probe element.
  function safeInsets() {
    if (!insetProbe) return [0, 0];
    const st = getComputedStyle(insetProbe);
    return [parseFloat(st.paddingTop) || 0, parseFloat(st.paddingBottom) || 0];
  }

  // A phone held sideways gets the "turn your phone" screen; a tablet or a
  // desktop window in landscape gets the portrait column.
  function phoneLandscape(vw, vh) {
    const coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
    return vw > vh && coarse && Math.min(vw, vh) < 500;
  }

  function resize() {
    const vw = window.innerWidth, vh = window.innerHeight;
    document.body.classList.toggle("turn", phoneLandscape(vw, vh));
    if (vw / vh > REF_W / REF_H) { cssH = vh; cssW = vh * REF_W / REF_H; }
    else if (vw / vh < REF_W / MAX_REF_H) { cssW = vw; cssH = vw * MAX_REF_H / REF_W; }
    else { cssW = vw; cssH = vh; }
    dpr = Math.min(window.devicePixelRatio || 1, MAX_DPR);
    canvas.style.width = cssW + "px";
    canvas.style.height = cssH + "px";
    canvas.width = Math.round(cssW * dpr);
    canvas.height = Math.round(cssH * dpr);
    scale = canvas.width / REF_W;
    const unitsPerPx = REF_W / cssW;
    refH = Math.round(cssH * unitsPerPx);
    // Insets count only where the canvas reaches the page's edge.
    const [top, bottom] = safeInsets();
    const gapV = (vh - cssH) / 2;
    safeTop = Math.max(0, top - gapV) * unitsPerPx;
    safeBottom = Math.max(0, bottom - gapV) * unitsPerPx;
    hook.screen = { refHeight: refH, safeTop, safeBottom, cssW, cssH };
    if (onShape) onShape(refH, safeTop, safeBottom);
  }
  window.addEventListener("resize", resize);
  window.addEventListener("orientationchange", resize);
  resize();

  function toReference(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    const x = (clientX - r.left) / r.width * REF_W - REF_W / 2;
    const y = refH / 2 - (clientY - r.top) / r.height * refH;
    return [x, y];
  }

  // ---------------------------------------------------------------- sprites
  // Every picture is data in one sheet (res/sprites.json: shared glyph paths plus a
  // record per picture), painted by sprite_painter.js into a small canvas the first
  // time it is drawn, a few milliseconds' worth a frame, and kept while the screen uses it.
  let sheet = null;
  const sprites = new Map();   // path -> painted canvas, least recently drawn first
  let spritePixels = 0, budgetAt = -1e9;
  let spriteArrived = false;   // a picture became available since the last draw
  const SPRITE_PIXELS = 3e6;   // about 12 MB of painted pictures at most
  function sprite(path, px) {
    const rec = sheet && sheet.sprites[path];
    if (!rec) return null;
    const want = Math.min(320, Math.max(32, Math.ceil(px / 32) * 32));
    let img = sprites.get(path);
    if (img) { sprites.delete(path); sprites.set(path, img); }
    if (img && img.width >= want) return img;
    // At most about 4 ms of painting a frame; the rest wait for the next one.
    const now = performance.now();
    if (now - budgetAt > 12) budgetAt = now;
    else if (now - budgetAt > 4) { spriteArrived = true; return img || null; }
    const c = document.createElement("canvas");
    c.width = c.height = want;
    window.SpritePainter.paint(c.getContext("2d"), sheet, rec, want);
    if (img) spritePixels -= img.width * img.height;
    sprites.set(path, c);
    spritePixels += want * want;
    for (const [p, old] of sprites) {
      if (spritePixels <= SPRITE_PIXELS || p === path) break;
      sprites.delete(p);
      spritePixels -= old.width * old.height;
    }
    return c;
  }
  function preloadSprites() {
    fetch("res/sprites.json").then((r) => r.ok ? r.json() : null).then((s) => {
      if (s && s.sprites && window.SpritePainter) { sheet = s; spriteArrived = true; wake(); }
    }).catch(() => {});
  }

  // ---------------------------------------------------------------- drawing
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
    const img = sprite(cmd.p, Math.max(cmd.w, cmd.h) * scale);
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

  function draw(list) {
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

  // ---------------------------------------------------------------- sound
  const audio = { ctx: null, buffers: new Map(), loading: new Map(), loops: new Map(), unlocked: false };
  function unlockAudio() {
    if (!audio.ctx) {
      const AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return;
      audio.ctx = new AC();
      fetch("res/Sound/sounds.json").then((r) => r.ok ? r.json() : []).then((names) => names.forEach(loadClip)).catch(() => {});
    }
    if (audio.ctx.state !== "running") audio.ctx.resume().catch(() => {});
    audio.unlocked = true;
  }
  function loadClip(name) {
    if (audio.buffers.has(name) || audio.loading.has(name) || !audio.ctx) return audio.loading.get(name);
    const p = fetch("res/Sound/" + name + ".wav").then((r) => r.arrayBuffer())
      .then((data) => new Promise((ok, bad) => audio.ctx.decodeAudioData(data, ok, bad)))
      .then((buf) => { audio.buffers.set(name, buf); return buf; })
      .catch(() => null);
    audio.loading.set(name, p);
    return p;
  }
  function playClip(name, loop, volume, source) {
    hook.sounds.push(name);
    if (hook.sounds.length > 200) hook.sounds.splice(0, 100);
    if (!audio.ctx || audio.ctx.state !== "running") return;
    const buf = audio.buffers.get(name);
    if (!buf) { loadClip(name); return; }
    const node = audio.ctx.createBufferSource();
    node.buffer = buf;
    const gain = audio.ctx.createGain();
    gain.gain.value = volume === undefined ? 1 : volume;
    node.connect(gain).connect(audio.ctx.destination);
    if (loop) {
      stopLoop(source);
      node.loop = true;
      audio.loops.set(source, node);
    }
    node.start();
  }
  function stopLoop(source) {
    const old = audio.loops.get(source);
    if (old) { try { old.stop(); } catch (e) { /* already stopped */ } audio.loops.delete(source); }
  }
  function handleSounds(json) {
    if (!json || json === "[]") return;
    for (const r of JSON.parse(json)) {
      if (r.op === "stop") stopLoop(r.source || "music");
      else playClip(r.clip, r.op === "loop", r.volume, r.source || "music");
    }
  }
  // Browsers start audio only from a user gesture; touchend and click count.
  for (const type of ["touchend", "click", "pointerup", "keydown"])
    window.addEventListener(type, unlockAudio, { passive: true });
  window.addEventListener("pageshow", () => { if (audio.ctx) audio.ctx.resume().catch(() => {}); });

  // ---------------------------------------------------------------- saves
  let saveSeq = 0;
  let syncing = false, syncAgain = false;

  // A save text the game can load: a JSON object of typed entries holding the
  // record's own keys. Anything else is never put in place of a readable save.
  function validSave(text) {
    let doc;
    try { doc = JSON.parse(text); } catch (e) { return false; }
    if (!doc || typeof doc !== "object" || Array.isArray(doc)) return false;
    for (const key of ["NowDungeon", "PlayerLevel", "Gold_L"]) {
      const entry = doc[key];
      if (!entry || typeof entry !== "object" || typeof entry.type !== "string" || !Number.isFinite(entry.value)) return false;
    }
    return true;
  }
  function readText(FS, path) {
    try { return FS.readFile(path, { encoding: "utf8" }); } catch (e) { return null; }
  }
  function freeAsideName(FS, path) {
    for (let n = 1; n < 1000; n++) {
      const aside = path + ".broken" + n;
      try { FS.stat(aside); } catch (e) { return aside; }
    }
    return null;
  }

  // Before the game starts: the newest valid copy of the save wins, the store's
  // file or the journal. A broken copy is kept aside, never loaded over a good one.
  function reconcileSave(FS) {
    const fileText = readText(FS, SAVE_FILE);
    const fileOk = fileText !== null && validSave(fileText);
    const fileSeq = parseInt(readText(FS, SEQ_FILE) || "0", 10) || 0;
    let journal = null;
    const raw = (() => { try { return localStorage.getItem(JOURNAL_KEY); } catch (e) { return null; } })();
    if (raw !== null) {
      try { journal = JSON.parse(raw); } catch (e) { journal = null; }
      if (!journal || typeof journal.text !== "string" || !Number.isFinite(journal.seq) || !validSave(journal.text)) {
        try {
          localStorage.setItem(JOURNAL_KEY + ".broken", raw);
          localStorage.removeItem(JOURNAL_KEY);
        } catch (e) { /* storage refused: the file is used either way */ }
        hook.journalBroken = true;
        journal = null;
      }
    }
    saveSeq = Math.max(fileSeq, journal ? journal.seq : 0);
    if (!journal || (fileOk && journal.seq <= fileSeq)) return "file";
    // The journal is newer than what reached browser storage, or the file is broken.
    if (fileText !== null) {
      if (fileOk) { try { FS.rename(SAVE_FILE, SAVE_FILE + ".bak"); } catch (e) { /* no backup then */ } }
      else {
        const aside = freeAsideName(FS, SAVE_FILE);
        if (aside) FS.rename(SAVE_FILE, aside);
        else return "file";  // nowhere to keep it: the game's own loader decides
      }
    }
    FS.writeFile(SAVE_FILE, journal.text);
    FS.writeFile(SEQ_FILE, String(journal.seq));
    return "journal";
  }

  // Every finished write: a new number, the journal (synchronous, so it holds
  // even when the page is gone before the next step), then browser storage.
  function onSaveWritten() {
    hook.saves++;
    saveSeq++;
    try { game.FS.writeFile(SEQ_FILE, String(saveSeq)); } catch (e) { /* the journal still has it */ }
    const text = readText(game.FS, SAVE_FILE);
    if (text !== null) {
      try {
        localStorage.setItem(JOURNAL_KEY, JSON.stringify({ seq: saveSeq, text }));
        hook.journalSeq = saveSeq;
      } catch (e) { hook.journalFailed = (hook.journalFailed || 0) + 1; }
    }
    syncSaves();
  }

  // Between the periodic writes the journal gets what is waiting for the next
  // one, several times a second: a browser shut down without any page event
  // (no hide, no pagehide) still keeps all but its last moment of play. A big
  // save journals less often, so the copying stays a small share of the time.
  const JOURNAL_EVERY_MS = 200;
  let lastJournal = 0, journalGap = JOURNAL_EVERY_MS;
  function journalPending(now) {
    if (now - lastJournal < journalGap) return;
    lastJournal = now;
    const t0 = performance.now();
    const text = api.pendingSaveText();
    if (!text) return;
    try {
      localStorage.setItem(JOURNAL_KEY, JSON.stringify({ seq: saveSeq + 1, text }));
      saveSeq++;
      hook.journalSeq = saveSeq;
    } catch (e) { hook.journalFailed = (hook.journalFailed || 0) + 1; }
    journalGap = Math.max(JOURNAL_EVERY_MS, 50 * (performance.now() - t0));
  }

  // Saves are copied to browser storage one sync at a time; a write during a
  // sync queues exactly one more.
  function syncSaves() {
    if (!game) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    game.FS.syncfs(false, (err) => {
      syncing = false;
      hook.syncs++;
      if (err) fail("Could not store the save: " + err);
      if (syncAgain) { syncAgain = false; syncSaves(); }
    });
  }

  // ---------------------------------------------------------------- game
  let game = null;
  let api = null;

  function startGame(module) {
    game = module;
    api = {
      start: module.cwrap("game_start", null, []),
      frame: module.cwrap("game_frame", "string", ["number"]),
      nextDue: module.cwrap("game_next_due", "number", []),
      pendingSaveText: module.cwrap("game_pending_save_text", "string", []),
      pointer: module.cwrap("game_pointer", null, ["number", "number", "number"]),
      sounds: module.cwrap("game_take_sounds", "string", []),
      quit: module.cwrap("game_quit", null, []),
      hidden: module.cwrap("game_hidden", null, []),
      shown: module.cwrap("game_shown", null, []),
      purchase: module.cwrap("game_purchase_pending", "string", []),
      answer: module.cwrap("game_purchase_answer", null, ["number"]),
      query: module.cwrap("game_query", "string", ["string"]),
      ready: module.cwrap("game_ready", "number", []),
      resize: module.cwrap("game_resize", null, ["number", "number", "number"]),
      reducedMotion: module.cwrap("game_reduced_motion", null, ["number"]),
    };
    // The page's shape and motion preference reach the game before it starts.
    onShape = api.resize;
    onShape(refH, safeTop, safeBottom);
    bindMotion();
    hook.query = (path) => JSON.parse(api.query(path));
    // Where a node is on the page, in CSS pixels (tests tap there).
    hook.rect = (path) => {
      const q = hook.query(path);
      if (!q.exists) return null;
      const r = canvas.getBoundingClientRect();
      const sx = r.width / REF_W, sy = r.height / refH;
      return { x: r.left + (q.x + REF_W / 2) * sx, y: r.top + (refH / 2 - q.y) * sy,
               w: q.w * sx, h: q.h * sy, active: q.active, text: q.text };
    };
    hook.text = (path) => { const q = hook.query(path); return q.exists ? q.text : null; };
    hook.active = (path) => { const q = hook.query(path); return !!(q.exists && q.active); };

    // The save folder must be loaded from browser storage before the game
    // starts: nothing may write before that.
    try { module.FS.mkdir(SAVE_DIR); } catch (e) { /* exists */ }
    module.FS.mount(module.IDBFS, {}, SAVE_DIR);
    module.FS.syncfs(true, (err) => {
      if (err) fail("Could not read the save: " + err);
      try { hook.saveSource = reconcileSave(module.FS); }
      catch (e) { hook.saveSource = "file"; console.warn("save journal: " + e); }
      module.onSaveWritten = onSaveWritten;
      fileExchange.beforeStart(module);
      api.start();
      // A save restored from the journal reaches browser storage at once.
      if (hook.saveSource === "journal") syncSaves();
      bindInput();
      bindLifecycle();
      wake();
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // The loop runs frames only while something is due: an animation, input, or
  // the next routine wake-up, whose time the game reports. Between those the
  // page sleeps; game time stays exact because a frame covers the sleep.
  let last = 0;
  let storeOpen = false;
  let lastJson = "";
  let lastSize = "";
  let frameRequested = false, timer = 0, pageHidden = false;
  let settle = 0;   // frames to run after input, so its layout and draw land
  hook.wakes = 0;

  function wake() {
    if (!api || pageHidden || frameRequested) return;
    if (timer) { clearTimeout(timer); timer = 0; }
    frameRequested = true;
    requestAnimationFrame(loop);
  }
  function sleepFor(seconds) {
    if (timer) clearTimeout(timer);
    // A little early, so the frame that follows lands on the due time.
    timer = setTimeout(() => { timer = 0; hook.wakes++; wake(); }, Math.max(0, seconds * 1000 - 4));
  }
  function schedule() {
    if (pageHidden) return;
    const due = api.nextDue();
    // Pictures still to paint (a few a frame) keep the frames coming too.
    if (settle > 0 || due === 0 || storeOpen || spriteArrived) { settle = Math.max(0, settle - 1); wake(); return; }
    if (due > 0) sleepFor(due);
    // else nothing is due: input, a picture or a resize wakes the loop.
  }

  function loop(now) {
    frameRequested = false;
    if (pageHidden) return;
    const t0 = performance.now();
    const dt = last ? Math.min(MAX_DT, (now - last) / 1000) : 0;
    last = now;
    const json = api.frame(dt);
    // An unchanged screen is not drawn again (phones keep their battery).
    const size = canvas.width + "x" + canvas.height;
    if (json !== lastJson || spriteArrived || size !== lastSize) {
      lastJson = json;
      lastSize = size;
      spriteArrived = false;
      let list;
      try { list = JSON.parse(json); }
      catch (e) { fail(e); list = []; }
      draw(list);
      hook.draws = (hook.draws || 0) + 1;
    }
    handleSounds(api.sounds());
    hook.frames++;
    const spent = performance.now() - t0;
    hook.frameMs = hook.frameMs || [];
    hook.frameMs.push(spent);
    if (hook.frameMs.length > 600) hook.frameMs.splice(0, 300);
    if (!hook.ready && api.ready()) {
      hook.ready = true;
      hook.firstFrameMs = performance.now();
      splash.style.opacity = "0";
      // The rest of the pictures load once the first screen is up, so they
      // never compete with the game's own download.
      preloadSprites();
      setTimeout(() => { splash.style.display = "none"; }, 260);
      settle = 2;
    }
    if (!storeOpen) {
      const pending = api.purchase();
      if (pending) openStore(JSON.parse(pending));
    }
    journalPending(now);
    fileExchange.poll();
    schedule();
  }

  // The browser's reduced-motion preference, now and when it changes.
  function bindMotion() {
    if (!window.matchMedia) return;
    const query = window.matchMedia("(prefers-reduced-motion: reduce)");
    const apply = () => { api.reducedMotion(query.matches ? 1 : 0); hook.reducedMotion = query.matches; };
    apply();
    if (query.addEventListener) query.addEventListener("change", apply);
  }

  // ---------------------------------------------------------------- input
  function bindInput() {
    let active = null;   // one pointer at a time, like a thumb
    const send = (kind, e) => {
      const [x, y] = toReference(e.clientX, e.clientY);
      hook.pointers = (hook.pointers || 0) + 1;
      api.pointer(kind, x, y);
      settle = 3;
      wake();
    };
    canvas.addEventListener("pointerdown", (e) => {
      if (active !== null) return;
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
      send(0, e);
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => { if (e.pointerId === active) send(1, e); });
    const end = (e) => {
      if (e.pointerId !== active) return;
      active = null;
      send(2, e);
    };
    canvas.addEventListener("pointerup", end);
    canvas.addEventListener("pointercancel", end);
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    window.addEventListener("resize", wake);
  }

  // ---------------------------------------------------------------- lifecycle
  // Every way a page ends starts with one of these: hidden (a phone may kill
  // it from there), pagehide (closed, navigated, or put in the back-forward
  // cache), freeze. Each writes the record now, with the logout stamp of this
  // moment, into the journal at once and into browser storage as fast as it goes.
  function pageEnds() {
    if (pageHidden) return;
    pageHidden = true;
    if (timer) { clearTimeout(timer); timer = 0; }
    api.hidden();
    syncSaves();
  }
  function pageBack() {
    if (!pageHidden || document.visibilityState === "hidden") return;
    pageHidden = false;
    last = 0;   // the hidden time is paid as time away, never as frames
    api.shown();
    if (audio.ctx) audio.ctx.resume().catch(() => {});
    settle = 2;
    wake();
  }
  function bindLifecycle() {
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") pageEnds();
      else pageBack();
    });
    window.addEventListener("pagehide", pageEnds);
    window.addEventListener("pageshow", (e) => { if (e.persisted) pageBack(); });
    document.addEventListener("freeze", pageEnds);
    document.addEventListener("resume", pageBack);
  }

  // ---------------------------------------------------------------- store
  const store = document.getElementById("store");
  function openStore(product) {
    storeOpen = true;
    document.getElementById("store-what").textContent = product.title || product.id;
    document.getElementById("store-price").textContent = product.price || "";
    store.style.display = "flex";
    storeOpenedAt = performance.now();
    hook.storeOpen = true;
  }
  function closeStore(ok) {
    store.style.display = "none";
    storeOpen = false;
    hook.storeOpen = false;
    api.answer(ok ? 1 : 0);
    settle = 3;
    wake();
  }
  // The tap that opened the dialog ends with a click at the same spot; it must not answer it.
  let storeOpenedAt = 0;
  const answered = (ok) => () => { if (performance.now() - storeOpenedAt > 400) closeStore(ok); };
  document.getElementById("store-buy").addEventListener("click", answered(true));
  document.getElementById("store-cancel").addEventListener("click", answered(false));

  // ---------------------------------------------------------------- save files
  // The save the player owns: the game offers an export (a download, and its
  // text for phones that block downloads) or asks for a file to import (a
  // file picker or pasted text). The game checks and applies it; a good
  // import is written through the game's own save write, so the journal and
  // its sequence number follow as for any save.
  const fileExchange = (function () {
    const box = document.getElementById("files");
    const title = document.getElementById("files-title");
    const note = document.getElementById("files-note");
    const area = document.getElementById("files-text");
    const picker = document.getElementById("files-picker");
    const pickBtn = document.getElementById("files-pick");
    const okBtn = document.getElementById("files-ok");
    const copyBtn = document.getElementById("files-copy");
    const closeBtn = document.getElementById("files-close");
    let mode = null;   // "offer" | "ask"
    let fns = null;

    function beforeStart(module) {
      fns = {
        request: module.cwrap("game_file_request", "string", []),
        deliver: module.cwrap("game_file_deliver", "string", ["string"]),
        cancel: module.cwrap("game_file_cancel", null, []),
        motion: module.cwrap("game_reduced_motion", null, ["number"]),
      };
      const reduced = window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches;
      fns.motion(reduced ? 1 : 0);
      hook.prefersReducedMotion = !!reduced;
      // Settings and statistics are stored, not journalled.
      module.onSideFileWritten = () => syncSaves();
    }
    function show(kind, req) {
      mode = kind;
      title.textContent = req.title || (kind === "offer" ? "Export save" : "Import save");
      area.value = kind === "offer" ? req.text : "";
      area.readOnly = kind === "offer";
      note.textContent = kind === "offer"
        ? "The file is downloading. If your phone blocks downloads, copy this text and keep it somewhere safe."
        : "Choose a save file, or paste a save's text below.";
      pickBtn.style.display = kind === "ask" ? "" : "none";
      okBtn.style.display = kind === "ask" ? "" : "none";
      copyBtn.style.display = kind === "offer" ? "" : "none";
      box.style.display = "flex";
      hook.filesOpen = kind;
    }
    function hide() {
      box.style.display = "none";
      hook.filesOpen = null;
      mode = null;
      settle = 3;
      wake();
    }
    function download(name, text) {
      try {
        const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
        const a = document.createElement("a");
        a.href = url;
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
      } catch (e) { /* the text stays in the dialog to copy */ }
    }
    function deliver(text) {
      const answer = fns.deliver(text);
      hook.importAnswer = answer;
      hide();
    }
    function poll() {
      if (!fns || mode) return;
      const json = fns.request();
      if (!json) return;
      const req = JSON.parse(json);
      if (req.kind === "offer") {
        hook.lastExport = { name: req.name, text: req.text };
        download(req.name, req.text);
        show("offer", req);
      } else {
        show("ask", req);
      }
    }
    pickBtn.addEventListener("click", () => picker.click());
    picker.addEventListener("change", () => {
      const file = picker.files && picker.files[0];
      picker.value = "";
      if (!file) return;
      file.text().then(deliver, () => deliver(""));
    });
    okBtn.addEventListener("click", () => deliver(area.value));
    copyBtn.addEventListener("click", () => {
      area.select();
      if (navigator.clipboard) navigator.clipboard.writeText(area.value).catch(() => document.execCommand("copy"));
      else document.execCommand("copy");
    });
    closeBtn.addEventListener("click", () => {
      if (mode === "ask" && fns) fns.cancel();
      hide();
    });
    return { beforeStart, poll };
  })();

  // ---------------------------------------------------------------- boot
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
  createGame({
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    onRuntimeReady: null,
  }).then(startGame).catch(fail);
})();
