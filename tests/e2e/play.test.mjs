// Plays the built page in headless Chromium as a phone: real touch taps at the
// places the game reports for its nodes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, waitReady } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

let browser, context, page, g;

async function openPage() {
  // One tab of a browser plays at a time: the last test's tab goes first.
  if (page) await page.close();
  page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  const t0 = Date.now();
  await page.goto(URL);
  await waitReady(page);
  g = driver(page, { failure: "zz-failure", artifacts: ARTIFACTS, timeout: 8000, tapPause: 60, tipsWait: 0 });
  // From navigation start to the first frame of the login screen, as the page measured it.
  const firstFrame = await page.evaluate(() => window.__game.firstFrameMs);
  return { firstFrame, wall: Date.now() - t0 };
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

const number = (t) => Number(String(t || "").replace(/[^0-9]/g, "")) || 0;
const layerOf = async () => number((await g.text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "").split(":").pop());
const gold = async () => number(await g.text("//Panel_Com/TopBar/Status_Gold/Text_Gold"));
const gems = async () => number(await g.text("//Panel_Com/TopBar/Status_Gem/Text_Gem"));

async function login() {
  await g.tap("//Panel_Login/Button_OpenMainPanel");
  await g.until(() => g.active("//Panel_Battle"), "the battle panel");
  await g.until(() => g.active("//Panel_Com"), "the common bar");
  await page.waitForTimeout(500);
  await g.closeTips();
}

// Taps cards of the board until the layer in the header goes up.
async function clearOneRow() {
  const before = await layerOf();
  const end = Date.now() + 30000;
  while (await layerOf() === before) {
    if (Date.now() > end) throw new Error("the row never ended");
    await g.closeTips();
    const board = await g.query("//Panel_Battle/BattleMask/MonsterList");
    const cards = board.children.filter((n) => !/^[1-9]$/.test(n));
    for (const name of cards) {
      const r = await g.q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
      if (r && r.active) { await page.touchscreen.tap(r.x, r.y); break; }
    }
    await page.waitForTimeout(450);
  }
  return before;
}

// Distinct colours in a patch of the canvas at the node's centre: a painted picture
// has dozens, a picture not drawn leaves the card's flat placeholder.
async function coloursAt(p) {
  const r = await g.q(p);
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
  await g.until(async () => (await page.evaluate(() => window.__game.syncs)) > syncs, "the save to reach browser storage");
}

test("a player logs in, fights, visits every screen, and finds the progress after a reload", async () => {
  const { firstFrame } = await openPage();
  console.log(`first frame of the login screen ${firstFrame.toFixed(0)} ms after navigation`);
  assert.ok(await g.active("//Panel_Login"), "the login screen shows");
  await g.shot("01-login");

  await login();
  const board = await g.query("//Panel_Battle/BattleMask/MonsterList");
  assert.equal(board.children.filter((n) => !/^[1-9]$/.test(n)).length, 9, "nine cards are dealt");
  assert.match(await g.text("//Panel_Battle/DungeonDic/Text_DungeonDic"), /:\d+$/);
  // Every card shows its picture, painted from the sprite sheet.
  for (const name of board.children.filter((n) => !/^[1-9]$/.test(n))) {
    const card = `//Panel_Battle/BattleMask/MonsterList/${name}`;
    await g.until(async () => Math.max(await coloursAt(`${card}/Image_Monstericon`), await coloursAt(`${card}/Image_cardicon`)) > 40,
                `the picture of card ${name}`);
  }
  await g.shot("02-battle");

  const layer = await clearOneRow();
  await clearOneRow();
  assert.ok(await layerOf() >= layer + 2, "two rows later the hero is two layers deeper");
  await g.shot("03-battle-deeper");

  const tabs = ["Panel_Castle", "Panel_Talent", "Panel_Battle", "Panel_Item", "Panel_Recharge"];
  for (const [i, panel] of tabs.entries()) {
    await g.tap(`//Panel_Com/ComButtonList/Button${i}`);
    await g.until(() => g.active("//" + panel), panel);
    await page.waitForTimeout(350);
    await g.shot(`04-tab${i}-${panel}`);
  }

  // The shop sells an offer.
  await g.tap("//Panel_Com/ComButtonList/Button0");
  await g.until(() => g.active("//Panel_Castle"), "the castle");
  await g.tap("//Panel_Castle/Button_OPenShop");
  await g.until(() => g.active("//Panel_Shop"), "the shop");
  await page.waitForTimeout(350);
  await g.shot("05-shop");
  const offers = (await g.query("//Panel_Shop/Card/ShopList")).children;
  assert.ok(offers.length > 0, "the shop has offers");
  const goldBefore = await gold(), gemsBefore = await gems();
  let bought = false;
  for (const offer of offers) {
    const hit = await g.q(`//Panel_Shop/Card/ShopList/${offer}/Image_Hit`);
    if (!hit || !hit.active) continue;
    await page.touchscreen.tap(hit.x, hit.y);
    await g.until(() => g.active("//Panel_ItemTips"), "the offer's details");
    await page.waitForTimeout(300);
    await g.shot("06-shop-offer");
    await g.tap("//Panel_ItemTips/Card/Item_ShopInfo/Button_Buy");
    await page.waitForTimeout(400);
    if (await gold() < goldBefore || await gems() < gemsBefore) { bought = true; break; }
  }
  assert.ok(bought, "an offer was bought");
  await g.until(() => g.active("//Panel_Tips"), "the award of the purchase");
  await g.shot("06a-shop-award");
  await g.closeTips();
  if (await g.active("//Panel_ItemTips")) await g.tap("//Panel_ItemTips/Card/Button_Back");
  await g.tap("//Panel_Shop/Card/Button_Back");
  await g.until(async () => !(await g.active("//Panel_Shop")), "the shop to close");
  await page.waitForTimeout(300);
  await g.shot("06b-castle-after-shop");

  // The daily track hands out today's reward once.
  await g.tap("//Panel_Castle/Button_OPenDaily");
  await g.until(() => g.active("//Panel_Daily"), "the daily track");
  await page.waitForTimeout(350);
  await g.shot("07-daily");
  const claimedBefore = await g.text("//Panel_Daily/Card/Text_Dic");
  await g.tap("//Panel_Daily/Card/Button_Receive");
  await g.until(async () => (await g.text("//Panel_Daily/Card/Text_Dic")) !== claimedBefore, "the day to be claimed");
  await page.waitForTimeout(300);
  await g.shot("08-daily-claimed");
  await g.closeTips();
  await g.tap("//Panel_Daily/Card/Button_Back");

  // The test store sells a gem pack.
  await g.tap("//Panel_Com/ComButtonList/Button4");
  await g.until(() => g.active("//Panel_Recharge"), "the gem packs");
  const packs = (await g.query("//Panel_Recharge/PayList")).children;
  assert.ok(packs.length >= 1, "gem packs are listed");
  const gemsBeforePack = await gems();
  await g.tap(`//Panel_Recharge/PayList/${packs[0]}`);
  await g.until(() => page.evaluate(() => window.__game.storeOpen), "the test store's confirmation");
  await g.shot("09-store");
  await page.waitForTimeout(450);   // the opening tap's own click is ignored for a moment
  await page.click("#store-buy");
  await g.until(async () => (await gems()) > gemsBeforePack, "the gems of the pack");
  await g.closeTips();

  // Going to the background stores the progress; a reload finds it.
  await g.tap("//Panel_Com/ComButtonList/Button2");
  const saved = { layer: await layerOf(), gold: await gold(), gems: await gems() };
  await goBackground();
  await page.reload();
  await waitReady(page);
  await login();
  assert.ok(await layerOf() >= saved.layer, `layer kept (${saved.layer})`);
  assert.ok(await gems() >= saved.gems, `gems kept (${saved.gems})`);
  assert.ok(await gold() >= saved.gold * 0.9, `gold kept (${saved.gold})`);
  await g.shot("10-after-reload");

  const errors = await page.evaluate(() => window.__game.errors);
  assert.deepEqual(errors, []);
});

test("after the first visit the game starts without a network", async () => {
  await openPage();
  // The service worker has cached every file of the build once it is active.
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await g.until(() => page.evaluate(async () => {
    const keys = await caches.keys();
    if (!keys.length) return false;
    const cache = await caches.open(keys[0]);
    const sw = await (await fetch("sw.js", { cache: "no-store" })).text();
    const listed = JSON.parse(/const FILES = (\[.*?\]);/s.exec(sw)[1]);
    const sheet = listed.find((f) => /^res\/sprites\.[0-9a-f]+\.json$/.test(f));
    return listed.length >= 8 && (await cache.keys()).length >= listed.length && Boolean(sheet && await cache.match(sheet));
  }), "the offline cache");
  await context.setOffline(true);
  try {
    await page.reload();
    await waitReady(page);
    assert.ok(await g.active("//Panel_Login"), "the login screen shows offline");
    await g.shot("11-offline");
  } finally {
    await context.setOffline(false);
  }
});
