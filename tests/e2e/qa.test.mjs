// What a player met on the merged page: an import restarts the game inside
// the same page, and the restarted game must fill the phone's screen as the
// first start did (it drew a 16:9 column with black bands).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame, settledRect } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const PAGE = "//Panel_Settings/Card/Page_Settings/";
const BAR = "//Panel_Com/TopBar", TABS = "//Panel_Com/ComButtonList";

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

async function phonePage(width, height) {
  const errors = [];
  const { context, page } = await openGame(browser, { width, height, errors });
  const g = driver(page, { failure: "qa-failure", artifacts: ARTIFACTS, poll: 300, settle: 600, tips: false, context, errors });
  // Where the bars sit on the page, in CSS pixels.
  g.bars = async () => {
    const bar = await settledRect(page, g.q, BAR, g.until), tabs = await settledRect(page, g.q, TABS, g.until);
    return { barTop: Math.round(bar.y - bar.h / 2), tabsBottom: Math.round(tabs.y + tabs.h / 2) };
  };
  return g;
}

// Tall phones: a 16:9 game would leave bands above and below.
for (const [width, height] of [[390, 844], [412, 915]]) {
  test(`after an import the game still fills a ${width}x${height} screen`, async () => {
    const g = await phonePage(width, height);
    await g.enter();
    const before = await g.bars();
    assert.ok(before.barTop <= 2 && before.tabsBottom >= height - 2, `the bars at the page's edges: ${JSON.stringify(before)}`);

    await g.tap("//Panel_Com/ComButtonList/Button0");
    await g.tap("//Panel_Castle/Button_Settings");
    await g.until(() => g.active(PAGE + "Button_Export"), "the settings page");
    await g.tap(PAGE + "Button_Export");
    await g.until(() => g.hook("filesOpen"), "the export dialog");
    const text = await g.page.inputValue("#files-text");
    await g.page.click("#files-close");
    await g.tap(PAGE + "Button_Import");
    await g.until(async () => await g.hook("filesOpen") === "ask", "the import dialog");
    await g.page.fill("#files-text", text);
    await g.page.click("#files-ok");
    await g.until(async () => /Save imported/.test(await g.hook("importAnswer") || ""), "the import");
    await g.until(() => g.active("//Panel_Login/Button_OpenMainPanel"), "the login after the restart");
    await g.enter();
    const afterImport = await g.bars();
    await g.shot(`qa-after-import-${width}x${height}`);
    assert.deepEqual(afterImport, before, "the restarted game lost the page's shape");
    assert.deepEqual(await g.hook("errors"), []);
    assert.deepEqual(g.errors, []);
    await g.context.close();
  });
}

// A finger held on the skill button explains it; lifting that finger must not
// also strike (it did: the release fell on the button under the card).
test("holding the skill button explains it and its release casts nothing", async () => {
  const g = await phonePage(390, 844);
  await g.enter();
  if (await g.active("//Panel_Guide")) {
    await g.tap("//Panel_Guide/Button_Skip");
    await g.until(async () => !await g.active("//Panel_Guide"), "the guide to close");
  }
  const skill = await g.page.evaluate(() => window.__game.query("//Panel_Battle/SkillList/skill1"));
  const cell = `//Panel_Battle/SkillList/skill1/${skill.children[0]}`;
  const r = await settledRect(g.page, g.q, cell + "/Button_SpellSkill", g.until);
  // A real touch held in place: press, wait, release.
  const touch = await g.context.newCDPSession(g.page);
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: r.x, y: r.y }] });
  await g.until(() => g.active("//Panel_Guide"), "the skill's explanation", 3000);
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await g.page.waitForTimeout(400);
  await g.shot("qa-skill-held");
  assert.equal(await g.active(cell + "/Image_Cool"), false, "the long press also cast the skill");
  // A plain tap still casts.
  await g.tap("//Panel_Guide/Button_Next");
  await g.until(async () => !await g.active("//Panel_Guide"), "the explanation to close");
  await g.page.waitForTimeout(400);
  await g.tap(cell + "/Button_SpellSkill");
  await g.until(() => g.active(cell + "/Image_Cool"), "a tap's cast", 3000);
  assert.deepEqual(g.errors, []);
  await g.context.close();
});
