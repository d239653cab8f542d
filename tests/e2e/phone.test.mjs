// What a phone does to the page and what a quick finger does to the screens:
// closing taps over other controls, reloads, closed and killed browsers, time
// away, all on a persistent profile with real touch taps.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver as pageDriver, waitReady } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

const profiles = [];
const contexts = new Set();
// A test that fails half way must not leave its browser running.
after(async () => {
  for (const context of contexts) await context.close().catch(() => {});
  for (const dir of profiles) fs.rmSync(dir, { recursive: true, force: true });
});

function newProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ninefold-profile-"));
  profiles.push(dir);
  return dir;
}

// A phone-sized browser on a profile that survives the browser.
async function launch(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    args: chromiumArgs,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36",
  });
  contexts.add(context);
  context.on("close", () => contexts.delete(context));
  const page = context.pages()[0] || await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.goto(URL);
  await waitReady(page);
  return { context, page, g: driver(page) };
}

function driver(page) {
  const number = (t) => Number(String(t || "").replace(/[^0-9]/g, "")) || 0;
  const g = pageDriver(page, {
    failure: "zz-phone-failure", artifacts: ARTIFACTS, timeout: 8000, tapPause: 60, tipsWait: 0,
    onTimeout: async () => console.log("hook at failure:", JSON.stringify(await page.evaluate(() => {
      const h = window.__game; return { frames: h.frames, draws: h.draws, wakes: h.wakes, ready: h.ready, errors: h.errors };
    }))),
  });
  const { q, text, active, query } = g;
  Object.assign(g, {
    layer: async () => number((await text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "").split(":").pop()),
    gold: async () => number(await text("//Panel_Com/TopBar/Status_Gold/Text_Gold")),
    level: async () => number(await text("//Text_LevelNum")),
    async login() {
      await g.tap("//Panel_Login/Button_OpenMainPanel");
      await g.until(() => active("//Panel_Battle"), "the battle panel");
      await g.until(() => active("//Panel_Com"), "the common bar");
      await page.waitForTimeout(500);
    },
    // Taps the board until the layer goes up.
    async clearRow() {
      const before = await g.layer();
      const end = Date.now() + 30000;
      while (await g.layer() === before) {
        if (Date.now() > end) throw new Error("the row never ended");
        await g.closeTips();
        const board = await query("//Panel_Battle/BattleMask/MonsterList");
        for (const name of board.children.filter((n) => !/^[1-9]$/.test(n))) {
          const r = await q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
          if (r && r.active) { await page.touchscreen.tap(r.x, r.y); break; }
        }
        await page.waitForTimeout(400);
      }
    },
    async state() { return { layer: await g.layer(), level: await g.level(), gold: await g.gold() }; },
    // The page goes to the background as a phone sends it there.
    async hide() {
      await page.evaluate(() => {
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      });
    },
  });
  return g;
}

function assertKept(after, before, how) {
  assert.ok(after.layer >= before.layer, `${how}: layer ${after.layer} kept ${before.layer}`);
  assert.ok(after.level >= before.level, `${how}: level ${after.level} kept ${before.level}`);
  assert.ok(after.gold >= before.gold * 0.98, `${how}: gold ${after.gold} kept ${before.gold}`);
}

test("a closing tap never opens what lies beneath it", async () => {
  const { context, page, g } = await launch(newProfile());
  try {
    await g.login();
    await g.closeTips();
    await g.tap("//Panel_Com/ComButtonList/Button3");
    await g.until(() => g.active("//Panel_Item"), "the items screen");
    await page.waitForTimeout(400);
    // The strengthen panel's X lies over another slot.
    for (let i = 0; i < 3; i++) {
      await g.tap("//Panel_Item/EquipBoard/1");
      await g.until(() => g.active("//Panel_UpgradeTips"), "the strengthen panel");
      await page.waitForTimeout(350);
      await g.tap("//Panel_UpgradeTips/Card/Button_Back");
      await page.waitForTimeout(600);
      assert.equal(await g.active("//Panel_UpgradeTips"), false, "the X closes the panel and opens nothing");
    }
    await g.shot("p1-items-after-closing");
    // The bottom tabs answer: the screen is not trapped.
    await g.tap("//Panel_Com/ComButtonList/Button2");
    await g.until(() => g.active("//Panel_Battle"), "the battle screen again");

    // The shop: OK on the award of a purchase sits over an offer.
    await g.tap("//Panel_Com/ComButtonList/Button0");
    await g.until(() => g.active("//Panel_Castle"), "the castle");
    await g.tap("//Panel_Castle/Button_OPenShop");
    await g.until(() => g.active("//Panel_Shop"), "the shop");
    await page.waitForTimeout(350);
    let awarded = false;
    for (const offer of (await g.query("//Panel_Shop/Card/ShopList")).children) {
      await g.tap(`//Panel_Shop/Card/ShopList/${offer}/Image_Hit`);
      await g.until(() => g.active("//Panel_ItemTips"), "the offer's details");
      await page.waitForTimeout(300);
      await g.tap("//Panel_ItemTips/Card/Item_ShopInfo/Button_Buy");
      await page.waitForTimeout(500);
      if (await g.active("//Panel_Tips")) { awarded = true; break; }
      if (await g.active("//Panel_ItemTips")) await g.tap("//Panel_ItemTips/Card/Button_Back");
      await page.waitForTimeout(400);
    }
    assert.ok(awarded, "an offer was bought");
    await page.waitForTimeout(1200);
    await g.tap("//Panel_Tips/Card/Button_Back");
    await page.waitForTimeout(600);
    assert.equal(await g.active("//Panel_Tips"), false, "OK closes the award");
    assert.equal(await g.active("//Panel_ItemTips"), false, "and opens no offer beneath it");
  } finally {
    await context.close();
  }
});

test("progress survives a reload and a closed browser without going to the background first", async () => {
  const profile = newProfile();
  let { context, page, g } = await launch(profile);
  await g.login();
  await g.closeTips();
  // Well inside the first 30 s: no periodic write has happened yet.
  await g.clearRow();
  await g.clearRow();
  const played = await g.state();
  await page.reload();   // pagehide writes the record
  await waitReady(page);
  await g.login();
  await g.closeTips();
  assertKept(await g.state(), played, "reload");

  await g.clearRow();
  const again = await g.state();
  // The browser is shut down a second later: no hide, no pagehide reach the page.
  await page.waitForTimeout(1000);
  await context.close();
  ({ context, g } = await launch(profile));
  try {
    await g.login();
    await g.closeTips();
    assertKept(await g.state(), again, "closed browser");
    await g.shot("p2-after-closed-browser");
  } finally {
    await context.close();
  }
});

test("a page hidden then killed keeps its progress and is not paid the minutes played", async () => {
  const profile = newProfile();
  let { context, page, g } = await launch(profile);
  await g.login();
  await g.closeTips();
  // Over a minute of play, so time played would show as an offline award.
  const end = Date.now() + 65000;
  while (Date.now() < end) await g.clearRow();
  await g.closeTips();
  const played = await g.state();
  await g.hide();
  await g.until(() => page.evaluate(() => window.__game.journalSeq > 0), "the journal copy of the save");
  // The browser dies at once, as a phone ends a background tab.
  const pids = execSync(`pgrep -f -- "${profile}" || true`, { encoding: "utf8" }).split(/\s+/).filter(Boolean);
  assert.ok(pids.length > 0, "the browser's processes are found");
  for (const pid of pids) { try { process.kill(Number(pid), "SIGKILL"); } catch { /* gone */ } }
  await context.close().catch(() => {});
  await new Promise((r) => setTimeout(r, 5000));
  ({ context, page, g } = await launch(profile));
  try {
    await g.login();
    await page.waitForTimeout(600);
    const title = (await g.active("//Panel_Tips")) ? await g.text("//Panel_Tips/Card/Text_title") : "";
    assert.doesNotMatch(String(title || ""), /OfflineTime/, "no offline award for time that was played");
    await g.closeTips();
    assertKept(await g.state(), played, "killed browser");
    await g.shot("p3-after-kill");
  } finally {
    await context.close();
  }
});

test("the screens a player reads first: talents from the top, toasts clear of the text, the gift card answers", async () => {
  const { context, page, g } = await launch(newProfile());
  try {
    await g.login();
    await g.closeTips();
    await g.tap("//Panel_Com/ComButtonList/Button1");
    await g.until(() => g.active("//Panel_Talent"), "the talent screen");
    await page.waitForTimeout(400);
    const view = await g.q("//Panel_Talent/ScrollView_Skill");
    const first = await g.q("//Panel_Talent/ScrollView_Skill/Content/4001");
    assert.ok(first && first.y - first.h / 2 >= view.y - view.h / 2 - 1, "the first talent is not cut off at the top");
    await g.shot("p4-talents-open");

    // Refused upgrades stack toasts; the description stays readable.
    await g.tap("//Panel_Talent/ScrollView_Skill/Content/4001/Button_Click");
    await g.until(() => g.active("//Panel_TalentTips"), "the talent's detail");
    await page.waitForTimeout(300);
    for (let i = 0; i < 5; i++) await g.tap("//Panel_TalentTips/Card/Button_Upgrade");
    const words = await g.q("//Panel_TalentTips/Card/Text_DicNow");
    const toasts = (await g.query("//UI_Tips")).children.filter((n) => /^\d+$/.test(n));
    assert.ok(toasts.length > 0, "the refusals show toasts");
    for (const name of toasts) {
      for (const part of (await g.query(`//UI_Tips/${name}`)).children) {
        const t = await g.q(`//UI_Tips/${name}/${part}`);
        if (!t || !t.active) continue;
        const apart = t.y + t.h / 2 <= words.y - words.h / 2 || t.y - t.h / 2 >= words.y + words.h / 2;
        assert.ok(apart, `toast ${name} covers the description`);
      }
    }
    await g.shot("p5-talent-toasts");
    await g.tap("//Panel_TalentTips/Card/Button_Back");

    // The gift card itself opens the store; once bought it says so.
    await g.tap("//Panel_Com/ComButtonList/Button4");
    await g.until(() => g.active("//Panel_Recharge"), "the gem packs");
    await page.waitForTimeout(300);
    await g.tap("//Panel_Recharge/GiftCell/Text_Title");
    await g.until(() => page.evaluate(() => window.__game.storeOpen), "the store's confirmation");
    await page.waitForTimeout(450);
    await page.click("#store-buy");
    await g.until(async () => (await g.text("//Panel_Recharge/GiftCell/Button_Price/Text_Upgrade")) === "OWNED", "the gift to show it is owned");
    await g.shot("p6-gift-owned");
  } finally {
    await context.close();
  }
});
