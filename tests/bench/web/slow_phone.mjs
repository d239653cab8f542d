#!/usr/bin/env node
// The page on a mid-range phone over a slow network, in Chromium: the CPU
// slowed four times, 1.6 Mbit/s down, 150 ms round trip, a first visit (no
// service worker, nothing cached). Prints (and writes, with --out FILE) the
// time until the first screen is drawn, the long tasks (over 50 ms) until
// then, the layout shift, the bytes sent, and then the frames of ten seconds
// of quick taps on the board: game plus drawing per frame (p50, p95, max) and
// the gaps between frames.
// A measurement, not a test: the figures go to docs/performance.md.
//
// Usage: node tests/bench/web/slow_phone.mjs [URL] [--runs N] [--out FILE] [--no-fight]
// (serve build/web/site first, e.g. python3 apps/web/serve.py build/web/site --port 8080)
import fs from "node:fs";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath } from "../../e2e/support.mjs";

const args = process.argv.slice(2);
const opt = (name, dflt) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : dflt; };
const url = args.find((a) => /^https?:/.test(a)) || "http://127.0.0.1:8080/";
const runs = Number(opt("--runs", "1"));
const out = opt("--out", null);
const fight = !args.includes("--no-fight");

const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : 0; };
const round = (x) => Math.round(x * 10) / 10;

async function once(browser) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true, serviceWorkers: "block" });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  await page.addInitScript(() => {
    window.__long = [];
    window.__shift = 0;
    new PerformanceObserver((l) => { for (const e of l.getEntries()) window.__long.push([Math.round(e.startTime), Math.round(e.duration)]); })
      .observe({ type: "longtask", buffered: true });
    new PerformanceObserver((l) => { for (const e of l.getEntries()) if (!e.hadRecentInput) window.__shift += e.value; })
      .observe({ type: "layout-shift", buffered: true });
  });
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 90000, polling: 50 });
  const start = await page.evaluate(() => ({
    ready: Math.round(window.__game.firstFrameMs),
    long: window.__long.filter(([at]) => at <= window.__game.firstFrameMs + 50),
    shift: Math.round(window.__shift * 1000) / 1000,
  }));
  start.bytes = bytes;
  let frames = null;
  if (fight) {
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const q = (p) => page.evaluate((p) => window.__game.rect(p), p);
    const login = await q("//Panel_Login/Button_OpenMainPanel");
    await page.touchscreen.tap(login.x, login.y);
    await page.waitForFunction(() => window.__game.active("//Panel_Com"), null, { timeout: 30000 });
    for (let i = 0; i < 5 && await page.evaluate(() => window.__game.active("//Panel_Tips")); i++) {
      const back = await q("//Panel_Tips/Card/Button_Back");
      if (back && back.active) await page.touchscreen.tap(back.x, back.y);
      await page.waitForTimeout(500);
    }
    await page.waitForTimeout(1000);
    await page.evaluate(() => {
      window.__game.frameMs = [];
      window.__gaps = [];
      let last = 0;
      const tick = (t) => { if (last) window.__gaps.push(t - last); last = t; window.__tick = requestAnimationFrame(tick); };
      window.__tick = requestAnimationFrame(tick);
    });
    // Ten seconds of quick taps on whatever card of the board is there, about
    // six a second, as a player hurrying through a row.
    const end = Date.now() + 10000;
    let taps = 0;
    while (Date.now() < end) {
      const board = await page.evaluate(() => window.__game.query("//Panel_Battle/BattleMask/MonsterList"));
      const names = board.children.filter((n) => !/^[1-9]$/.test(n));
      for (const name of names.slice(0, 3)) {
        const r = await q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
        if (r && r.active) { await page.touchscreen.tap(r.x, r.y); taps++; break; }
      }
      await page.waitForTimeout(120);
    }
    const f = await page.evaluate(() => { cancelAnimationFrame(window.__tick); return { ms: window.__game.frameMs, gaps: window.__gaps }; });
    frames = { taps, frames: f.ms.length, p50: round(pct(f.ms, 0.5)), p95: round(pct(f.ms, 0.95)), max: round(Math.max(...f.ms)),
               over33: f.ms.filter((x) => x > 33).length,
               gapP95: round(pct(f.gaps, 0.95)), gapMax: round(Math.max(...f.gaps)), gapsOver33: f.gaps.filter((x) => x > 34).length };
  }
  await context.close();
  return { ...start, fight: frames };
}

const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
const results = [];
try {
  for (let i = 0; i < runs; i++) {
    const r = await once(browser);
    results.push(r);
    console.log(JSON.stringify(r));
  }
} finally {
  await browser.close();
}
if (out) fs.writeFileSync(out, JSON.stringify(results, null, 1) + "\n");
