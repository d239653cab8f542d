// The threat marks and the names of monster cards at three phone sizes: every
// monster card shows its verdict, its hits to win against blows to lose, and a
// name; none of them runs into another or out of its card.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const BOARD = "//Panel_Battle/BattleMask/MonsterList";

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

const inside = (a, b) => a.x - a.w / 2 >= b.x - b.w / 2 - 1 && a.x + a.w / 2 <= b.x + b.w / 2 + 1 &&
  a.y - a.h / 2 >= b.y - b.h / 2 - 1 && a.y + a.h / 2 <= b.y + b.h / 2 + 1;
const apart = (a, b) => a.x + a.w / 2 <= b.x - b.w / 2 + 1 || b.x + b.w / 2 <= a.x - a.w / 2 + 1 ||
  a.y + a.h / 2 <= b.y - b.h / 2 + 1 || b.y + b.h / 2 <= a.y - a.h / 2 + 1;

for (const [width, height] of [[360, 640], [390, 844], [412, 915]]) {
  test(`monster cards show their threat and a name that fits at ${width} x ${height}`, async () => {
    const { context, page } = await openGame(browser, { width, height });
    const { q, text, active, query, until, tap, shot } = driver(page, { artifacts: ARTIFACTS });
    await tap("//Panel_Login/Button_OpenMainPanel", 0);
    await until(() => active("//Panel_Battle"), "the battle panel");
    await page.waitForTimeout(1500);
    const board = await query(BOARD);
    let monsters = 0;
    for (const name of board.children.filter((n) => /^\d{6,}$/.test(n))) {
      const card = `${BOARD}/${name}`;
      const [body, mark, line, title] = await Promise.all(
        [card, `${card}/Threat`, `${card}/Text_Forecast`, `${card}/Text_MonsterName`].map(q));
      assert.ok(mark && mark.active, `card ${name} shows a threat mark`);
      assert.match(await text(`${card}/Threat/Text_Threat`), /^(EASY|RISKY|HARD|DEADLY)$/);
      assert.match(await text(`${card}/Text_Forecast`), /^Win in (\d+|-) · lose in (\d+|-)$/);
      assert.ok((await text(`${card}/Text_MonsterName`)).length > 0);
      for (const part of [mark, line, title]) assert.ok(inside(part, body), `card ${name}: a part runs out of the card`);
      assert.ok(apart(mark, title) && apart(line, title) && apart(mark, line), `card ${name}: parts overlap`);
      monsters++;
    }
    assert.ok(monsters > 0, "monster cards on the first board");
    await shot(`threat-${width}x${height}`);
    await context.close();
  });
}
