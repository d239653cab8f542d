// The site as a static host sends it (the same server as ./play): the first
// visit comes compressed, hashed names may be cached for a year while the
// page, the worker and the manifest are checked on every visit, and the
// canvas has its size from the first paint. The bytes of the first visit go
// to the artifacts (delivery.json); nothing here is timed.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import https from "node:https";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath } from "./support.mjs";

const URL_ = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const HASHED = /\.[0-9a-f]{10}\.[a-z]+$/;
const COMPRESSIBLE = /\.(js|json|wasm|data|html|svg|webmanifest)$|\/$/;

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

// One request with exactly these headers, the body left as sent.
function get(file, headers = {}, method = "GET") {
  return new Promise((ok, bad) => {
    // A path from the root goes as written (no dot segments resolved away).
    const at = new URL(file.startsWith("/") ? "/" : file, URL_);
    const where = { protocol: at.protocol, hostname: at.hostname, port: at.port,
                    path: file.startsWith("/") ? file : at.pathname + at.search };
    const req = (at.protocol === "https:" ? https : http).request({ ...where, method, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", bad);
    req.end();
  });
}

test("the first visit comes compressed, and every file with the right caching", async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const seen = [];
  const files = new Set();
  context.on("response", (r) => files.add(new URL(r.url()).pathname));
  context.on("response", (r) => seen.push(r.request().sizes().then((s) => ({
    file: new URL(r.url()).pathname.slice(1) || "./", status: r.status(), headers: r.headers(),
    bytes: s.responseBodySize + s.responseHeadersSize, body: s.responseBodySize,
    by: r.request().serviceWorker() ? "worker" : "page",
  })).catch(() => null)));
  const page = await context.newPage();
  await page.goto(URL_);
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 30000 });
  // The worker's copy of every file is part of the first visit too.
  await page.waitForFunction(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    return Boolean(reg && reg.active && navigator.serviceWorker.controller);
  }, null, { timeout: 30000, polling: 200 });
  // Only the worker fetches the manifest: once it came, the worker's copies have.
  for (let i = 0; i < 100 && !files.has("/manifest.webmanifest"); i++) await page.waitForTimeout(100);
  const responses = (await Promise.all(seen)).filter(Boolean);
  await context.close();

  const first = new Map();   // the first answer for each file, as the network sent it
  for (const r of responses) if (!first.has(r.file) && r.status === 200) first.set(r.file, r);
  const listed = [...first.values()];
  assert.ok(listed.some((r) => r.file.endsWith(".wasm")) && listed.some((r) => r.file.endsWith(".data")));
  for (const r of listed) {
    const large = COMPRESSIBLE.test(r.file) && r.body > 1024;
    if (large) assert.equal(r.headers["content-encoding"], "br", r.file + " came uncompressed");
    const cache = r.headers["cache-control"] || "";
    if (HASHED.test(r.file)) assert.match(cache, /immutable/, r.file);
    else assert.equal(cache, "no-cache", r.file);
    assert.ok(r.headers.etag, r.file + " has no ETag");
  }
  const total = responses.reduce((n, r) => n + r.bytes, 0);
  const figure = { first_visit_bytes: total, files: listed.map((r) => ({ file: r.file, by: r.by, bytes: r.bytes,
    encoding: r.headers["content-encoding"] || "identity" })) };
  fs.mkdirSync(ARTIFACTS, { recursive: true });
  fs.writeFileSync(path.join(ARTIFACTS, "delivery.json"), JSON.stringify(figure, null, 1) + "\n");
  console.log("# first visit: %d bytes (%d KiB) in %d responses", total, Math.round(total / 1024), responses.length);
});

test("the server answers like a static host: negotiation, types, ETags", async () => {
  const page = (await get("./")).body.toString();
  const wasm = /href="(game\.[0-9a-f]+\.wasm)"/.exec(page)[1];
  const cases = [
    { file: wasm, accept: "gzip, deflate, br", encoding: "br", type: "application/wasm" },
    { file: wasm, accept: "gzip", encoding: "gzip", type: "application/wasm" },
    { file: wasm, accept: "br;q=0, gzip;q=1", encoding: "gzip", type: "application/wasm" },
    { file: wasm, accept: "", encoding: undefined, type: "application/wasm" },
    { file: "manifest.webmanifest", accept: "br", encoding: "br", type: "application/manifest+json" },
    { file: "icon-192.png", accept: "br", encoding: undefined, type: "image/png" },
    { file: "sw.js", accept: "br", encoding: "br", type: "text/javascript; charset=utf-8" },
    { file: "./", accept: "gzip", encoding: "gzip", type: "text/html; charset=utf-8" },
  ];
  for (const c of cases) {
    const r = await get(c.file, c.accept ? { "Accept-Encoding": c.accept } : {});
    assert.equal(r.status, 200, c.file);
    assert.equal(r.headers["content-encoding"], c.encoding, `${c.file} for "${c.accept}"`);
    assert.equal(r.headers["content-type"], c.type, c.file);
    assert.equal(Number(r.headers["content-length"]), r.body.length, c.file);
    // Same ETag again: nothing is sent.
    const again = await get(c.file, { "Accept-Encoding": c.accept, "If-None-Match": r.headers.etag });
    assert.equal(again.status, 304, c.file);
    assert.equal(again.body.length, 0, c.file);
  }
  // Each encoding is its own representation.
  const br = await get(wasm, { "Accept-Encoding": "br" }), plain = await get(wasm);
  assert.notEqual(br.headers.etag, plain.headers.etag);
  assert.equal(br.headers.vary, "Accept-Encoding");
  assert.equal((await get(wasm, {}, "HEAD")).headers["content-length"], String(plain.body.length));
  // Nothing outside the site (a host may call such a path a bad request instead).
  for (const bad of ["/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/no-such-file.js"])
    assert.ok([400, 404].includes((await get(bad)).status), bad);
});

test("the canvas has its size from the first paint and the page does not shift", async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  // Without any script the canvas already takes its place.
  await page.route(/\.js$/, (route) => route.abort());
  await page.goto(URL_);
  const bare = await page.evaluate(() => document.getElementById("game").getBoundingClientRect().toJSON());
  await page.unroute(/\.js$/);
  await page.addInitScript(() => {
    window.__shift = 0;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) if (!e.hadRecentInput) window.__shift += e.value;
    }).observe({ type: "layout-shift", buffered: true });
  });
  await page.goto(URL_);
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 30000 });
  await page.waitForTimeout(500);
  const live = await page.evaluate(() => document.getElementById("game").getBoundingClientRect().toJSON());
  for (const k of ["x", "y", "width", "height"]) assert.ok(Math.abs(bare[k] - live[k]) < 1, `${k}: ${bare[k]} then ${live[k]}`);
  assert.equal(Math.round(live.width), 390);
  assert.ok(await page.evaluate(() => window.__shift) < 0.1, "layout shift");
  await context.close();
});

test("the game can be installed: the manifest's PNG icons, its id, a worker in control", async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "ninefold-install-"));
  const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), args: chromiumArgs,
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  try {
    const page = context.pages()[0] || await context.newPage();
    const cdp = await context.newCDPSession(page);
    await page.goto(URL_);
    await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 30000 });
    await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), null, { timeout: 30000 });
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    const manifest = JSON.parse((await cdp.send("Page.getAppManifest")).data);
    assert.ok(manifest.id);
    for (const [size, purpose] of [["192x192", "any"], ["512x512", "any"], ["192x192", "maskable"], ["512x512", "maskable"]])
      assert.ok(manifest.icons.some((i) => i.sizes === size && i.purpose === purpose && i.type === "image/png"), size + " " + purpose);
    const touch = await page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]').href);
    const icon = await get(new URL(touch).pathname);
    assert.equal(icon.headers["content-type"], "image/png");
    assert.deepEqual([...icon.body.subarray(16, 24)], [0, 0, 0, 180, 0, 0, 0, 180], "apple-touch-icon is 180 x 180");
    assert.ok(await page.evaluate(() => document.querySelector('meta[name="description"]').content.length > 20));
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
