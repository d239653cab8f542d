// The page around the game: canvas, pointer, sound, save folder, store dialog.
// The game (game.js / game.wasm) only knows its 1080 x 1920 reference canvas
// with the origin at the centre and y up; everything browser-shaped is here.
"use strict";

(function () {
  const REF_W = 1080, REF_H = 1920;
  const MAX_DT = 0.1;          // a tab back from the background must not replay its absence
  const MAX_DPR = 2;
  const SAVE_DIR = "/save";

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
  let cssW = 0, cssH = 0, dpr = 1, scale = 1;

  function resize() {
    const vw = window.innerWidth, vh = window.innerHeight;
    // Letter-boxed to 9:16 portrait.
    if (vw / vh > REF_W / REF_H) { cssH = vh; cssW = vh * REF_W / REF_H; }
    else { cssW = vw; cssH = vw * REF_H / REF_W; }
    dpr = Math.min(window.devicePixelRatio || 1, MAX_DPR);
    canvas.style.width = cssW + "px";
    canvas.style.height = cssH + "px";
    canvas.width = Math.round(cssW * dpr);
    canvas.height = Math.round(cssH * dpr);
    scale = canvas.width / REF_W;
  }
  window.addEventListener("resize", resize);
  resize();

  function toReference(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    const x = (clientX - r.left) / r.width * REF_W - REF_W / 2;
    const y = REF_H / 2 - (clientY - r.top) / r.height * REF_H;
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
      if (s && s.sprites && window.SpritePainter) { sheet = s; spriteArrived = true; }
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

  function colour(c) {
    // "#RRGGBBAA" -> rgba()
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

  // Splits runs into lines: explicit line breaks, then word wrap to the rect width.
  function layoutText(runs, width) {
    const lines = [[]];
    const widths = [0];
    const space = ctx.measureText(" ").width;
    for (const [text, col] of runs) {
      const parts = String(text).split("\n");
      parts.forEach((part, pi) => {
        if (pi > 0) { lines.push([]); widths.push(0); }
        const words = part.split(/(\s+)/);
        for (const word of words) {
          if (word === "") continue;
          const w = ctx.measureText(word).width;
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
    void space;
    return { lines, widths };
  }

  function drawText(cmd) {
    const fs = Math.max(1, cmd.fs || 36);
    ctx.font = `600 ${fs}px ${FONT}`;
    ctx.textBaseline = "middle";
    ctx.textAlign = "left";
    const left = cmd.x - cmd.w / 2, top = -cmd.y - cmd.h / 2;
    const { lines, widths } = layoutText(cmd.runs || [], cmd.w + 1);
    const lineH = fs * 1.2;
    const al = cmd.al || "MiddleCenter";
    const blockH = lines.length * lineH;
    let y0;
    if (al.startsWith("Upper")) y0 = top + lineH / 2;
    else if (al.startsWith("Lower")) y0 = top + cmd.h - blockH + lineH / 2;
    else y0 = top + cmd.h / 2 - blockH / 2 + lineH / 2;
    lines.forEach((line, i) => {
      let x;
      if (al.endsWith("Left")) x = left;
      else if (al.endsWith("Right")) x = left + cmd.w - widths[i];
      else x = left + cmd.w / 2 - widths[i] / 2;
      const y = y0 + i * lineH;
      for (const [word, col, w] of line) {
        // A soft shadow keeps light text readable on busy pictures.
        ctx.fillStyle = "rgba(5,3,10,0.55)";
        ctx.fillText(word, x + fs * 0.04, y + fs * 0.06);
        ctx.fillStyle = colour(col);
        ctx.fillText(word, x, y);
        x += w;
      }
    });
  }

  function draw(list) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = "#0D0A12";
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    // Reference units, origin at the centre; y is flipped per command.
    ctx.setTransform(scale, 0, 0, scale, canvas.width / 2, canvas.height / 2);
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
        case "cq": if (depth > 0) { ctx.restore(); depth--; } break;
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

  // ---------------------------------------------------------------- game
  let game = null;
  let api = null;
  let syncing = false, syncAgain = false;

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

  function startGame(module) {
    game = module;
    api = {
      start: module.cwrap("game_start", null, []),
      frame: module.cwrap("game_frame", "string", ["number"]),
      pointer: module.cwrap("game_pointer", null, ["number", "number", "number"]),
      sounds: module.cwrap("game_take_sounds", "string", []),
      quit: module.cwrap("game_quit", null, []),
      hidden: module.cwrap("game_hidden", null, []),
      purchase: module.cwrap("game_purchase_pending", "string", []),
      answer: module.cwrap("game_purchase_answer", null, ["number"]),
      query: module.cwrap("game_query", "string", ["string"]),
      ready: module.cwrap("game_ready", "number", []),
    };
    hook.query = (path) => JSON.parse(api.query(path));
    // Where a node is on the page, in CSS pixels (tests tap there).
    hook.rect = (path) => {
      const q = hook.query(path);
      if (!q.exists) return null;
      const r = canvas.getBoundingClientRect();
      const sx = r.width / REF_W, sy = r.height / REF_H;
      return { x: r.left + (q.x + REF_W / 2) * sx, y: r.top + (REF_H / 2 - q.y) * sy,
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
      module.onSaveWritten = () => { hook.saves++; syncSaves(); };
      api.start();
      bindInput();
      bindLifecycle();
      requestAnimationFrame(loop);
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  let last = 0;
  let storeOpen = false;
  let lastJson = "";
  let lastSize = "";
  function loop(now) {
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
    if (!hook.ready && api.ready()) {
      hook.ready = true;
      hook.firstFrameMs = performance.now();
      splash.style.opacity = "0";
      // The rest of the pictures load once the first screen is up, so they
      // never compete with the game's own download.
      preloadSprites();
      setTimeout(() => { splash.style.display = "none"; }, 260);
    }
    if (!storeOpen) {
      const pending = api.purchase();
      if (pending) openStore(JSON.parse(pending));
    }
    requestAnimationFrame(loop);
  }

  // ---------------------------------------------------------------- input
  function bindInput() {
    let active = null;   // one pointer at a time, like a thumb
    const send = (kind, e) => { const [x, y] = toReference(e.clientX, e.clientY); api.pointer(kind, x, y); };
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
  }

  // ---------------------------------------------------------------- lifecycle
  function bindLifecycle() {
    // Phones kill hidden pages without a pagehide: a requested save is written now.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") { api.hidden(); syncSaves(); }
      else { last = 0; if (audio.ctx) audio.ctx.resume().catch(() => {}); }
    });
    window.addEventListener("pagehide", () => { api.quit(); syncSaves(); });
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
  }
  // The tap that opened the dialog ends with a click at the same spot; it must not answer it.
  let storeOpenedAt = 0;
  const answered = (ok) => () => { if (performance.now() - storeOpenedAt > 400) closeStore(ok); };
  document.getElementById("store-buy").addEventListener("click", answered(true));
  document.getElementById("store-cancel").addEventListener("click", answered(false));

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
