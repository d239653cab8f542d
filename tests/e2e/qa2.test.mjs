// The item and talent panels under a phone player's thumb, on a save that
// wears a piece in every slot and carries better ones in the bag: a double tap
// on the details' X (it lies over the RING slot), a tap beside the details,
// UPGRADE X5 without the gold, and a talent's costs while idle gold comes in.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, firstSave, openGame, settledRect } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const BAG = "//Panel_Item/Bag/ItemScroll/Content";
const TIPS = "//Panel_ItemTips";

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

async function open(saveText) {
  const { context, page } = await openGame(browser, { seed: saveText && { text: saveText, flag: "qa2-seeded" } });
  const g = driver(page, { failure: "qa2-failure", artifacts: ARTIFACTS, tapPause: 120, context });
  g.enter = async () => {
    await g.tap("//Panel_Login/Button_OpenMainPanel");
    await g.until(() => g.active("//Panel_Com"), "the common bar");
    for (let i = 0; i < 5; i++) {
      await page.waitForTimeout(500);
      if (await g.active("//Panel_Tips/Card/Button_Back")) await g.tap("//Panel_Tips/Card/Button_Back");
    }
    if (await g.active("//Panel_Guide/Button_Skip")) await g.tap("//Panel_Guide/Button_Skip");
  };
  g.toasts = async () => {
    const out = [];
    for (const name of (await g.query("Canvas/UI_Tips")).children.filter((n) => /^[0-9]+$/.test(n)))
      for (const style of (await g.query(`Canvas/UI_Tips/${name}`)).children)
        if (await g.active(`Canvas/UI_Tips/${name}/${style}/Text_Message`))
          out.push(await g.text(`Canvas/UI_Tips/${name}/${style}/Text_Message`));
    return out;
  };
  return g;
}

// The game's own first save, worn pieces in every slot, better ones in the bag, little gold.
async function gearedSave() {
  const g = await open();
  await g.enter();
  const save = JSON.parse(await firstSave(g));
  await g.context.close();
  let serial = 0;
  const piece = (id, count = 1) => ({ serialid: ++serial, overNum: count, item_basedata: { id }, score: 0, list_RandomAtt_Data: [] });
  // Common Copper pieces worn (101000 + 10 x slot); a Rare Copper Sword and Ring, and no Gold Leaf, in the bag.
  const worn = [0, 1, 2, 3, 4, 5, 6, 7].map((pos) => piece(101000 + pos * 10));
  const bag = [piece(101002), piece(101052)];
  save.Dic_PlayerItem.value = [[0, { serialid: serial, overNum: 0, item_basedata: { id: 0 } }], ...bag.map((r) => [r.serialid, r])];
  save.Dic_PlayerEquipItem.value = worn.map((r, pos) => [pos, r]);
  save.Gold_L.value = 10;
  save.Gold.value = 10;
  save.ResidueTalentPoint.value = 10;
  // Idle gold comes in fast: the ring's slot is strengthened far enough that its next level stays out of reach.
  save.Array_PlayerStrengthen.value[5] = 60;
  return JSON.stringify(save);
}

test("item details: a double tap on X opens no slot, a tap beside closes them, X5 without gold counts one toast", async () => {
  const g = await open(await gearedSave());
  await g.enter();
  await g.tap("//Panel_Com/ComButtonList/Button3");
  await g.until(() => g.active("//Panel_Item"), "the item screen");
  const cells = (await g.query(BAG)).children;
  assert.ok(cells.length >= 2, "two pieces in the bag");

  // The X of the details lies over the RING slot: a thumb's double tap on it.
  await g.tap(`${BAG}/${cells[0]}`);
  await g.until(() => g.active(TIPS), "the bag piece's details");
  assert.match(await g.text(`${TIPS}/Card/Item_CellIcon/Text_Score`), /^SCORE \d+\s+\+\d+ vs worn$/);
  await g.shot("qa2-compare");
  const x = await settledRect(g.page, g.q, `${TIPS}/Card/Button_Back`, g.until);
  const ring = await g.q("//Panel_Item/EquipBoard/5");
  assert.ok(Math.abs(x.x - ring.x) < ring.w / 2 + x.w / 2 && Math.abs(x.y - ring.y) < ring.h / 2 + x.h / 2,
            "the X overlaps the RING slot");
  await g.page.touchscreen.tap(x.x, x.y);
  await g.page.waitForTimeout(90);
  await g.page.touchscreen.tap(x.x, x.y);
  await g.page.waitForTimeout(800);
  assert.equal(await g.active(TIPS), false, "the X closed the details");
  assert.equal(await g.active("//Panel_UpgradeTips"), false, "the second tap opened the slot beneath");

  // A tap on the dimmed area beside the details closes them.
  await g.tap(`${BAG}/${cells[1]}`);
  await g.until(() => g.active(TIPS), "the details again");
  const card = await settledRect(g.page, g.q, `${TIPS}/Card`, g.until);
  await g.page.touchscreen.tap(card.x, card.y + card.h / 2 + 30);
  await g.page.waitForTimeout(600);
  assert.equal(await g.active(TIPS), false, "a tap beside the details closes them");

  // UPGRADE X5 on a worn piece without the gold: one toast that counts the five refusals.
  await g.tap("//Panel_Item/EquipBoard/5");
  await g.until(() => g.active(`${TIPS}/Card/Item_EquipInfo/Button_UpgradeX5`), "the worn ring's details");
  await g.tap(`${TIPS}/Card/Item_EquipInfo/Button_UpgradeX5`, 150);
  assert.deepEqual(await g.toasts(), ["Not enough money!  x5"]);
  await g.shot("qa2-x5");
  await g.context.close();
});

test("a talent's costs follow the gold that comes in while its details are open", async () => {
  const g = await open(await gearedSave());
  await g.enter();
  await g.tap("//Panel_Com/ComButtonList/Button1");
  await g.tap("//Panel_Talent/ScrollView_Skill/Content/4001/Button_Click");
  const card = "//Panel_TalentTips/Card";
  await g.until(() => g.active(`${card}/Cost1`), "the talent's costs");
  assert.equal(await g.text(`${card}/Cost0/Text_CostName`), "Gold Leaf");
  assert.equal(await g.text(`${card}/Cost1/Text_CostName`), "Gold");
  const gold = async () => Number((await g.text("//Panel_Com/TopBar/Status_Gold/Text_Gold")).replace(/,/g, ""));
  const shown = async () => Number((await g.text(`${card}/Cost1/Text_CostHave`)).split(" / ")[0].replace(/,/g, ""));
  // Idle gold comes in every second: the line keeps up with the purse.
  const first = await shown();
  await g.until(async () => (await gold()) > first + 200, "idle gold");
  await g.until(async () => (await shown()) === (await gold()), "the cost line to show the gold held now", 3000);
  await g.shot("qa2-talent-cost");
  // A refusal names the missing cost apart from the rules' words.
  await g.tap(`${card}/Button_Upgrade`, 150);
  const toasts = await g.toasts();
  assert.ok(toasts.some((t) => /^Not enough money! Gold [\d,]+ \/ 20,000$/.test(t)), JSON.stringify(toasts));
  await g.context.close();
});
