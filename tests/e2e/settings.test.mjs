// The castle's settings screen in the browser: mute, export, import (file and
// pasted text) on a fresh profile, a refused import, a restore of a backup.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame, reArchive, waitReady } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const PAGE = "//Panel_Settings/Card/Page_Settings/";

let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
});
after(async () => { if (browser) await browser.close(); });

// A fresh profile (its own storage) with a phone's touch screen.
async function freshPage() {
  const { context, page } = await openGame(browser, { scale: 3, acceptDownloads: true });
  // Its enter taps the login button again if a tap landed while the screen was still settling.
  const g = driver(page, { failure: "settings-failure", artifacts: ARTIFACTS, tipsWait: 0, context });
  g.openSettings = async () => {
    await g.enter();
    await g.tap("//Panel_Com/ComButtonList/Button0");
    await g.tap("//Panel_Castle/Button_Settings");
    await g.until(() => g.active("//Panel_Settings/Card/Page_Settings"), "the settings page");
  };
  g.layer = async () => Number(String(await g.text("//Panel_Battle/DungeonDic/Text_DungeonDic") || "").replace(/[^0-9]/g, "")) || 0;
  g.exportSave = async () => {
    const download = page.waitForEvent("download");
    await g.tap(PAGE + "Button_Export");
    const file = await download;
    const saved = path.join(os.tmpdir(), `ninefold-${process.pid}-${Date.now()}.json`);
    await file.saveAs(saved);
    await g.until(() => g.hook("filesOpen"), "the export dialog");
    const shown = await page.inputValue("#files-text");
    await page.click("#files-close");
    return { file: saved, name: file.suggestedFilename(), text: fs.readFileSync(saved, "utf8"), shown };
  };
  // Waits for the game to start again on a replaced save, then enters it.
  g.afterRestart = async () => {
    await g.until(() => g.active("//Panel_Login/Button_OpenMainPanel"), "the login screen after the restart");
    await g.enter();
  };
  return g;
}

const goldOf = async (g) => Number(String(await g.text("//Panel_Com/TopBar/Status_Gold/Text_Gold")).replace(/[^0-9]/g, ""));

test("mute silences the next sound, and sound comes back when it is on", async () => {
  const g = await freshPage();
  await g.openSettings();
  await g.tap(PAGE + "Button_Sound");
  assert.equal(await g.text(PAGE + "Button_Sound/Text"), "Sound: Off");
  const heard = (await g.hook("sounds")).length;
  await g.tap(PAGE + "Button_Numbers");
  await g.page.waitForTimeout(300);
  assert.equal((await g.hook("sounds")).length, heard, "a muted tap made a sound");
  // The setting is kept across a reload.
  await g.page.reload();
  await waitReady(g.page);
  await g.openSettings();
  assert.equal(await g.text(PAGE + "Button_Sound/Text"), "Sound: Off");
  await g.tap(PAGE + "Button_Sound");
  const before = (await g.hook("sounds")).length;
  await g.tap(PAGE + "Button_Numbers");
  await g.until(async () => (await g.hook("sounds")).length > before, "the click sound");
  await g.context.close();
});

test("the music has its own volume, kept across a reload; silent until a touch, stopped by mute", async () => {
  const g = await freshPage();
  const music = () => g.hook("music");
  // Asked for from the start, but nothing plays before the first touch.
  await g.until(async () => (await music()).clip === "music_1", "the first family's loop");
  assert.equal((await music()).playing, false, "music before any touch");
  await g.openSettings();
  for (let i = 0; i < 3; i++) await g.tap(PAGE + "Button_MusicDown");
  assert.equal(await g.text(PAGE + "Text_Music"), "Music 30%");
  assert.equal(await g.text(PAGE + "Text_Volume"), "Effects 100%");
  await g.until(async () => (await music()).playing, "the loop playing after the touches");
  assert.ok(Math.abs((await music()).volume - 0.3) < 0.01);

  await g.page.reload();
  await waitReady(g.page);
  await g.until(async () => Math.abs((await music()).volume - 0.3) < 0.01, "the kept music volume");
  assert.equal((await music()).playing, false, "music after a reload before any touch");
  await g.openSettings();
  assert.equal(await g.text(PAGE + "Text_Music"), "Music 30%");
  await g.until(async () => (await music()).playing, "the loop playing again");
  // Mute stops the music too.
  await g.tap(PAGE + "Button_Sound");
  await g.until(async () => !(await music()).playing && (await music()).clip === "", "the music stopped by mute");
  await g.context.close();
});

test("export, then import on a fresh profile; a broken import changes nothing; a restore brings back the older layer", async () => {
  // Profile A: its save, made to hold progress, goes in as pasted text and out as a file.
  const a = await freshPage();
  await a.openSettings();
  const first = await a.exportSave();
  assert.match(first.name, /^NinefoldDescent-\d{4}-\d\d-\d\d\.json$/);
  assert.equal(first.shown, first.text, "the dialog shows the text of the download");
  const archive = JSON.parse(first.text);
  assert.equal(archive.game, "Ninefold Descent");
  assert.match(archive.checksum, /^crc32:[0-9a-f]{8}$/);
  archive.save.NowDungeon.value = 9000025;
  archive.save.MaxDungeon.value = 9000025;
  archive.save.PlayerLevel.value = 8;
  archive.save.Gold_L.value = 777777;
  archive.save.Dic_PlayerItem.value.push([50, { serialid: 50, overNum: 3, item_basedata: { id: 100001 } }]);
  await a.tap(PAGE + "Button_Import");
  await a.until(() => a.hook("filesOpen"), "the import dialog");
  await a.page.fill("#files-text", reArchive(archive));
  await a.page.click("#files-ok");
  await a.afterRestart();
  // The header names the dungeon table's layer of the id 9000025.
  const layer25 = await a.layer();
  assert.equal(layer25, 26);
  await a.tap("//Panel_Com/ComButtonList/Button0");
  await a.tap("//Panel_Castle/Button_Settings");
  const out = await a.exportSave();
  await a.context.close();

  // Profile B, fresh: the file from A.
  const b = await freshPage();
  await b.openSettings();
  await b.tap(PAGE + "Button_Import");
  await b.until(() => b.hook("filesOpen"), "the import dialog");
  const chooser = b.page.waitForEvent("filechooser");
  await b.page.click("#files-pick");
  await (await chooser).setFiles(out.file);
  await b.afterRestart();
  assert.equal(await b.layer(), layer25);
  assert.ok(await goldOf(b) >= 777777, "gold came over");
  await b.tap("//Panel_Com/ComButtonList/Button0");
  await b.tap("//Panel_Castle/Button_Settings");
  const inB = JSON.parse((await b.exportSave()).text);
  assert.equal(inB.save.PlayerLevel.value, 8);
  const bag = inB.save.Dic_PlayerItem.value.filter(([serial, item]) => serial !== 0 && item.item_basedata.id === 100001);
  assert.equal(bag.reduce((n, [, item]) => n + item.overNum, 0), 3, "the bag came over");

  // A broken file is refused with a message; the save stays as it was, also after a reload.
  // The game plays on meanwhile (idle gold, its periodic write), so what must
  // not change is the progress the import would have replaced.
  const progress = () => b.page.evaluate(() => {
    const entry = JSON.parse(localStorage.getItem("ninefold-descent.save-journal"));
    const save = JSON.parse(entry.text);
    return ["MaxDungeon", "NowDungeon", "PlayerLevel", "Dic_PlayerItem"].map((k) => JSON.stringify(save[k]));
  });
  const journal = await progress();
  await b.tap(PAGE + "Button_Import");
  await b.until(() => b.hook("filesOpen"), "the import dialog");
  await b.page.fill("#files-text", out.text.slice(0, out.text.length / 2));
  await b.page.click("#files-ok");
  await b.until(async () => /nothing was changed/.test(await b.text(PAGE + "Text_Status") || ""), "the refusal");
  assert.deepEqual(await progress(), journal);
  await b.page.reload();
  await waitReady(b.page);
  await b.afterRestart();
  assert.equal(await b.layer(), layer25);

  // The fresh save B had before the import is a backup (id 9000000, listed as layer 1, as the header names it):
  // restoring it brings back the first layer.
  await b.tap("//Panel_Com/ComButtonList/Button0");
  await b.tap("//Panel_Castle/Button_Settings");
  await b.tap("//Panel_Settings/Card/Tab_Backups");
  let row = -1;
  for (let i = 0; i < 6 && row < 0; i++) {
    const t = await b.text(`//Panel_Settings/Card/Page_Backups/BackupList/Backup${i}/Text`);
    if (t && / Layer 1 /.test(t) && await b.active(`//Panel_Settings/Card/Page_Backups/BackupList/Backup${i}`)) row = i;
  }
  assert.ok(row >= 0, "the fresh save is listed as a backup");
  await b.tap(`//Panel_Settings/Card/Page_Backups/BackupList/Backup${row}`);
  await b.tap("//Panel_Settings/Card/Page_Backups/Panel_Confirm/Button_ConfirmYes");
  await b.afterRestart();
  assert.equal(await b.layer(), 1);
  await b.page.screenshot({ path: path.join(ARTIFACTS, "settings-restored.png") });
  await b.context.close();
});
