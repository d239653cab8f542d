// The first minute and the castle at three phone sizes, with real touch taps:
// the guide's first cards on the battle screen, the skill button held, the castle with today's gift
// waiting (marks on its door and its tab) and after claiming it. Screenshots
// into test-artifacts/e2e (castle-<size>-<screen>.png) for a person to look at;
// the checks are what a player would see: marks, texts, nothing off screen.
import { test } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { PHONES, chromiumArgs, chromiumPath, driver, openGame } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";


const COM = "Canvas/UI_Tips/Panel_Com";
const CASTLE = "Canvas/UI_Dynamic/Panel_Castle";
const GUIDE = "Canvas/UI_Tips/Panel_Guide";
const TAB_DOT = `${COM}/ComButtonList/Button0/Image_Nofify`;
const DOOR_DOT = `${CASTLE}/Button_OPenDaily/Image_Nofify`;

async function open(browser, size) {
  const { context, page } = await openGame(browser, { width: size.width, height: size.height });
  const g = driver(page, { artifacts: ARTIFACTS, label: size.name, timeout: 8000 });
  const { q: rect, text, active, until, tap } = g;
  const shot = async (screen) => {
    await page.waitForTimeout(600);
    await g.shot(`castle-${size.name}-${screen}`);
  };
  // Wholly inside the viewport.
  const onScreen = async (p) => {
    const r = await rect(p);
    return r && r.active && r.x - r.w / 2 >= -0.5 && r.x + r.w / 2 <= size.width + 0.5 &&
           r.y - r.h / 2 >= -0.5 && r.y + r.h / 2 <= size.height + 0.5;
  };
  return { context, page, rect, text, active, until, tap, shot, onScreen };
}

test("the first minute and the castle at three phone sizes", async () => {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  try {
    for (const size of PHONES) {
      const { context, page, rect, text, active, until, tap, shot, onScreen } = await open(browser, size);
      await tap("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel");

      // The guide's first card: why the purse starts full, then the top row.
      await until(() => active(GUIDE), "the guide's first card");
      assert.equal(await text(`${GUIDE}/Text_Title`), "A full purse to start");
      for (const part of ["Text_Title", "Text_Body", "Button_Next", "Button_Skip"])
        assert.ok(await onScreen(`${GUIDE}/${part}`), `${size.name}: the guide's ${part} is on screen`);
      await shot("guide-gold");
      await tap(`${GUIDE}/Button_Next`);
      await until(async () => (await active(GUIDE)) && (await text(`${GUIDE}/Text_Title`)) === "Any card ends the top row",
                  "the top-row card");
      await shot("guide-row");
      await tap(`${GUIDE}/Button_Skip`);
      await until(async () => !(await active(GUIDE)), "the guide to go");

      // Holding the skill button explains it, guide skipped or not.
      const skill = await rect("Canvas/UI_Battle/Panel_Battle/SkillList/skill1/4004/Button_SpellSkill");
      assert.ok(skill && skill.active, `${size.name}: the skill button`);
      const cdp = await context.newCDPSession(page);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: skill.x, y: skill.y }] });
      await until(() => active(GUIDE), "the skill button's explanation");
      assert.equal(await text(`${GUIDE}/Text_Title`), "Your skill button");
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await shot("skill-hold");
      await tap(`${GUIDE}/Button_Next`);
      await until(async () => !(await active(GUIDE)), "the explanation to go");

      // The castle: today's gift waits, marked on the tab and on the door.
      assert.ok(await active(TAB_DOT), `${size.name}: the castle tab carries a mark`);
      await tap(`${COM}/ComButtonList/Button0`);
      await until(() => active(CASTLE), "the castle");
      assert.ok(await active(DOOR_DOT), `${size.name}: the daily door carries a mark`);
      assert.equal(await text(`${CASTLE}/Button_OPenDaily/Hint/Text`), "CLAIM");
      assert.match(await text(`${CASTLE}/IdleCard/Text_Rate`), /^\+[\d,]+ gold a minute$/);
      assert.match(await text(`${CASTLE}/RecordCard/Text_Deepest`), /^.+:\d+$/);
      for (const part of ["Button_OPenShop", "Button_OPenDaily", "IdleCard", "RecordCard"])
        assert.ok(await onScreen(`${CASTLE}/${part}`), `${size.name}: ${part} is on screen`);
      await shot("castle-gift");

      // Claimed: both marks go and the door says when the next one comes.
      await tap(`${CASTLE}/Button_OPenDaily`);
      await until(() => active(`${CASTLE}/Panel_Daily`), "the daily track");
      await tap(`${CASTLE}/Panel_Daily/Card/Button_Receive`);
      await until(async () => !(await active(TAB_DOT)), "the tab mark to go");
      await tap(`${CASTLE}/Panel_Daily/Card/Button_Back`);
      await until(async () => !(await active(`${CASTLE}/Panel_Daily`)), "the daily track to close");
      assert.ok(!(await active(DOOR_DOT)), `${size.name}: the door mark is gone`);
      assert.match(await text(`${CASTLE}/Button_OPenDaily/Text_Desc`), /^Next gift in /);
      await shot("castle-claimed");
      await context.close();
    }
  } finally {
    await browser.close();
  }
});
