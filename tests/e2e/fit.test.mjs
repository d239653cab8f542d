// Text that fits: every screen at three phone sizes with the longest names and
// the largest balances the game can hold, and no text drawn over another text
// or a picture beside it, none spilling out of its box. Screenshots go to
// test-artifacts/e2e (fit-<size>-<screen>.png).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { PHONES, chromiumArgs, chromiumPath, driver, firstSave, openGame } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";
const FONT = 'system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "Noto Sans CJK SC", sans-serif';

let browser;
before(async () => { browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs }); });
after(async () => { if (browser) await browser.close(); });

function table(name) {
  const csv = fs.readFileSync(new globalThis.URL(`../../resources/Config/csv/${name}.csv`, import.meta.url), "utf8")
    .trim().split(/\r?\n/).map((l) => l.split(","));
  const col = Object.fromEntries(csv[0].map((c, i) => [c, i]));
  return csv.slice(1).map((r) => Object.fromEntries(Object.entries(col).map(([c, i]) => [c, r[i]])));
}

// The longest names the tables hold, per slot, the deepest tier's pieces
// (the biggest figures), the materials and the longest other names.
function longestContent() {
  const items = table("item_type");
  const equipment = items.filter((r) => r.type === "1");
  const longest = [], deepest = [];
  for (let pos = 0; pos < 8; pos++) {
    const pieces = equipment.filter((r) => Number(r.pos) === pos);
    longest.push([...pieces].sort((a, b) => b.name.length - a.name.length || Number(b.quality) - Number(a.quality))[0]);
    deepest.push([...pieces].sort((a, b) => Number(b.level) - Number(a.level) || Number(b.quality) - Number(a.quality))[0]);
  }
  const others = items.filter((r) => r.type === "0" && Number(r.id) >= 100000).sort((a, b) => b.name.length - a.name.length);
  return { longest, deepest, others: others.slice(0, 4), materials: items.filter((r) => r.type === "2") };
}

// The best affixes a piece can roll: its tier's biggest, each at the top of its range.
function bestAffixes(row, affixes) {
  const own = affixes.filter((a) => a.unlockLevel === row.level).sort((a, b) => Number(b.maxValue) - Number(a.maxValue));
  return Array.from({ length: Number(row.attrndcount) }, (_, k) => {
    const a = own[k % Math.max(1, own.length)];
    return [k, { rndAttId: Number(a.attType), rndAttType: Number(a.valueType), rndValue: Math.max(Number(a.minValue), Number(a.maxValue) - 1),
                 rndAttPos: Number(a.rndAttPos), rndMaxValue: Number(a.maxValue) }];
  }).filter(([, a]) => Number.isFinite(a.rndAttId));
}

// A save as the game writes it, made to hold the longest content.
function longSave(text) {
  const save = JSON.parse(text);
  const { longest, deepest, others, materials } = longestContent();
  const affixes = table("item_RndAttribute");
  let serial = 0;
  const piece = (row, count = 1) => ({ serialid: ++serial, overNum: count, item_basedata: { id: Number(row.id) }, score: 0,
                                       list_RandomAtt_Data: row.type === "1" ? bestAffixes(row, affixes) : [] });
  const bag = [];
  // The first bag piece is the longest name of the first slot: the one the comparison opens on.
  for (const row of [...longest, ...deepest]) bag.push(piece(row));
  for (const row of materials) bag.push(piece(row, 99999));
  for (const row of others) bag.push(piece(row, 999));
  const equipped = deepest.map((row) => piece(row));
  save.Dic_PlayerItem.value = [[0, { serialid: serial, overNum: 0, item_basedata: { id: 0 } }],
                               ...bag.map((r) => [r.serialid, r])];
  save.Dic_PlayerEquipItem.value = equipped.map((r, pos) => [pos, r]);
  save.Array_PlayerStrengthen.value = [300, 300, 300, 300, 300, 300, 300, 300];
  save.Gold_L.value = "GOLD";  // written below: a JS number cannot hold it
  save.GemNum.value = 2147483647;
  save.ResidueTalentPoint.value = 2147483647;
  save.UsedTalentPoint.value = 5;  // the second row holds a locked talent (4006 opens at 10)
  save.NowDungeon.value = 9020009;
  save.MaxDungeon.value = 9020009;
  save.PlayerLevel.value = 1000;
  // The most gold a balance can reach is 2^63 - 2.
  return JSON.stringify(save).replace('"GOLD"', "9223372036854775806");
}

// Every shown label and picture below `root`, and for each label the block
// its text takes when drawn (the renderer's own rules: shrink-to-fit, word
// wrap to the box, 1.2 line height). Canvas units, y up.
async function layout(page, root) {
  return page.evaluate(({ root, FONT }) => {
    const g = window.__game;
    const ctx = document.createElement("canvas").getContext("2d");
    const width = (t, fs) => { ctx.font = `600 ${fs}px ${FONT}`; return ctx.measureText(t).width; };
    const texts = [], pictures = [], frames = [];
    const seen = new Set();
    const walk = (p, depth) => {
      // Cells of display lists share a name: the path reaches the first of them only.
      if (seen.has(p)) return;
      seen.add(p);
      const q = g.query(p);
      if (!q.exists || !q.active || depth > 40) return;
      let box = { left: q.x - q.w / 2, right: q.x + q.w / 2, bottom: q.y - q.h / 2, top: q.y + q.h / 2 };
      if (q.clip) {
        const c = q.clip;
        if (box.right <= c.left || box.left >= c.right || box.top <= c.bottom || box.bottom >= c.top) return;
      }
      if (q.clip) box = { left: Math.max(box.left, q.clip.left), right: Math.min(box.right, q.clip.right),
                          bottom: Math.max(box.bottom, q.clip.bottom), top: Math.min(box.top, q.clip.top) };
      if (q.sprite && q.w > 0 && q.h > 0) pictures.push({ path: p, ...box });
      if (q.frame && q.w > 0 && q.h > 0 && !q.clip) frames.push({ path: p, ...box, ...q.frame });
      const cut = q.clip && (q.x - q.w / 2 < q.clip.left || q.x + q.w / 2 > q.clip.right ||
                             q.y - q.h / 2 < q.clip.bottom || q.y + q.h / 2 > q.clip.top);
      if (q.text && q.text.trim() && q.fontSize > 0 && !cut) {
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
          for (const word of line.split(/(\s+)/)) {
            if (!word) continue;
            const w = width(word, fs);
            if (cur > 0 && cur + w > q.w + 1 && !/^\s+$/.test(word)) { drawn.push(cur); cur = 0; }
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
        texts.push({ path: p, text: q.text, box: { left: q.x - q.w / 2, right: q.x + q.w / 2, bottom: q.y - q.h / 2, top: q.y + q.h / 2 }, lines: drawn.length,
                     left, right: left + w, top: top - air, bottom: top - h + air });
      }
      for (const c of q.children || []) walk(p + "/" + c, depth + 1);
    };
    walk(root, 0);
    return { texts, pictures, frames };
  }, { root, FONT });
}

const overlap = (a, b, gap = 0) => a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap && b.bottom < a.top + gap;
const under = (p, q) => p.startsWith(q + "/");
const parentOf = (p) => p.split("/").slice(0, -1).join("/");
// What sits on something else on purpose: a glyph that stands in for a
// picture until it arrives, a shadow under its text, and an item cell's corner
// labels on its own icon.
const PLACEHOLDER = /\/(Glyph|Mark|Shadow|Text_Icon|Icon)$/;
// Drawn over its own (dimmed) picture on purpose: a locked talent's label.
// A badge on a picture's corner.
const OVERLAY = /\/(Image_Lock|Image_Tag_Red)\//;
const CORNER = /\/(Text_Num|Text_Itemlv|Text_sLv)$/;

// The point lies inside the rounded rectangle, `inset` in from its edge.
function insideFrame(x, y, f, inset) {
  const l = f.left + inset, r = f.right - inset, b = f.bottom + inset, t = f.top - inset;
  if (x < l || x > r || y < b || y > t) return false;
  const rad = Math.max(0, f.radius - inset);
  const cx = x < l + rad ? l + rad : x > r - rad ? r - rad : x;
  const cy = y < b + rad ? b + rad : y > t - rad ? t - rad : y;
  return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad + 0.5;
}

function problems(found) {
  const out = [];
  const { texts, pictures, frames } = found;
  for (const t of texts) {
    const b = t.box, slack = 2;
    if (t.left < b.left - slack || t.right > b.right + slack) out.push(`${t.path} "${t.text}" is wider than its box`);
    if (t.top > b.top + slack || t.bottom < b.bottom - slack) out.push(`${t.path} "${t.text}" runs out of its box (${t.lines} lines)`);
    // Inside the card, cell or pill it is written on, clear of its border and corners.
    // (A caption set beside its frame on purpose, its box centred outside it, is not held to it.)
    const cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
    const frame = frames.filter((f) => under(t.path, f.path)).pop();
    if (frame && cx > frame.left && cx < frame.right && cy > frame.bottom && cy < frame.top) {
      const inset = frame.border + 1;
      const corners = [[t.left, t.top], [t.right, t.top], [t.left, t.bottom], [t.right, t.bottom]];
      if (!corners.every(([x, y]) => insideFrame(x, y, frame, inset)))
        out.push(`${t.path} "${t.text}" crosses the edge of ${frame.path} ` +
                 JSON.stringify({ text: [t.left, t.right, t.bottom, t.top].map(Math.round),
                                  frame: [frame.left, frame.right, frame.bottom, frame.top, frame.radius, frame.border].map(Math.round) }));
    }
  }
  for (let i = 0; i < texts.length; i++) {
    const a = texts[i];
    if (PLACEHOLDER.test(a.path)) continue;
    for (let j = i + 1; j < texts.length; j++) {
      if (PLACEHOLDER.test(texts[j].path)) continue;
      if (overlap(a, texts[j])) out.push(`"${a.text}" (${a.path}) over "${texts[j].text}" (${texts[j].path})`);
    }
    for (const p of pictures) {
      if (under(a.path, p.path) || p.path === a.path) continue;
      if (CORNER.test(a.path) && under(p.path, parentOf(a.path))) continue;
      if (OVERLAY.test(a.path)) continue;
      if (overlap(a, p, 2)) out.push(`"${a.text}" (${a.path}) touches the picture ${p.path}`);
    }
  }
  return out;
}

async function open(size, saveText) {
  const { context, page } = await openGame(browser, { width: size.width, height: size.height,
                                                      seed: saveText && { text: saveText, flag: "fit-seeded" } });
  return driver(page, { failure: `fit-${size.name}-failure`, artifacts: ARTIFACTS, label: size.name, tips: false, tipsWait: 0,
                        tapPause: 120, context });
}

// A save of the running game, as text (the journal's copy of the first write).
async function baseSave() {
  const g = await open(PHONES[1]);
  await g.enter();
  const text = await firstSave(g);
  await g.context.close();
  return text;
}

test("nothing overlaps at three phone sizes with the longest names and the largest balances", async () => {
  const base = await baseSave();
  const save = longSave(base);
  // A board that deals a boss row (every fifteenth layer) once its front row is
  // taken: one crown, at the card's corner.
  const bossSave = (() => {
    const s = JSON.parse(longSave(base).replace("9223372036854775806", "0"));
    s.NowDungeon.value = 9000013;
    return JSON.stringify(s);
  })();
  const found = [];
  for (const size of PHONES) {
    const b = await open(size, bossSave);
    await b.enter();
    await b.closeTips();
    await b.page.waitForTimeout(1200);
    const board = "Canvas/UI_Battle/Panel_Battle/BattleMask/MonsterList";
    const cards = await b.page.evaluate((board) => (window.__game.query(board).children || [])
      .filter((c) => (window.__game.query(board + "/" + c).children || []).includes("Button_Click"))
      .map((c) => ({ c, r: window.__game.rect(board + "/" + c) })).filter((x) => x.r && x.r.active), board);
    const front = cards.sort((x, y) => x.r.y - y.r.y || x.r.x - y.r.x)[0];
    // The hero of the longest save wins any fight at one blow.
    await b.tap(`${board}/${front.c}/Button_Click`);
    await b.page.waitForTimeout(1800);
    await b.shot(`fit-${size.name}-boss`);
    for (const p of problems(await layout(b.page, "Canvas/UI_Battle/Panel_Battle"))) found.push(`${size.name} boss: ${p}`);
    await b.context.close();
  }
  for (const size of PHONES) {
    const g = await open(size, save);
    const check = async (screen, roots) => {
      await g.page.waitForTimeout(700);
      await g.shot(`fit-${size.name}-${screen}`);
      for (const root of roots)
        for (const p of problems(await layout(g.page, root))) found.push(`${size.name} ${screen}: ${p}`);
    };
    const COM = "Canvas/UI_Tips/Panel_Com";
    const TIPS = "Canvas/UI_Tips";
    const ITEM = "Canvas/UI_Dynamic/Panel_Item";
    const children = (p) => g.page.evaluate((p) => window.__game.query(p).children || [], p);
    await check("login", ["Canvas/UI_Dynamic/Panel_Login"]);
    await g.enter();
    await check("award", [`${TIPS}/Panel_Tips`]);
    await g.closeTips();
    await g.page.waitForTimeout(1200);
    await check("battle", ["Canvas/UI_Battle/Panel_Battle", COM]);
    // A tapped counter names its currency and says where it comes from.
    for (const [counter, name] of [["Status_Gold", "Gold"], ["Status_Gem", "Gems"], ["Status_Talent", "Talent Points"]]) {
      await g.tap(`${COM}/TopBar/${counter}/${counter.replace("Status_", "Button_")}`);
      await g.until(() => g.active(`${TIPS}/Panel_Tips`), "the counter's message");
      if (counter === "Status_Talent") await check("counter", [`${TIPS}/Panel_Tips`]);
      const title = await g.page.evaluate(() => window.__game.text("//Panel_Tips/Card/Text_title"));
      assert.equal(title, name, `${size.name}: the ${counter} counter names its currency`);
      await g.closeTips();
    }

    await g.tap(`${COM}/ComButtonList/Button3`);
    await check("items", [ITEM]);
    // The first bag cell is the longest-named weapon, weighed against the worn one.
    const first = (await children(`${ITEM}/Bag/ItemScroll/Content`)).find((c) => /^\d+$/.test(c));
    await g.tap(`${ITEM}/Bag/ItemScroll/Content/${first}`);
    await g.until(() => g.active(`${TIPS}/Panel_ItemTips`), "the bag piece's details");
    await check("compare", [`${TIPS}/Panel_ItemTips`]);
    await g.tap("//Panel_ItemTips/Card/Button_Back");
    const slot = `${ITEM}/EquipBoard/0`;
    const worn = (await children(slot)).find((c) => /^\d+$/.test(c));
    await g.tap(`${slot}/${worn}`);
    await check("equipped", [`${TIPS}/Panel_ItemTips`]);
    // Taking it off puts it back in the bag with a toast naming it.
    await g.tap("//Panel_ItemTips/Card/Item_EquipInfo/Button_TakeOff");
    await g.page.waitForTimeout(150);
    await g.shot(`fit-${size.name}-toast`);
    for (const toast of (await children(TIPS)).filter((c) => c === "Panel_Toast"))
      for (const p of problems(await layout(g.page, `${TIPS}/${toast}`))) found.push(`${size.name} toast: ${p}`);
    await g.page.waitForTimeout(1800);
    await g.tap(`${slot}`);
    await g.until(() => g.active(`${TIPS}/Panel_UpgradeTips`), "the slot's strengthening");
    await check("upgrade", [`${TIPS}/Panel_UpgradeTips`]);
    await g.tap("//Panel_UpgradeTips/Card/Button_Back");
    await g.tap(`${ITEM}/Button_TotalAtt`);
    await check("attributes", [`${TIPS}/Panel_AttTips`]);
    await g.tap("//Panel_AttTips/Card/Button_Back");

    await g.tap(`${COM}/ComButtonList/Button1`);
    await check("talents", ["Canvas/UI_Dynamic/Panel_Talent", COM]);
    await g.tap("//Panel_Talent/ScrollView_Skill/Content/4001/Button_Click");
    await g.until(() => g.active(`${TIPS}/Panel_TalentTips`), "a talent's details");
    await check("talent", [`${TIPS}/Panel_TalentTips`]);
    // A cost says where it comes from.
    const cost = (await children("//Panel_TalentTips/Card/AwardList"))[0];
    await g.tap(`//Panel_TalentTips/Card/AwardList/${cost}`);
    await g.until(() => g.active(`${TIPS}/Panel_Tips`), "the cost's message");
    await check("cost", [`${TIPS}/Panel_Tips`]);
    await g.closeTips();
    await g.tap("//Panel_TalentTips/Card/Button_Back");
    // A locked one says what opens it.
    await g.tap("//Panel_Talent/ScrollView_Skill/Content/4006/Button_Click");
    await g.until(() => g.active("//Panel_TalentTips/Card/Text_Lock"), "the locked talent's reason");
    await check("locked", [`${TIPS}/Panel_TalentTips`]);
    await g.tap("//Panel_TalentTips/Card/Button_Back");

    await g.tap(`${COM}/ComButtonList/Button0`);
    await check("castle", ["Canvas/UI_Dynamic/Panel_Castle"]);
    // Backups and statistics name the layer as the battle header does.
    await g.tap("Canvas/UI_Dynamic/Panel_Castle/Button_Settings");
    await g.until(() => g.active("//Panel_Settings/Card/Page_Settings"), "the settings");
    await g.tap("//Panel_Settings/Card/Tab_Stats");
    await check("statistics", ["//Panel_Settings"]);
    await g.tap("//Panel_Settings/Card/Tab_Backups");
    await check("backups", ["//Panel_Settings"]);
    await g.tap("//Panel_Settings/Card/Button_Back");
    await g.tap("Canvas/UI_Dynamic/Panel_Castle/Button_OPenShop");
    await g.until(() => g.active("//Panel_Shop/Card"), "the shop");
    await check("shop", ["//Panel_Shop"]);
    await g.tap("//Panel_Shop/Card/Button_Back");
    await g.tap("Canvas/UI_Dynamic/Panel_Castle/Button_OPenDaily");
    await g.until(() => g.active("//Panel_Daily/Card"), "the daily rewards");
    await check("daily", ["//Panel_Daily"]);
    await g.tap("//Panel_Daily/Card/Button_Back");
    await g.tap(`${COM}/ComButtonList/Button4`);
    await check("gems", ["Canvas/UI_Dynamic/Panel_Recharge"]);
    await g.context.close();
  }
  fs.writeFileSync(path.join(ARTIFACTS, "fit-problems.txt"), found.join("\n") + "\n");
  assert.deepEqual(found, []);
});
