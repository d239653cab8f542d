// A new version of the site reaches a page that is playing: the page keeps
// its own version's files, is not interrupted mid-fight, is offered the new
// version at the next calm save, and accepting reloads it into the new
// version with the save kept. The site is served from a copy (by the same
// server as ./play) so the test can put a new build in its place.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, waitReady } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const SITE = process.env.SITE_DIR || "build/web/site";

let browser, server, dir, url;
before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "ninefold-update-"));
  fs.cpSync(SITE, path.join(dir, "site"), { recursive: true });
  server = spawn("python3", ["apps/web/serve.py", path.join(dir, "site"), "--port", "0", "--quiet"],
                 { stdio: ["ignore", "pipe", "inherit"] });
  url = await new Promise((ok, bad) => {
    let out = "";
    server.stdout.on("data", (d) => {
      out += d;
      const m = /http:\/\/localhost:(\d+)\//.exec(out);
      if (m) ok(`http://127.0.0.1:${m[1]}/`);
    });
    server.on("exit", (code) => bad(new Error("the server stopped: " + code)));
  });
  browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// A new build in place of the served one: the same files under a new
// version (the page and the worker change; the precompressed twins of those
// two go, so the server sends the new text).
function deployNewVersion(old) {
  const next = [...old].reverse().join("");
  for (const name of ["index.html", "sw.js"]) {
    const file = path.join(dir, "site", name);
    const text = fs.readFileSync(file, "utf8");
    assert.ok(text.includes(old), name + " names its version");
    fs.writeFileSync(file, text.split(old).join(next));
    for (const twin of [".br", ".gz"]) fs.rmSync(file + twin, { force: true });
  }
  return next;
}

test("a new version waits for a calm moment, and accepting it keeps the save", async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  const g = driver(page, { failure: "update-failure", artifacts: ARTIFACTS, timeout: 15000, every: 100, tapPause: 0, tipsWait: 0 });
  const { q, hook, until, tap } = g;
  const layer = async () => Number(String(await g.text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "")
    .split(":").pop().replace(/[^0-9]/g, "")) || 0;
  const enter = async () => {
    await tap("//Panel_Login/Button_OpenMainPanel");
    await until(() => g.active("//Panel_Com"), "the common bar");
    await g.closeTips();
  };
  // Taps the board until the layer goes up (the game saves at each new layer).
  const clearRow = async () => {
    const before = await layer();
    const end = Date.now() + 30000;
    while (await layer() === before) {
      if (Date.now() > end) throw new Error("the row never ended");
      const board = await g.query("//Panel_Battle/BattleMask/MonsterList");
      for (const name of board.children.filter((n) => !/^[1-9]$/.test(n))) {
        const r = await q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
        if (r && r.active) { await page.touchscreen.tap(r.x, r.y); break; }
      }
      await page.waitForTimeout(400);
    }
  };
  const setVisible = (visible) => page.evaluate((v) => {
    Object.defineProperty(document, "visibilityState", { value: v ? "visible" : "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, visible);

  await page.goto(url);
  await waitReady(page, 30000);
  const first = await hook("version");
  assert.match(first, /^[0-9a-f]{16}$/);
  await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), null, { timeout: 30000 });
  await enter();
  await clearRow();
  const played = await layer();
  assert.ok(played >= 2);

  // The new build appears on the host; the page hears of it.
  const second = deployNewVersion(first);
  await page.evaluate(() => window.__game.checkForUpdate());
  await until(() => page.evaluate(() => window.__game.update.waiting), "the new version installed and waiting");
  // The old page still gets its own version's files, and plays on.
  const served = await page.evaluate(() => fetch("./").then((r) => r.text()));
  assert.ok(served.includes(first) && !served.includes(second), "the page was handed the new version's page");
  await clearRow();   // a save mid-fight: no offer
  assert.equal((await hook("update")).offered, false, "offered in the middle of a fight");

  // A calm save (no tap for a while, then the page is put away) brings the offer.
  await page.waitForTimeout(2800);
  await setVisible(false);
  await until(() => page.evaluate(() => window.__game.update.offered), "the update offer");
  await setVisible(true);
  assert.ok(await page.isVisible("#update"));
  await g.shot("update-offer");
  const kept = await layer();

  // Accepted: the page reloads into the new version, and the save is there.
  const reloaded = page.waitForEvent("load", { timeout: 20000 });
  await page.click("#update-now");
  await reloaded;
  await waitReady(page, 30000);
  assert.equal(await hook("version"), second);
  await enter();
  assert.equal(await layer(), kept, "the save did not come through the update");
  assert.deepEqual(await hook("errors"), []);
  await context.close();
});
