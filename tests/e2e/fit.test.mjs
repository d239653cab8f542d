// Text that fits: every screen at three phone sizes with the longest names and
// the largest balances the game can hold, and no text drawn over another text
// or a picture beside it, none spilling out of its box. Screenshots go to
// test-artifacts/e2e (fit-<size>-<screen>.png).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, settledRect } from "./support.mjs";

const URL = process.env.GAME_URL;
const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const JOURNAL = "ninefold-descent.save-journal";
const SIZES = [
  { name: "360x640", width: 360, height: 640 },
  { name: "390x844", width: 390, height: 844 },
  { name: "412x915", width: 412, height: 915 },
];
const FONT = 'system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "Noto Sans CJK SC", sans-serif';

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

// The longest names the tables hold, per slot, and the biggest numbers a save can carry.
function longestContent() {
  const csv = fs.readFileSync(new globalThis.URL("../../resources/Config/csv/item_type.csv", import.meta.url), "utf8")
    .trim().split(/\r?\n/).map((l) => l.split(","));
  const col = Object.fromEntries(csv[0].map((c, i) => [c, i]));
  const rows = csv.slice(1);
  const bySlot = [];
  for (let pos = 0; pos < 8; pos++) {
    const pieces = rows.filter((r) => r[col.type] === "1" && Number(r[col.pos]) === pos);
    pieces.sort((a, b) => b[col.name].length - a[col.name].length || Number(b[col.quality]) - Number(a[col.quality]));
    bySlot.push(pieces.slice(0, 2).map((r) => Number(r[col.id])));
  }
  const others = rows.filter((r) => r[col.type] !== "1" && Number(r[col.id]) >= 100000);
  others.sort((a, b) => b[col.name].length - a[col.name].length);
  const materials = rows.filter((r) => r[col.type] === "2").map((r) => Number(r[col.id]));
  return { bySlot, others: others.slice(0, 4).map((r) => Number(r[col.id])), materials };
}

// A save as the game writes it, made to hold the longest content.
function longSave(text) {
  const save = JSON.parse(text);
  const { bySlot, others, materials } = longestContent();
  const affixes = (k) => Array.from({ length: k }, (_, i) => [i, { rndAttId: i % 9, rndAttType: i % 2, rndValue: 99999,
                                                                   rndAttPos: 1, rndMaxValue: 100000 }]);
  let serial = 0;
  const piece = (id, count = 1, k = 0) => ({ serialid: ++serial, overNum: count, item_basedata: { id }, score: 0,
                                             list_RandomAtt_Data: affixes(k) });
  const bag = [];
  for (const [first, second] of bySlot) bag.push(piece(second ?? first, 1, 4));
  for (const id of materials) bag.push(piece(id, 99999));
  for (const id of others) bag.push(piece(id, 999));
  const equipped = bySlot.map(([first]) => piece(first, 1, 6));
  save.Dic_PlayerItem.value = [[0, { serialid: serial, overNum: 0, item_basedata: { id: 0 } }],
                               ...bag.map((r) => [r.serialid, r])];
  save.Dic_PlayerEquipItem.value = equipped.map((r, pos) => [pos, r]);
  save.Array_PlayerStrengthen.value = [300, 300, 300, 300, 300, 300, 300, 300];
  save.Gold_L.value = 9223372036854775000;  // the counter cannot take more
  save.GemNum.value = 2147483647;
  save.ResidueTalentPoint.value = 2147483647;
  save.UsedTalentPoint.value = 12;
  save.NowDungeon.value = 9020009;
  save.MaxDungeon.value = 9020009;
  save.PlayerLevel.value = 999;
  return JSON.stringify(save);
}

// Every shown label and picture below `root`, and for each label the block
// its text takes when drawn (the renderer's own rules: shrink-to-fit, word
// wrap to the box, 1.2 line height). Canvas units, y up.
async function layout(page, root) {
  return page.evaluate(({ root, FONT }) => {
    const g = window.__game;
    const ctx = document.createElement("canvas").getContext("2d");
    const width = (t, fs) => { ctx.font = `600 ${fs}px ${FONT}`; return ctx.measureText(t).width; };
    const texts = [], pictures = [];
    const walk = (p, depth) => {
      const q = g.query(p);
      if (!q.exists || !q.active || depth > 40) return;
      let box = { left: q.x - q.w / 2, right: q.x + q.w / 2, bottom: q.y - q.h / 2, top: q.y + q.h / 2 };
      if (q.clip) {
        const c = q.clip;
        if (box.right <= c.left || box.left >= c.right || box.top <= c.bottom || box.bottom >= c.top) return;
      }
      if (q.sprite && q.w > 0 && q.h > 0) pictures.push({ path: p, ...box });
      if (q.text && q.text.trim() && q.fontSize > 0) {
        let fs = q.fontSize;
        const lines = q.text.split("\n");
        if (q.fit) {
          const widest = Math.max(...lines.map((l) => width(l, fs)));
          const k = Math.min(widest > q.w ? q.w / widest : 1, lines.length * fs * 1.2 > q.h ? q.h / (lines.length * fs * 1.2) : 1);
          if (k < 1) fs = Math.max(1, Math.floor(fs * k));
        }
        // Word wrap as the renderer does it.
        const drawn = [];
        for (const line of lines) {
          let cur = 0;
          let count = 1;
          for (const word of line.split(/(\s+)/)) {
            if (!word) continue;
            const w = width(word, fs);
            if (cur > 0 && cur + w > q.w + 1 && !/^\s+$/.test(word)) { drawn.push(cur); cur = 0; count++; }
            if (cur === 0 && /^\s+$/.test(word)) continue;
            cur += w;
          }
          drawn.push(cur);
        }
        const w = Math.max(...drawn), h = drawn.length * fs * 1.2;
        const al = q.alignment || "MiddleCenter";
        const left = al.endsWith("Left") ? box.left : al.endsWith("Right") ? box.right - w : q.x - w / 2;
        const top = al.startsWith("Upper") ? box.top : al.startsWith("Lower") ? box.bottom + h : q.y + h / 2;
        // The glyphs sit inside the line: a fifth of a line above and below is air.
        const air = fs * 0.2;
        texts.push({ path: p, text: q.text, box, lines: drawn.length,
                     left, right: left + w, top: top - air, bottom: top - h + air });
      }
      for (const c of q.children || []) walk(p + "/" + c, depth + 1);
    };
    walk(root, 0);
    return { texts, pictures };
  }, { root, FONT });
}

const overlap = (a, b, gap = 0) => a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap && b.bottom < a.top + gap;
const under = (p, q) => p.startsWith(q + "/");
// The parts of one design that sit on each other on purpose: a glyph that
// stands in for a picture until it arrives, a shadow under its text, a count
// on its item cell's corner.
const BY_DESIGN = /\/(Glyph|Mark|Shadow|Icon|Text_Icon)$/;

function problems(found) {
  const out = [];
  const { texts, pictures } = found;
  for (const t of texts) {
    const b = t.box, slack = 2;
    if (t.left < b.left - slack || t.right > b.right + slack) out.push(`${t.path} "${t.text}" is wider than its box`);
    if (t.top > b.top + slack || t.bottom < b.bottom - slack) out.push(`${t.path} "${t.text}" runs out of its box (${t.lines} lines)`);
  }
  for (let i = 0; i < texts.length; i++) {
    if (BY_DESIGN.test(texts[i].path)) continue;
    for (let j = i + 1; j < texts.length; j++) {
      if (BY_DESIGN.test(texts[j].path)) continue;
      if (overlap(texts[i], texts[j])) out.push(`"${texts[i].text}" (${texts[i].path}) over "${texts[j].text}" (${texts[j].path})`);
    }
    // A picture of its own row or counter is not to be touched: a little air between them.
    const cell = texts[i].path.split("/").slice(0, -1).join("/");
    for (const p of pictures) {
      if (under(texts[i].path, p.path) || !under(p.path, cell.split("/").slice(0, -1).join("/"))) continue;
      if (overlap(texts[i], p, 2)) out.push(`"${texts[i].text}" (${texts[i].path}) touches the picture ${p.path}`);
    }
  }
  return out;
}

async function open(size, saveText) {
  const context = await browser.newContext({ viewport: { width: size.width, height: size.height }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  if (saveText) {
    await context.addInitScript(([key, text]) => {
      if (!sessionStorage.getItem("fit-seeded")) {
        localStorage.setItem(key, JSON.stringify({ seq: 1000, text }));
        sessionStorage.setItem("fit-seeded", "1");
      }
    }, [JOURNAL, saveText]);
  }
  const page = await context.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.goto(URL);
  await page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout: 20000 });
  const g = { context, page };
  g.q = (p) => page.evaluate((p) => window.__game.rect(p), p);
  g.active = (p) => page.evaluate((p) => window.__game.active(p), p);
  g.until = async (fn, what, timeout = 10000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await fn();
      if (v) return v;
      if (Date.now() > end) {
        await page.screenshot({ path: path.join(ARTIFACTS, `fit-${size.name}-failure.png`) }).catch(() => {});
        throw new Error(`${size.name}: timed out waiting for ${what}`);
      }
      await page.waitForTimeout(50);
    }
  };
  g.tap = async (p) => {
    const r = await settledRect(page, g.q, p, g.until);
    await page.touchscreen.tap(r.x, r.y);
    await page.waitForTimeout(120);
  };
  g.closeTips = async () => {
    for (let i = 0; i < 5 && await g.active("//Panel_Tips"); i++) {
      const back = await g.q("//Panel_Tips/Card/Button_Back");
      if (back && back.active) await page.touchscreen.tap(back.x, back.y);
      await page.waitForTimeout(400);
    }
  };
  g.enter = async () => {
    const end = Date.now() + 15000;
    while (!await g.active("//Panel_Com")) {
      if (Date.now() > end) throw new Error("timed out waiting for the common bar");
      if (await g.active("//Panel_Login/Button_OpenMainPanel")) await g.tap("//Panel_Login/Button_OpenMainPanel");
      await page.waitForTimeout(400);
    }
    await page.waitForTimeout(400);
  };
  return g;
}

// A save of the running game, as text (the journal's copy of the first write).
async function baseSave() {
  const g = await open(SIZES[1]);
  await g.enter();
  await g.until(() => g.page.evaluate(() => window.__game.journalSeq > 0), "the first save");
  const journal = JSON.parse(await g.page.evaluate((k) => localStorage.getItem(k), JOURNAL));
  await g.context.close();
  return journal.text;
}

test("nothing overlaps at three phone sizes with the longest names and the largest balances", async () => {
  const save = longSave(await baseSave());
  const found = [];
  for (const size of SIZES) {
    const g = await open(size, save);
    const check = async (screen, roots) => {
      await g.page.waitForTimeout(700);
      await g.page.screenshot({ path: path.join(ARTIFACTS, `fit-${size.name}-${screen}.png`) });
      for (const root of roots)
        for (const p of problems(await layout(g.page, root))) found.push(`${size.name} ${screen}: ${p}`);
    };
    const COM = "Canvas/UI_Tips/Panel_Com";
    await check("login", ["Canvas/UI_Dynamic/Panel_Login"]);
    await g.enter();
    await check("award", ["Canvas/UI_Tips/Panel_Tips"]);
    await g.closeTips();
    await g.page.waitForTimeout(1200);
    await check("battle", ["Canvas/UI_Battle/Panel_Battle", COM]);
    await g.tap(`${COM}/ComButtonList/Button3`);
    await check("items", ["Canvas/UI_Dynamic/Panel_Item"]);
    const slot = "Canvas/UI_Dynamic/Panel_Item/EquipBoard/0";
    const worn = (await g.page.evaluate((p) => window.__game.query(p).children, slot)).find((c) => /^\d+$/.test(c));
    await g.tap(`${slot}/${worn}`);
    await check("equipped", ["Canvas/UI_Tips/Panel_ItemTips"]);
    await g.tap("//Panel_ItemTips/Card/Button_Back");
    await g.tap(`${COM}/ComButtonList/Button1`);
    await check("talents", ["Canvas/UI_Dynamic/Panel_Talent", COM]);
    await g.tap(`${COM}/ComButtonList/Button0`);
    await check("castle", ["Canvas/UI_Dynamic/Panel_Castle"]);
    await g.context.close();
  }
  fs.writeFileSync(path.join(ARTIFACTS, "fit-problems.txt"), found.join("\n") + "\n");
  assert.deepEqual(found, []);
});
