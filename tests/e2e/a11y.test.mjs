// What a screen reader hears on every screen, read from the browser's own
// accessibility tree (not from the game's report), an automated checker over
// each screen, the live region, and zoom: the page can be pinched, and a tap
// on a pinched page still lands on what is under the finger.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import fs from "node:fs";
import { helpers, openPhone } from "./a11y-support.mjs";

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

let session, page, h;
before(async () => {
  session = await openPhone();
  page = session.page;
  h = helpers(page);
});
after(async () => { if (session) await session.browser.close(); });

// The tree as the browser exposes it: one "role name [state]" line per node.
const tree = () => page.locator("body").ariaSnapshot();
// A line with ": " in it comes quoted ('- button "a: b"'): read unquoted.
const unquote = (l) => { const m = /^- '(.*)'(:.*)?$/.exec(l); return m ? "- " + m[1].replace(/''/g, "'") + (m[2] || "") : l; };
const lines = async (re) => (await tree()).split("\n").map((l) => unquote(l.trim())).filter((l) => re.test(l));

// No serious or critical finding of the checker on the screen as it is.
async function checkScreen(name) {
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ["violations"] });
    return r.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
  assert.deepEqual(found, [], `${name}: ${found.join("\n")}`);
  await h.shot("a11y-" + name);
}

// The keyboard way onto a control: focus it by its name, then Enter.
async function press(name) {
  const el = page.locator(`#a11y [aria-label="${name}"]:not([inert] *)`).first();
  await el.press("Enter");
  await page.waitForTimeout(450);
}

async function closeAll() {
  for (let i = 0; i < 6 && await h.topDialog(); i++) {
    await page.keyboard.press("Escape");
    await page.waitForTimeout(350);
  }
}

const inDialog = () => page.evaluate(() => !!document.activeElement.closest("#a11y [role=dialog]"));
const until = (fn, what, timeout) => h.until(fn, what, timeout);

test("a screen reader hears the login, the board, the counters, the tabs and every panel's controls", async () => {
  assert.deepEqual(await lines(/^- button "START"$/), ['- button "START"']);
  await checkScreen("login");
  await press("START");
  await until(async () => (await lines(/^- tab /)).length === 5, "the five tabs");
  await closeAll();

  // The battle screen: nine cards named by what they show, the counters, the tabs.
  const cards = await until(async () => {
    const c = await page.$$eval("#a11y button[aria-keyshortcuts]", (els) => els.map((e) => [e.getAttribute("aria-keyshortcuts"), e.getAttribute("aria-label")]));
    return c.length === 9 ? c : null;
  }, "nine board cards");
  assert.deepEqual(cards.map(([k]) => k).sort(), ["1", "2", "3", "4", "5", "6", "7", "8", "9"]);
  const heard = await tree();
  for (const [, name] of cards) assert.ok(heard.includes(`button "${name}"`), `the card "${name}" is in the tree`);
  assert.ok(cards.some(([, n]) => /^[A-Z][\w' -]+(, boss)?, life \d+ of \d+/.test(n)), "a monster card says its name and life: " + cards.map(([, n]) => n).join(" | "));
  assert.ok(cards.every(([, n]) => /^[A-Z]/.test(n) && !/undefined|null/.test(n)), "every card has a name");
  assert.deepEqual((await lines(/^- tab /)).map((l) => l.replace(/^- tab /, "")),
    ['"Castle"', '"Talent"', '"Battle" [selected]', '"Items"', '"Gems"']);
  for (const counter of [/^- paragraph: Gold [\d,]+$/, /^- paragraph: Gems [\d,]+$/, /^- paragraph: Talent points [\d,]+$/])
    assert.equal((await lines(counter)).length, 1, "the counter " + counter);
  assert.equal((await lines(/^- paragraph: .+:\d+$/)).length, 1, "the layer is read");
  await checkScreen("battle");

  // The castle and its three doors.
  await press("Castle");
  await until(async () => (await lines(/^- tab "Castle" \[selected\]/)).length === 1, "the castle selected");
  for (const door of [/^- button "Shop, /, /^- button "Daily Rewards, /, /^- button "Settings"/])
    assert.equal((await lines(door)).length, 1, "the castle's door " + door);
  await checkScreen("castle");

  // The shop: a dialog with its offers as what they buy for how much; focus moves in and back out.
  await page.locator('#a11y [aria-label^="Shop, "]').press("Enter");
  await until(async () => (await lines(/^- dialog "SHOP"/)).length === 1, "the shop dialog");
  await until(inDialog, "the focus inside the shop");
  const offers = await lines(/^- button ".+ for [\d.]+[KMBT]? (gold|gems)(, sold out)?"/);
  assert.equal(offers.length, 9, "nine offers: " + offers.join(" | "));
  assert.equal((await lines(/^- button "Close"$/)).length, 1, "the shop's close button");
  await checkScreen("shop");
  await page.keyboard.press("Escape");
  await until(async () => (await lines(/^- dialog "SHOP"/)).length === 0, "Escape closes the shop");
  await until(async () => (await h.focused())?.name.startsWith("Shop, "), "the focus back on the shop's door");

  // The daily track: seven days and the claim button.
  await press((await page.locator('#a11y [aria-label^="Daily Rewards, "]').getAttribute("aria-label")));
  await until(async () => (await lines(/^- dialog "Daily Reward/)).length === 1, "the daily dialog");
  assert.equal((await lines(/^- button "(TODAY, )?(Mon|Tue|Wed|Thu|Fri|Sat|Sun)\b/)).length, 7, "seven days");
  assert.equal((await lines(/^- button "CLAIM"/)).length, 1);
  await checkScreen("daily");
  await closeAll();

  // Settings: switches say their state, its pages are tabs.
  await press("Settings");
  await until(async () => (await lines(/^- dialog "Settings"/)).length === 1, "the settings dialog");
  assert.equal((await lines(/^- switch "Sound" \[checked\]$/)).length, 1, "the sound switch, on");
  assert.equal((await lines(/^- switch "Reduced motion"$/)).length, 1, "the motion switch, off");
  assert.equal((await lines(/^- tab "(Settings|Backups|Statistics)"/)).length, 3);
  // The volume is a slider: an arrow key steps it through the game's own buttons.
  const volume = page.locator('#a11y [role=slider][aria-label="Volume"]');
  const level = Number(await volume.getAttribute("aria-valuenow"));
  await volume.focus();
  await page.keyboard.press("ArrowLeft");
  await until(async () => Number(await volume.getAttribute("aria-valuenow")) === level - 10, "the volume one step down");
  await page.keyboard.press("ArrowRight");
  await until(async () => Number(await volume.getAttribute("aria-valuenow")) === level, "the volume back up");
  await checkScreen("settings");
  await closeAll();

  // Talents, one talent's panel, the inventory, the attribute panel, the gem shop.
  await press("Talent");
  const talents = await until(async () => { const t = await lines(/^- button "[A-Z][\w ]+, level \d+ of \d+/); return t.length >= 10 ? t : null; }, "the talents");
  assert.ok(talents.length >= 10);
  await checkScreen("talent");
  await press(/"(.+)"/.exec(talents[0])[1]);
  await until(async () => !!(await h.topDialog()), "a talent's panel");
  assert.ok((await lines(/^- button "UPGRADE"/)).length === 1 && (await lines(/^- button "Close"$/)).length === 1);
  await checkScreen("talent-tips");
  await closeAll();

  await press("Items");
  await until(async () => (await lines(/^- button "Empty slot/)).length === 8, "the eight empty slots");
  await checkScreen("items");
  await press("ATTRIBUTES");
  await until(async () => !!(await h.topDialog()), "the attribute panel");
  await checkScreen("attributes");
  await closeAll();

  await press("Gems");
  assert.ok((await lines(/^- button "\d+ Gems, \$[\d.]+/)).length >= 6, "the gem packs with their prices");
  await checkScreen("gems");
  assert.deepEqual(session.errors, []);
});

test("the live region says the new row and the rewards", async () => {
  await press("Battle");
  await closeAll();
  const live = await page.$eval("#a11y-live", (e) => [e.getAttribute("role"), e.getAttribute("aria-live")]);
  assert.deepEqual(live, ["status", "polite"]);
  const start = (await page.evaluate(() => window.__game.a11y.announced.length));
  await until(async () => {
    if (await h.topDialog()) { await page.keyboard.press("Escape"); return false; }
    // The top row first (a row ends when all of its cards are used), whatever each card is.
    const next = (await h.items()).filter((it) => it.key && !it.disabled && !/ life 0 of /.test(it.name)).sort((a, b) => a.key - b.key)[0];
    if (next) await page.keyboard.press(next.key);
    const said = await page.evaluate((n) => window.__game.a11y.announced.slice(n), start);
    return said.some((s) => /New row: /.test(s)) && said.some((s) => / defeated, \+\d+ gold/.test(s));
  }, "a new row and a reward said", 45000).catch(async (e) => {
    console.log("said:", await page.evaluate((n) => window.__game.a11y.announced.slice(n), start));
    throw e;
  });
  const said = await page.evaluate((n) => window.__game.a11y.announced.slice(n), start);
  const row = said.find((s) => /New row: /.test(s));
  assert.match(row, /:\d+\. New row: [^;]+; [^;]+; [^;]+$/, "the layer and three new cards");
  assert.ok((await page.$eval("#a11y-live", (e) => e.textContent)).length > 0);
});

test("the page zooms: no viewport lock, pinch is the browser's, and a tap on a pinched page lands where it is", async () => {
  const meta = await page.$eval("meta[name=viewport]", (m) => m.content);
  assert.doesNotMatch(meta, /user-scalable\s*=\s*no|maximum-scale/);
  assert.equal(await page.$eval("#game", (c) => getComputedStyle(c).touchAction), "pinch-zoom");
  assert.ok(!(await page.evaluate(() => [...document.querySelectorAll("*")].some((e) => getComputedStyle(e).touchAction === "none"))), "nothing turns every gesture off");

  // Zoomed in twice on the castle: a tap on the Shop door where it now shows opens the shop.
  await closeAll();
  await press("Castle");
  const cdp = await page.context().newCDPSession(page);
  const door = await page.evaluate(() => window.__game.rect("//Panel_Castle/Button_OPenShop"));
  await cdp.send("Input.synthesizePinchGesture", { x: door.x, y: door.y, scaleFactor: 2, relativeSpeed: 800, gestureSourceType: "touch" })
    .catch(() => {});
  // Headless browsers may leave the pinch out: the same zoom, set as the page's scale.
  if (await page.evaluate(() => visualViewport.scale) < 1.5) await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: 2 });
  const vv = await until(async () => {
    const v = await page.evaluate(() => ({ s: visualViewport.scale, l: visualViewport.offsetLeft, t: visualViewport.offsetTop, w: visualViewport.width, h: visualViewport.height }));
    return v.s > 1.5 ? v : null;
  }, "the page to zoom in");
  assert.ok(door.x > vv.l && door.y > vv.t && door.x < vv.l + vv.w && door.y < vv.t + vv.h, "the door shows on the zoomed page");
  // A touch reaches the page in its own (unzoomed) coordinates, as a real finger's does.
  await page.touchscreen.tap(door.x, door.y);
  await until(async () => (await lines(/^- dialog "SHOP"/)).length === 1, "the tap on the zoomed page to open the shop");
  await h.shot("a11y-zoomed");
});
