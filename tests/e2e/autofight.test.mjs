// Auto-fight in the browser: not offered on a fresh save; on a save whose
// first boss has fallen the toggle shows; turned on, the game plays a minute
// by itself with nothing touched (the layer rises, the AUTO mark moves); a
// tap on the board hands it back to the player.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame, reArchive } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const PAGE = "//Panel_Settings/Card/Page_Settings/";
const TOGGLE = "//Panel_Battle/DungeonDic/Button_Auto";

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

async function phonePage() {
  const { context, page } = await openGame(browser, { scale: 3 });
  const g = driver(page, { failure: "autofight-failure", artifacts: ARTIFACTS, context });
  g.layer = async () => Number(String(await g.text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "").split(":").pop()) || 0;
  return g;
}

test("auto-fight plays a minute by itself once a boss has fallen, and a tap on the board takes over", async () => {
  const g = await phonePage();
  await g.enter();
  assert.equal(await g.active(TOGGLE), false, "not offered before the first boss");

  // The same save with one boss fallen, put in through the settings' import.
  await g.tap("//Panel_Com/ComButtonList/Button0");
  await g.tap("//Panel_Castle/Button_Settings");
  await g.until(() => g.active(PAGE + "Button_Export"), "the settings page");
  await g.tap(PAGE + "Button_Export");
  await g.until(() => g.hook("filesOpen"), "the export dialog");
  const archive = JSON.parse(await g.page.inputValue("#files-text"));
  await g.page.click("#files-close");
  archive.stats.BossesKilled = 1;
  await g.tap(PAGE + "Button_Import");
  await g.until(() => g.hook("filesOpen"), "the import dialog");
  await g.page.fill("#files-text", reArchive(archive));
  await g.page.click("#files-ok");
  await g.until(() => g.active("//Panel_Login/Button_OpenMainPanel"), "the login screen after the import");
  await g.enter();
  await g.until(() => g.active(TOGGLE), "the AUTO toggle");
  await g.shot("autofight-01-offered");

  await g.tap(TOGGLE);
  await g.until(() => g.active(TOGGLE + "/Mark"), "the AUTO mark");
  const start = await g.layer();
  // A minute with nothing touched; the mark is looked at now and then.
  const marks = new Set();
  for (let t = 0; t < 60; t += 5) {
    await g.page.waitForTimeout(5000);
    const m = await g.q(TOGGLE + "/Mark");
    if (m && m.active) marks.add(Math.round(m.x));
    if (t === 20) await g.shot("autofight-02-playing");
  }
  const after = await g.layer();
  console.log(`auto-fight: layer ${start} -> ${after} in a minute`);
  assert.ok(after >= start + 3, `the layer rose by itself (${start} -> ${after})`);
  assert.ok(marks.size >= 2, "the AUTO mark moves");
  assert.equal(await g.active("//Panel_Tips"), false, "nothing stopped it");

  // A tap on a card: the player has the board again.
  const board = await g.query("//Panel_Battle/BattleMask/MonsterList");
  let tapped = false;
  for (const name of board.children.filter((n) => !/^[1-9]$/.test(n))) {
    const r = await g.q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
    if (r && r.active) { await g.page.touchscreen.tap(r.x, r.y); tapped = true; break; }
  }
  assert.ok(tapped, "a card to tap");
  await g.until(async () => !await g.active(TOGGLE + "/Mark"), "auto-fight to stop", 2000);
  const stopped = await g.layer();
  await g.page.waitForTimeout(3000);
  assert.ok(await g.layer() <= stopped + 1, "no more rows once the player took over");
  await g.shot("autofight-03-stopped");
  await g.context.close();
});
