// Every screen at the sizes of real phones and of a tablet: screenshots into
// test-artifacts/e2e (screens-<size>-<screen>.png) for a person to look at,
// and on phones the canvas fills the viewport (no letterbox) with the top bar
// and the tabs inside it. A phone held sideways shows "Turn your phone".
import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

const SIZES = [
  { name: "390x844", width: 390, height: 844, phone: true },
  { name: "412x915", width: 412, height: 915, phone: true },
  { name: "360x640", width: 360, height: 640, phone: true },
  { name: "768x1024", width: 768, height: 1024, phone: false },
];

const COM = "Canvas/UI_Tips/Panel_Com";

async function open(browser, size) {
  const { context, page } = await openGame(browser, { width: size.width, height: size.height, mobile: size.phone });
  const { q: rect, until, tap, shot: save } = driver(page, { artifacts: ARTIFACTS, label: size.name, timeout: 8000 });
  const shown = (p) => until(async () => { const r = await rect(p); return r && r.active; }, p);
  // Show animations end, pictures arrive.
  const shot = async (screen) => {
    await page.waitForTimeout(700);
    await save(`screens-${size.name}-${screen}`);
  };
  return { context, page, rect, tap, shown, shot };
}

function inside(r, w, h) {
  return r && r.x - r.w / 2 >= -0.5 && r.x + r.w / 2 <= w + 0.5 && r.y - r.h / 2 >= -0.5 && r.y + r.h / 2 <= h + 0.5;
}

test("every screen at phone and tablet sizes", async () => {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  try {
    for (const size of SIZES) {
      const { context, page, rect, tap, shown, shot } = await open(browser, size);
      await shot("login");
      const canvas = await page.evaluate(() => {
        const r = document.getElementById("game").getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height, screen: window.__game.screen };
      });
      if (size.phone) {
        assert.ok(Math.abs(canvas.w - size.width) < 1 && Math.abs(canvas.h - size.height) < 1 && Math.abs(canvas.y) < 1,
                  `${size.name}: the canvas fills the viewport, got ${JSON.stringify(canvas)}`);
      } else {
        // A tablet gets the 9:16 column in the middle, the backdrop either side.
        assert.ok(canvas.w < size.width && Math.abs(canvas.x - (size.width - canvas.w) / 2) < 1, `${size.name}: centred column`);
      }

      await tap("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel");
      await shown("Canvas/UI_Battle/Panel_Battle");
      await page.waitForTimeout(1200);  // the first rows are dealt
      await shot("battle");
      for (const bar of [`${COM}/TopBar`, `${COM}/ComButtonList`]) {
        const r = await rect(bar);
        assert.ok(inside(r, size.width, size.height), `${size.name}: ${bar} inside the viewport, got ${JSON.stringify(r)}`);
      }
      const bar = await rect(`${COM}/TopBar`), tabs = await rect(`${COM}/ComButtonList`);
      if (size.phone) {
        assert.ok(bar.y - bar.h / 2 < 1.5, `${size.name}: the top bar at the top edge`);
        assert.ok(tabs.y + tabs.h / 2 > size.height - 1.5, `${size.name}: the tabs at the bottom edge`);
      }

      await tap(`${COM}/ComButtonList/Button3`);
      await shown("Canvas/UI_Dynamic/Panel_Item");
      await shot("items");
      await tap("Canvas/UI_Dynamic/Panel_Item/Button_TotalAtt");
      await shown("Canvas/UI_Tips/Panel_AttTips/Card");
      await shot("tips");
      await tap("Canvas/UI_Tips/Panel_AttTips/Card/Button_Back");

      await tap(`${COM}/ComButtonList/Button1`);
      await shown("Canvas/UI_Dynamic/Panel_Talent");
      await shot("talents");

      await tap(`${COM}/ComButtonList/Button0`);
      await shown("Canvas/UI_Dynamic/Panel_Castle");
      await shot("castle");
      await tap("Canvas/UI_Dynamic/Panel_Castle/Button_OPenShop");
      await shown("//Panel_Shop/Card");
      await shot("shop");
      await tap("//Panel_Shop/Card/Button_Back");
      await tap("Canvas/UI_Dynamic/Panel_Castle/Button_OPenDaily");
      await shown("//Panel_Daily/Card");
      await shot("daily");
      await tap("//Panel_Daily/Card/Button_Back");

      await tap(`${COM}/ComButtonList/Button4`);
      await shown("Canvas/UI_Dynamic/Panel_Recharge");
      await shot("gems");
      assert.deepEqual(await page.evaluate(() => window.__game.errors), [], `${size.name}: no page errors`);
      await context.close();
    }
  } finally {
    await browser.close();
  }
});

test("a phone held sideways asks to be turned", async () => {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  try {
    const { context, page } = await openGame(browser, { width: 844, height: 390 });
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "flex");
    await page.screenshot({ path: path.join(ARTIFACTS, "screens-844x390-turn.png") });
    // Turned upright, the game is back.
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "none");
    await context.close();
  } finally {
    await browser.close();
  }
});
