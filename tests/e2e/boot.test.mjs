// The game's start in steps, on a phone four times slower than this machine:
// the splash's bar only moves on, shows the start's own steps, and the scene
// is hidden from the test hook until the last step has run.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

test("the start runs in steps: the bar moves on through them and no one sees the scene before the last", async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true, serviceWorkers: "block" });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  // Between tasks: the bar's value, and whether the hook's query saw the scene.
  await page.addInitScript(() => {
    window.__boot = { bar: [], seenEarly: [] };
    const look = () => {
      const bar = document.querySelector("#splash .bar");
      const g = window.__game;
      if (bar) {
        const v = Number(bar.getAttribute("aria-valuenow"));
        const seen = window.__boot.bar;
        if (seen[seen.length - 1] !== v) seen.push(v);
        if (v < 100 && g && g.query) {
          const q = g.query("Canvas");
          if (q && q.exists) window.__boot.seenEarly.push(v);
        }
      }
      if (!(g && g.ready)) setTimeout(look, 0);
    };
    setTimeout(look, 0);
  });
  await page.goto(URL);
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 60000 });
  const boot = await page.evaluate(() => window.__boot);
  fs.mkdirSync(ARTIFACTS, { recursive: true });
  fs.writeFileSync(path.join(ARTIFACTS, "boot.json"), JSON.stringify(boot, null, 1) + "\n");

  const bar = boot.bar;
  for (let i = 1; i < bar.length; i++) assert.ok(bar[i] > bar[i - 1], `the bar went back: ${bar.join(" ")}`);
  assert.equal(bar[bar.length - 1], 100, `the bar is full once the game is up: ${bar.join(" ")}`);
  // The downloads fill the bar to 85; the start's steps are seen on the way from there.
  const starting = bar.filter((v) => v > 85 && v < 100);
  assert.ok(starting.length >= 3, `the start's steps move the bar: ${bar.join(" ")}`);
  assert.deepEqual(boot.seenEarly, [], "the scene was seen while steps were left");
  assert.equal(await page.evaluate(() => document.getElementById("splash-note").textContent), "Starting\u2026");
  assert.ok((await page.evaluate(() => window.__game.query("//Panel_Login"))).exists, "the first screen is up");
  await context.close();
});
