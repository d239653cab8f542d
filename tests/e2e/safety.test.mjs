// A player's progress against what a browser can do to it: imports of any
// size or depth, two tabs of one browser, a clock set back and forth, and
// storage that is missing or full.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver as pageDriver, waitReady } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const SETTINGS = "//Panel_Settings/Card/Page_Settings/";

const profiles = [];
const contexts = new Set();
after(async () => {
  for (const context of contexts) await context.close().catch(() => {});
  for (const dir of profiles) fs.rmSync(dir, { recursive: true, force: true });
});

// A phone-sized browser on a profile of its own; `init` runs in every page before its scripts.
async function phone(init) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ninefold-safety-"));
  profiles.push(dir);
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath(), args: chromiumArgs,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, acceptDownloads: true,
  });
  contexts.add(context);
  if (init) await context.addInitScript(init);
  return context;
}

async function open(context, page, { ready = true } = {}) {
  page = page || context.pages()[0] || await context.newPage();
  page.errorsSeen = page.errorsSeen || [];
  if (!page.listening) {
    page.listening = true;
    page.on("pageerror", (e) => { page.errorsSeen.push(e.message); console.error("page error:", e.message); });
  }
  await page.goto(URL);
  if (ready) await waitReady(page);
  return driver(page);
}

function driver(page) {
  const g = pageDriver(page, { failure: "zz-safety-failure", artifacts: ARTIFACTS, poll: 300, settle: 300, tipsWait: 0 });
  g.number = (t) => Number(String(t || "").replace(/[^0-9]/g, "")) || 0;
  g.gold = async () => g.number(await g.text("//Panel_Com/TopBar/Status_Gold/Text_Gold"));
  g.gems = async () => g.number(await g.text("//Panel_Com/TopBar/Status_Gem/Text_Gem"));
  g.layer = async () => g.number(String(await g.text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "").split(":").pop());
  g.openSettings = async () => {
    await g.tap("//Panel_Com/ComButtonList/Button0");
    await g.tap("//Panel_Castle/Button_Settings");
    await g.until(() => g.active("//Panel_Settings/Card/Page_Settings"), "the settings page");
  };
  // The export's text, as the dialog shows it.
  g.exportText = async () => {
    await g.tap(SETTINGS + "Button_Export");
    await g.until(() => g.hook("filesOpen"), "the export dialog");
    const text = await page.inputValue("#files-text");
    await page.click("#files-close");
    return text;
  };
  g.openImport = async () => {
    await g.tap(SETTINGS + "Button_Import");
    await g.until(async () => await g.hook("filesOpen") === "ask", "the import dialog");
  };
  // The page goes to the background (a write with the logout stamp of now) and comes back.
  g.hideAndShow = async () => {
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
      Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForTimeout(300);
  };
  return g;
}

// The checksum the game writes: CRC-32 of the compact JSON of save, "\n", stats.
function crc32(text) {
  let crc = 0xFFFFFFFF;
  for (const byte of Buffer.from(text, "utf8")) {
    let c = (crc ^ byte) & 0xFF;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return ((crc ^ 0xFFFFFFFF) >>> 0).toString(16).padStart(8, "0");
}
const sorted = (v) => Array.isArray(v) ? v.map(sorted)
  : v && typeof v === "object" ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, sorted(v[k])])) : v;
function reArchive(archive) {
  const save = sorted(archive.save), stats = sorted(archive.stats);
  return JSON.stringify({ game: archive.game, format: archive.format, exported: archive.exported,
    checksum: "crc32:" + crc32(JSON.stringify(save) + "\n" + JSON.stringify(stats)), save, stats });
}

test("an import of any size or depth never harms the save", async () => {
  const context = await phone();
  const g = await open(context);
  await g.enter();
  await g.openSettings();
  const archive = JSON.parse(await g.exportText());
  archive.save.GemNum.value = 4321;
  archive.save.NowDungeon.value = 9000005;
  archive.save.MaxDungeon.value = 9000005;
  const good = reArchive(archive);
  // No real progress yet: the browser is not asked to keep the site's storage.
  await g.hideAndShow();
  assert.ok(!await g.hook("persistAsked"), "persistent storage asked for before any progress");
  const writes = await g.hook("saves");

  // Over the limit: refused by the page before the game sees a byte of it.
  await g.openImport();
  await g.page.setInputFiles("#files-picker", { name: "big.json", mimeType: "application/json",
    buffer: Buffer.concat([Buffer.from(good), Buffer.alloc(9 * 1024 * 1024, 0x20)]) });
  await g.until(async () => /too large/.test(await g.hook("importAnswer") || ""), "the page's refusal");
  assert.match(await g.page.textContent("#files-note"), /too large to be a Ninefold Descent save/);
  assert.equal(await g.hook("saves"), writes, "a refused import wrote the save");

  // 200,000 levels of nesting: the game says why, nothing hangs.
  await g.page.fill("#files-text", "[".repeat(200000) + "]".repeat(200000));
  await g.page.click("#files-ok");
  await g.until(async () => /nests deeper/.test(await g.hook("importAnswer") || ""), "the depth refusal");
  assert.equal(await g.hook("saves"), writes, "a refused import wrote the save");
  await g.shot("safety-import-refused");

  // A good export padded to 2.5 MB goes in whole (through the heap, not the stack).
  await g.openImport();
  const padding = " ".repeat(1250 * 1024);
  await g.page.evaluate((t) => { document.getElementById("files-text").value = t; }, padding + good + padding);
  await g.page.click("#files-ok");
  await g.until(async () => /Save imported/.test(await g.hook("importAnswer") || ""), "the import", 20000);
  await g.until(() => g.active("//Panel_Login/Button_OpenMainPanel"), "the restart");
  await g.enter();
  assert.equal(await g.gems(), 4321);
  assert.equal(await g.layer(), 6, "id 9000005 is the sixth layer");
  assert.deepEqual(await g.hook("errors"), []);
  assert.deepEqual(g.page.errorsSeen, []);
  // Real progress now: asked once, after a write.
  await g.hideAndShow();
  await g.until(() => g.hook("persistAsked"), "the request for persistent storage");
  await context.close();
});

// With the browser's Web Locks, and without them (the lease stands in).
for (const locks of [true, false]) {
  test(`one tab plays at a time, and Play here takes the newest save over (${locks ? "Web Locks" : "lease"})`, async () => {
    const context = await phone(locks ? null : () => { Object.defineProperty(navigator, "locks", { value: undefined }); });
    const a = await open(context);
    await a.enter();
    await a.page.waitForTimeout(1500);
    // The second tab only shows the notice: no game, no writes, no rewards.
    const b = await open(context, await context.newPage(), { ready: false });
    await b.until(async () => await b.hook("tab") === "elsewhere", "the other-tab notice");
    assert.ok(await b.page.isVisible("#elsewhere-play"));
    await b.shot("safety-tab-elsewhere");
    assert.equal(await b.hook("ready"), false);
    assert.equal(await b.hook("saves"), 0);
    assert.equal(await a.hook("tab"), "playing");
    assert.equal(await a.hook("tabLock"), locks ? "web-locks" : "lease");

    await a.page.waitForTimeout(1500);
    const goldAtTakeover = await a.gold();
    await b.page.click("#elsewhere-play");
    // The first tab saves, stops and shows the same notice.
    await a.until(async () => await a.hook("tab") === "taken", "the first tab to give up");
    assert.ok(await a.page.isVisible("#elsewhere-play"));
    assert.equal(await a.hook("writesClosed"), true);
    await waitReady(b.page);
    await b.enter();
    assert.ok(await b.gold() >= goldAtTakeover, `the taker has ${await b.gold()} gold, the first tab had ${goldAtTakeover}`);
    // The first tab writes and journals nothing any more.
    const savesA = await a.hook("saves"), framesA = await a.hook("frames");
    const journalA = await a.hook("journalSeq");
    await b.hideAndShow();
    await a.page.waitForTimeout(1500);
    assert.equal(await a.hook("saves"), savesA);
    assert.equal(await a.hook("frames"), framesA);
    assert.equal(await a.hook("journalSeq"), journalA, "the tab that gave up journalled");
    await a.shot("safety-tab-taken");
    await context.close();
  });
}

test("a clock set forward and back pays the time away once", async () => {
  // The page's clock, moved by a stored offset (the game reads Date).
  const context = await phone(() => {
    const offset = Number(localStorage.getItem("test.clock-offset-ms") || 0);
    const RealDate = Date;
    class ShiftedDate extends RealDate {
      constructor(...args) { if (args.length === 0) super(RealDate.now() + offset); else super(...args); }
      static now() { return RealDate.now() + offset; }
    }
    window.Date = ShiftedDate;
  });
  const g = await open(context);
  await g.enter();
  const hours = async (h) => {
    await g.page.evaluate((ms) => localStorage.setItem("test.clock-offset-ms", String(ms)), h * 3600 * 1000);
    const before = await g.gold();
    await g.page.reload();
    await waitReady(g.page);
    await g.enter();
    return (await g.gold()) - before;
  };
  // 300 minutes of the first layer (15,200 gold a minute): fair, the game cannot tell.
  const fair = await hours(5);
  assert.ok(fair >= 300 * 15200, `five hours ahead paid ${fair}`);
  const idle = 100000;   // what a few seconds of play and idle gold may add
  for (const [what, h] of [["back to now", 0], ["five hours ahead again", 5], ["two days back", -48], ["back to now", 0],
                           ["five hours ahead once more", 5]]) {
    const paid = await hours(h);
    assert.ok(paid < idle, `${what} paid ${paid}`);
  }
  await context.close();
});

test("storage that is missing or full is told to the player once, with Export", async () => {
  // No IndexedDB at all (some private modes): the game runs and says what is kept.
  let context = await phone(() => { Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }); });
  let g = await open(context);
  assert.deepEqual(await g.hook("storageNotices"), ["noStore"]);
  assert.ok(await g.page.isVisible("#notice-export"));
  assert.match(await g.page.textContent("#notice-text"), /won't keep the game's files/);
  await g.shot("safety-storage-notice");
  await g.page.click("#notice-export");
  await g.until(async () => await g.hook("filesOpen") === "offer", "the export offered");
  assert.deepEqual(await g.hook("errors"), []);
  await context.close();

  // Neither IndexedDB nor localStorage: nothing is kept, and the player is told so.
  context = await phone(() => {
    Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true });
    Storage.prototype.setItem = () => { throw new DOMException("denied", "SecurityError"); };
  });
  g = await open(context);
  await g.until(async () => (await g.hook("storageNotices") || []).includes("nothingKept"), "the nothing-kept notice");
  assert.match(await g.page.textContent("#notice-text"), /lost when you close the page/);
  assert.deepEqual(await g.hook("errors"), []);
  await context.close();

  // Quota exceeded in IndexedDB, then a full localStorage: each told once, in words, never as an error.
  context = await phone();
  g = await open(context);
  await g.enter();
  assert.equal(await g.hook("storageNotices"), undefined);
  await g.page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  await g.hideAndShow();
  await g.until(async () => (await g.hook("storageNotices") || []).includes("full"), "the storage-full notice");
  assert.match(await g.page.textContent("#notice-text"), /storage for the game is full/);
  await g.page.click("#notice-ok");
  await g.page.evaluate(() => {
    Storage.prototype.setItem = () => { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  await g.hideAndShow();
  await g.hideAndShow();
  await g.until(async () => (await g.hook("storageNotices") || []).includes("journal"), "the journal-full notice");
  assert.deepEqual(await g.hook("storageNotices"), ["full", "journal"], "each trouble told once");
  assert.deepEqual(await g.hook("errors"), []);
  await context.close();
});
