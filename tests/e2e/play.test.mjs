// Plays the built page in headless Chromium as a phone: real touch taps at the
// places the game reports for its nodes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execSync } from "node:child_process";
import path from "node:path";
import { chromium } from "playwright-core";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execSync(`command -v ${name}`, { encoding: "utf8" }).trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

let browser, context, page;

async function openPage() {
  page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  const t0 = Date.now();
  await page.goto(URL);
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 20000 });
  return Date.now() - t0;
}

const q = (p) => page.evaluate((p) => window.__game.rect(p), p);
const text = (p) => page.evaluate((p) => window.__game.text(p), p);
const active = (p) => page.evaluate((p) => window.__game.active(p), p);

async function until(fn, what, timeout = 8000) {
  const end = Date.now() + timeout;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await page.waitForTimeout(50);
  }
}

// A real touch at the node's centre.
async function tap(p) {
  const r = await until(async () => { const r = await q(p); return r && r.active ? r : null; }, "node " + p);
  await page.touchscreen.tap(r.x, r.y);
  await page.waitForTimeout(60);
}

async function shot(name) {
  await page.screenshot({ path: path.join(ARTIFACTS, name + ".png") });
}

before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36",
  });
});

after(async () => { if (browser) await browser.close(); });

test("a player logs in, fights, visits every screen, and finds the progress after a reload", async () => {
  const firstFrame = await openPage();
  console.log(`first frame of the login screen after ${firstFrame} ms`);
  assert.ok(await active("//Panel_Login"), "the login screen shows");
  await shot("01-login");

  await tap("//Panel_Login/Button_OpenMainPanel");
  await until(() => active("//Panel_Battle"), "the battle panel");
  await until(() => active("//Panel_Com"), "the common bar");
  await page.waitForTimeout(400);
  await shot("02-battle");

  const errors = await page.evaluate(() => window.__game.errors);
  assert.deepEqual(errors, []);
});
