// The whole game from a keyboard alone: log in, fight down to layer 10 with
// the board's digits, buy an offer in the shop and learn a talent, moving
// with Tab and closing panels with Escape. No touch, no mouse.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { helpers, openPhone } from "./a11y-support.mjs";

let session;
after(async () => { if (session) await session.browser.close(); });

const number = (t) => Number(String(t || "").replace(/[^0-9]/g, "")) || 0;
// A price as the game shortens it: "66K", "1.5M".
const amount = (t) => {
  const m = /([\d.]+)\s*([KMBT]?)/.exec(String(t).replace(/,/g, ""));
  return m ? Number(m[1]) * ({ "": 1, K: 1e3, M: 1e6, B: 1e9, T: 1e12 })[m[2]] : Infinity;
};

test("a keyboard alone logs in, reaches layer 10, buys an offer and learns a talent", async () => {
  session = await openPhone({ isMobile: false, hasTouch: false });
  const { page, errors } = session;
  const { until, items, focused, tabTo, topDialog, shot } = helpers(page);
  const text = async (pattern) => ((await items()).find((it) => it.role === "text" && pattern.test(it.name)) || {}).name;
  const layer = async () => number(((await text(/:\d+$/)) || "").split(":").pop());

  assert.ok(await tabTo(/^START$/), "Tab reaches the start button");
  await page.keyboard.press("Enter");
  await until(async () => (await items()).some((it) => it.role === "tab"), "the main screen");

  const points = async () => number(await text(/^Talent points /));
  // Digits take the board; whatever panel pops up is closed with Escape. The
  // board is dealt at random, so layer 10 may come before the first level-up:
  // then the hero plays on until a level has given a talent point.
  const end = Date.now() + 150000;
  while (await layer() < 10 || await points() === 0) {
    assert.ok(Date.now() < end, "layer 10 and a talent point within the time");
    if (await topDialog()) { await page.keyboard.press("Escape"); await page.waitForTimeout(250); continue; }
    // The top row first: a row ends when each of its cards is used, monster or event.
    const next = (await items()).filter((it) => it.key && !it.disabled && !/ life 0 of /.test(it.name)).sort((a, b) => a.key - b.key)[0];
    if (!next) { await page.waitForTimeout(100); continue; }
    await page.keyboard.press(next.key);
    await page.waitForTimeout(90);
  }
  const f = await focused();
  assert.ok(f && /^\S/.test(f.name), "a board card has the focus after the fight");
  await shot("a11y-kb-layer10");

  const gold = async () => number(await text(/^Gold /));
  while (await topDialog()) { await page.keyboard.press("Escape"); await page.waitForTimeout(300); }

  // The shop: the Castle tab, its Shop door, an offer for gold, and its BUY button.
  assert.ok(await tabTo(/^Castle$/), "Tab reaches the Castle tab");
  await page.keyboard.press("Enter");
  assert.ok(await tabTo(/^Shop\b/), "Tab reaches the shop door");
  await page.keyboard.press("Enter");
  const shop = await until(async () => { const d = await topDialog(); return d && d.name ? d : null; }, "the shop dialog");
  assert.equal((await focused()) !== null, true, "the focus moved into the shop");
  const before = await gold();
  // A talent needs its material: an offer of one, drawn anew with REFRESH (gems) until the shop has one.
  const material = /^(Ember Shard|Heart Stone|Gold Leaf|Sage Ink|Blood Ruby)\b.* for \S+ gold$/;
  const offerNow = async () => (await items()).filter((it) => it.dialog === shop.id && material.test(it.name))
    .find((it) => amount(it.name.split(" for ").pop()) <= before);
  let offer = await offerNow();
  for (let i = 0; i < 3 && !offer; i++) {
    assert.ok(await tabTo(/^REFRESH\b/), "Tab reaches REFRESH");
    await page.keyboard.press("Enter");
    await page.waitForTimeout(500);
    offer = await offerNow();
  }
  // Three refreshes are all the starting gems pay for, and a draw of a low
  // level's shop holds no material about half the time: then any offer the
  // hero can pay for is bought (treasure and bosses on the way drop material too).
  if (!offer) {
    offer = (await items()).filter((it) => it.dialog === shop.id && / for \S+ gold$/.test(it.name))
      .find((it) => amount(it.name.split(" for ").pop()) <= before);
  }
  assert.ok(offer, "an offer the hero can pay for");
  assert.ok(await tabTo(new RegExp("^" + offer.name.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + "$")), "Tab reaches the offer");
  await page.keyboard.press("Enter");
  await until(async () => { const d = await topDialog(); return d && d.id !== shop.id; }, "the offer's detail");
  assert.ok(await tabTo(/^BUY$/), "Tab reaches BUY");
  await page.keyboard.press("Enter");
  await until(async () => (await gold()) < before, "the gold to pay for the offer");
  await until(async () => (await items()).some((it) => it.dialog === shop.id && it.name.startsWith(offer.name.split(" for ")[0]) && /sold out/.test(it.name)), "the offer sold out");
  await shot("a11y-kb-bought");
  while (await topDialog()) { await page.keyboard.press("Escape"); await page.waitForTimeout(300); }

  // A talent: the Talent tab, a talent that can be raised, and UPGRADE.
  const pointsBefore = await points();
  assert.ok(pointsBefore > 0, "the levels on the way gave talent points");
  assert.ok(await tabTo(/^Talent$/), "Tab reaches the Talent tab");
  await page.keyboard.press("Enter");
  assert.ok(await tabTo(/can be raised$/), "Tab reaches a talent that can be raised");
  await page.keyboard.press("Enter");
  await until(async () => !!(await topDialog()), "the talent's panel");
  assert.ok(await tabTo(/^UPGRADE$/), "Tab reaches UPGRADE");
  await page.keyboard.press("Enter");
  await until(async () => (await points()) < pointsBefore, "a talent point spent");
  await page.keyboard.press("Escape");
  await until(async () => !(await topDialog()), "Escape closes the talent's panel");
  await shot("a11y-kb-talent");
  assert.deepEqual(errors, []);
});
