// A phone player's hands on a persistent profile with real touch taps: a
// reload in the middle of a fight, double taps over a closing X, the back
// gesture, taps on the dimmed area around a popup, a refusal tapped twice.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver as pageDriver, settledRect, waitReady } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const BOARD = "//Panel_Battle/BattleMask/MonsterList";

const dirs = [];
const contexts = new Set();
after(async () => {
  for (const context of contexts) await context.close().catch(() => {});
  for (const dir of dirs) fs.rmSync(dir, { recursive: true, force: true });
});

async function launch() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ninefold-habits-"));
  dirs.push(dir);
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath(),
    args: chromiumArgs,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  contexts.add(context);
  context.on("close", () => contexts.delete(context));
  const page = context.pages()[0] || await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.goto(URL);
  const g = driver(page);
  await g.ready();
  return { page, g };
}

function driver(page) {
  const g = pageDriver(page, { failure: "zz-habits-failure", artifacts: ARTIFACTS, timeout: 8000, tapPause: 60 });
  const { q, text, active, query } = g;
  Object.assign(g, {
    ready: () => waitReady(page),
    // Two touches on the same spot, as fast as a thumb double-taps.
    async doubleTap(p) {
      const r = await settledRect(page, q, p, g.until);
      await page.touchscreen.tap(r.x, r.y);
      await page.waitForTimeout(90);
      await page.touchscreen.tap(r.x, r.y);
    },
    async login() {
      await g.tap("//Panel_Login/Button_OpenMainPanel");
      await g.until(() => active("//Panel_Battle"), "the battle panel");
      await page.waitForTimeout(1200);
      await g.closeTips();
      await page.waitForTimeout(400);
    },
    async open(tab, panel) {
      await g.tap(`//Panel_Com/ComButtonList/Button${tab}`);
      await g.until(() => active(panel), panel);
      await page.waitForTimeout(450);
    },
    // Each card as the player sees it, top row first: kind or name, life, bar shown.
    async board() {
      const cards = [];
      for (const name of (await query(BOARD)).children.filter((n) => !/^[1-9]$/.test(n))) {
        const at = `${BOARD}/${name}`;
        const r = await q(at);
        const label = async (p) => (await active(`${at}/${p}`)) ? await text(`${at}/${p}`) : "";
        cards.push({
          y: Math.round(r.y / 10), x: Math.round(r.x / 10),
          seen: [await label("Text_MonsterName"), await label("Text_EventValue"), await label("Event_Text"),
                 await label("Slider_HealthBar/Text_Life")].join("|"),
        });
      }
      cards.sort((a, b) => a.y - b.y || a.x - b.x);
      return cards.map((c) => c.seen);
    },
    async toasts() {
      const out = [];
      for (const name of (await query("Canvas/UI_Tips")).children.filter((n) => /^[0-9]+$/.test(n)))
        for (const style of (await query(`Canvas/UI_Tips/${name}`)).children)
          out.push(await text(`Canvas/UI_Tips/${name}/${style}/Text_Message`));
      return out;
    },
  });
  return g;
}

test("a reload in the middle of a fight resumes the same board and the monster's lost life", async () => {
  const { page, g } = await launch();
  await g.login();
  // Hit the first monster of the top row until its life shows.
  const cards = (await g.query(BOARD)).children.filter((n) => /^2\d+$/.test(n));
  assert.ok(cards.length > 0, "a monster on the board");
  let target = null;
  for (const name of cards) {
    const r = await g.q(`${BOARD}/${name}`);
    if (!target || r.y < target.r.y - 5 || (Math.abs(r.y - target.r.y) <= 5 && r.x < target.r.x)) target = { name, r };
  }
  const life = `${BOARD}/${target.name}/Slider_HealthBar`;
  for (let i = 0; i < 6 && !(await g.active(life)); i++) {
    await g.tap(`${BOARD}/${target.name}/Button_Click`);
    await page.waitForTimeout(1100);
  }
  assert.ok(await g.active(life), "the monster was hit");
  await page.waitForTimeout(600);
  const before = await g.board();
  await g.shot("h1-before-reload");

  await page.reload();
  await g.ready();
  await g.login();
  const resumed = await g.board();
  await g.shot("h1-after-reload");
  assert.deepEqual(resumed, before, "the board, the monster's life and the taken cards are as they were");
});

test("a double tap on a closing X opens nothing beneath; a tap beside the attributes closes them", async () => {
  const { page, g } = await launch();
  await g.login();
  await g.open(3, "//Panel_Item");
  // The strengthen panel's X lies over another slot.
  for (let i = 0; i < 2; i++) {
    await g.tap("//Panel_Item/EquipBoard/1");
    await g.until(() => g.active("//Panel_UpgradeTips"), "the strengthen panel");
    await page.waitForTimeout(450);
    await g.doubleTap("//Panel_UpgradeTips/Card/Button_Back");
    await page.waitForTimeout(700);
    assert.equal(await g.active("//Panel_UpgradeTips"), false, "the double tap opened the slot beneath the X");
  }
  await g.shot("h2-after-double-tap");

  await g.tap("//Panel_Item/Button_TotalAtt");
  await g.until(() => g.active("//Panel_AttTips"), "the attribute summary");
  await page.waitForTimeout(450);
  const card = await g.q("//Panel_AttTips/Card");
  await page.touchscreen.tap(card.x, card.y - card.h / 2 - 40);
  await page.waitForTimeout(500);
  assert.equal(await g.active("//Panel_AttTips"), false, "a tap on the dimmed area closes the summary");
});

test("back closes the open panel as its X does, leaves from the base screen, and a reload leaves no stray entry", async () => {
  const { page, g } = await launch();
  await g.login();
  const base = page.url();
  await g.open(0, "//Panel_Castle");
  await g.tap("//Panel_Castle/Button_OPenShop");
  await g.until(() => g.active("//Panel_Shop"), "the shop");
  await g.until(() => page.evaluate(() => window.__game.backDepth === 1), "the shop's history entry");
  await page.goBack();
  await g.until(async () => !(await g.active("//Panel_Shop")), "back closing the shop");
  assert.equal(page.url(), base, "back closed the shop and stayed in the game");
  assert.ok(await g.active("//Panel_Castle"), "the castle stays");
  await g.shot("h3-after-back");

  // A panel open at a reload: the page walks back to its base entry, so the
  // next back leaves the game at once, as on the base screen.
  await g.tap("//Panel_Castle/Button_OPenShop");
  await g.until(() => g.active("//Panel_Shop"), "the shop again");
  await g.until(() => page.evaluate(() => window.__game.backDepth === 1), "the shop's history entry again");
  await page.reload();
  await g.ready();
  await g.login();
  await g.until(() => page.evaluate(() => history.state && history.state.ninefoldDepth === 0), "the base entry");
  await page.goBack();
  await g.until(() => page.url() !== base, "the browser's own back");
  assert.equal(page.url(), "about:blank");
});

test("a refusal tapped twice shows one toast that counts", async () => {
  const { page, g } = await launch();
  await g.login();
  await g.open(1, "//Panel_Talent");
  await g.tap("//Panel_Talent/Button_Reset");
  await page.waitForTimeout(350);
  await g.tap("//Panel_Talent/Button_Reset");
  await page.waitForTimeout(150);
  const toasts = await g.toasts();
  await g.shot("h4-counted-toast");
  assert.deepEqual(toasts, ["Not enough money!  x2"]);
});
