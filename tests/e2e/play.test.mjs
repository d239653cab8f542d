// Plays the built page in headless Chromium as a phone: real touch taps at the
// places the game reports for its nodes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, settledRect } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

let browser, context, page;

async function openPage() {
  // One tab of a browser plays at a time: the last test's tab goes first.
  if (page) await page.close();
  page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  const t0 = Date.now();
  await page.goto(URL);
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 20000 });
  // From navigation start to the first frame of the login screen, as the page measured it.
  const firstFrame = await page.evaluate(() => window.__game.firstFrameMs);
  return { firstFrame, wall: Date.now() - t0 };
}

const q = (p) => page.evaluate((p) => window.__game.rect(p), p);
const text = (p) => page.evaluate((p) => window.__game.text(p), p);
const active = (p) => page.evaluate((p) => window.__game.active(p), p);

async function until(fn, what, timeout = 8000) {
  const end = Date.now() + timeout;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) {
      await shot("zz-failure").catch(() => {});
      throw new Error("timed out waiting for " + what);
    }
    await page.waitForTimeout(50);
  }
}

// A real touch at the node's centre.
async function tap(p) {
  const r = await settledRect(page, q, p, until);
  await page.touchscreen.tap(r.x, r.y);
  await page.waitForTimeout(60);
}

async function shot(name) {
  await page.screenshot({ path: path.join(ARTIFACTS, name + ".png") });
}

before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: chromiumArgs,
  });
  context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36",
  });
});

after(async () => { if (browser) await browser.close(); });

const query = (p) => page.evaluate((p) => window.__game.query(p), p);
const number = (t) => Number(String(t || "").replace(/[^0-9]/g, "")) || 0;
const layerOf = async () => number((await text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "").split(":").pop());
const gold = async () => number(await text("//Panel_Com/TopBar/Status_Gold/Text_Gold"));
const gems = async () => number(await text("//Panel_Com/TopBar/Status_Gem/Text_Gem"));

// Any tips panel over the screen is closed with its back button.
async function closeTips() {
  for (let i = 0; i < 5 && await active("//Panel_Tips"); i++) {
    const back = await q("//Panel_Tips/Card/Button_Back");
    if (back && back.active) await page.touchscreen.tap(back.x, back.y);
    await page.waitForTimeout(400);
  }
}

async function login() {
  await tap("//Panel_Login/Button_OpenMainPanel");
  await until(() => active("//Panel_Battle"), "the battle panel");
  await until(() => active("//Panel_Com"), "the common bar");
  await page.waitForTimeout(500);
  await closeTips();
}

// Taps cards of the board until the layer in the header goes up.
async function clearOneRow() {
  const before = await layerOf();
  const end = Date.now() + 30000;
  while (await layerOf() === before) {
    if (Date.now() > end) throw new Error("the row never ended");
    await closeTips();
    const board = await query("//Panel_Battle/BattleMask/MonsterList");
    const cards = board.children.filter((n) => !/^[1-9]$/.test(n));
    for (const name of cards) {
      const r = await q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
      if (r && r.active) { await page.touchscreen.tap(r.x, r.y); break; }
    }
    await page.waitForTimeout(450);
  }
  return before;
}

// Distinct colours in a patch of the canvas at the node's centre: a painted picture
// has dozens, a picture not drawn leaves the card's flat placeholder.
async function coloursAt(p) {
  const r = await q(p);
  if (!r || !r.active) return 0;
  return page.evaluate(({ x, y }) => {
    const c = document.getElementById("game"), b = c.getBoundingClientRect(), k = c.width / b.width;
    const d = c.getContext("2d").getImageData(Math.round((x - b.left) * k) - 30, Math.round((y - b.top) * k) - 30, 60, 60).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, r);
}

async function goBackground() {
  const syncs = await page.evaluate(() => window.__game.syncs);
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await until(async () => (await page.evaluate(() => window.__game.syncs)) > syncs, "the save to reach browser storage");
}

test("a player logs in, fights, visits every screen, and finds the progress after a reload", async () => {
  const { firstFrame } = await openPage();
  console.log(`first frame of the login screen ${firstFrame.toFixed(0)} ms after navigation`);
  assert.ok(await active("//Panel_Login"), "the login screen shows");
  await shot("01-login");

  await login();
  const board = await query("//Panel_Battle/BattleMask/MonsterList");
  assert.equal(board.children.filter((n) => !/^[1-9]$/.test(n)).length, 9, "nine cards are dealt");
  assert.match(await text("//Panel_Battle/DungeonDic/Text_DungeonDic"), /:\d+$/);
  // Every card shows its picture, painted from the sprite sheet.
  for (const name of board.children.filter((n) => !/^[1-9]$/.test(n))) {
    const card = `//Panel_Battle/BattleMask/MonsterList/${name}`;
    await until(async () => Math.max(await coloursAt(`${card}/Image_Monstericon`), await coloursAt(`${card}/Image_cardicon`)) > 40,
                `the picture of card ${name}`);
  }
  await shot("02-battle");

  const layer = await clearOneRow();
  await clearOneRow();
  assert.ok(await layerOf() >= layer + 2, "two rows later the hero is two layers deeper");
  await shot("03-battle-deeper");

  const tabs = ["Panel_Castle", "Panel_Talent", "Panel_Battle", "Panel_Item", "Panel_Recharge"];
  for (const [i, panel] of tabs.entries()) {
    await tap(`//Panel_Com/ComButtonList/Button${i}`);
    await until(() => active("//" + panel), panel);
    await page.waitForTimeout(350);
    await shot(`04-tab${i}-${panel}`);
  }

  // The shop sells an offer.
  await tap("//Panel_Com/ComButtonList/Button0");
  await until(() => active("//Panel_Castle"), "the castle");
  await tap("//Panel_Castle/Button_OPenShop");
  await until(() => active("//Panel_Shop"), "the shop");
  await page.waitForTimeout(350);
  await shot("05-shop");
  const offers = (await query("//Panel_Shop/Card/ShopList")).children;
  assert.ok(offers.length > 0, "the shop has offers");
  const goldBefore = await gold(), gemsBefore = await gems();
  let bought = false;
  for (const offer of offers) {
    const hit = await q(`//Panel_Shop/Card/ShopList/${offer}/Image_Hit`);
    if (!hit || !hit.active) continue;
    await page.touchscreen.tap(hit.x, hit.y);
    await until(() => active("//Panel_ItemTips"), "the offer's details");
    await page.waitForTimeout(300);
    await shot("06-shop-offer");
    await tap("//Panel_ItemTips/Card/Item_ShopInfo/Button_Buy");
    await page.waitForTimeout(400);
    if (await gold() < goldBefore || await gems() < gemsBefore) { bought = true; break; }
  }
  assert.ok(bought, "an offer was bought");
  await until(() => active("//Panel_Tips"), "the award of the purchase");
  await shot("06a-shop-award");
  await closeTips();
  if (await active("//Panel_ItemTips")) await tap("//Panel_ItemTips/Card/Button_Back");
  await tap("//Panel_Shop/Card/Button_Back");
  await until(async () => !(await active("//Panel_Shop")), "the shop to close");
  await page.waitForTimeout(300);
  await shot("06b-castle-after-shop");

  // The daily track hands out today's reward once.
  await tap("//Panel_Castle/Button_OPenDaily");
  await until(() => active("//Panel_Daily"), "the daily track");
  await page.waitForTimeout(350);
  await shot("07-daily");
  const claimedBefore = await text("//Panel_Daily/Card/Text_Dic");
  await tap("//Panel_Daily/Card/Button_Receive");
  await until(async () => (await text("//Panel_Daily/Card/Text_Dic")) !== claimedBefore, "the day to be claimed");
  await page.waitForTimeout(300);
  await shot("08-daily-claimed");
  await closeTips();
  await tap("//Panel_Daily/Card/Button_Back");

  // The test store sells a gem pack.
  await tap("//Panel_Com/ComButtonList/Button4");
  await until(() => active("//Panel_Recharge"), "the gem packs");
  const packs = (await query("//Panel_Recharge/PayList")).children;
  assert.ok(packs.length >= 1, "gem packs are listed");
  const gemsBeforePack = await gems();
  await tap(`//Panel_Recharge/PayList/${packs[0]}`);
  await until(() => page.evaluate(() => window.__game.storeOpen), "the test store's confirmation");
  await shot("09-store");
  await page.waitForTimeout(450);   // the opening tap's own click is ignored for a moment
  await page.click("#store-buy");
  await until(async () => (await gems()) > gemsBeforePack, "the gems of the pack");
  await closeTips();

  // Going to the background stores the progress; a reload finds it.
  await tap("//Panel_Com/ComButtonList/Button2");
  const saved = { layer: await layerOf(), gold: await gold(), gems: await gems() };
  await goBackground();
  await page.reload();
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 20000 });
  await login();
  assert.ok(await layerOf() >= saved.layer, `layer kept (${saved.layer})`);
  assert.ok(await gems() >= saved.gems, `gems kept (${saved.gems})`);
  assert.ok(await gold() >= saved.gold * 0.9, `gold kept (${saved.gold})`);
  await shot("10-after-reload");

  const errors = await page.evaluate(() => window.__game.errors);
  assert.deepEqual(errors, []);
});

test("after the first visit the game starts without a network", async () => {
  await openPage();
  // The service worker has cached every file of the build once it is active.
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await until(() => page.evaluate(async () => {
    const keys = await caches.keys();
    if (!keys.length) return false;
    const cache = await caches.open(keys[0]);
    const sw = await (await fetch("sw.js", { cache: "no-store" })).text();
    const listed = JSON.parse(/const FILES = (\[.*?\]);/s.exec(sw)[1]);
    return listed.length > 10 && (await cache.keys()).length >= listed.length && Boolean(await cache.match("res/sprites.json"));
  }), "the offline cache");
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 20000 });
    assert.ok(await active("//Panel_Login"), "the login screen shows offline");
    await shot("11-offline");
  } finally {
    await context.setOffline(false);
  }
});
