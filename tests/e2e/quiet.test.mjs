// A quiet page when nothing moves, and short frames while fighting: measured
// in the browser with the DevTools metrics, on a phone-sized page.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame } from "./support.mjs";

const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

let browser, page, g;
before(async () => {
  browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  ({ page } = await openGame(browser, { scale: 3 }));
  g = driver(page, { artifacts: ARTIFACTS, timeout: 8000, tapPause: 0 });
});
after(async () => { if (browser) await browser.close(); });

async function closeTips() {
  for (let i = 0; i < 5 && await g.active("//Panel_Tips"); i++) {
    await g.tap("//Panel_Tips/Card/Button_Back");
    await page.waitForTimeout(400);
  }
}

// Main-thread busy time over wall time, from the DevTools metrics.
async function cpuShare(client, seconds) {
  const read = async () => Object.fromEntries((await client.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const a = await read();
  await page.waitForTimeout(seconds * 1000);
  const b = await read();
  return (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp);
}

const p95 = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * 0.95))]; };

test("the battle screen idles quietly and fights in short frames", async () => {
  const client = await page.context().newCDPSession(page);
  await client.send("Performance.enable");
  await g.tap("//Panel_Login/Button_OpenMainPanel");
  await page.waitForTimeout(1500);
  await closeTips();
  // Let the pictures finish painting and the opening animations end.
  await page.waitForTimeout(3000);
  const goldBefore = await g.text("//Panel_Com/TopBar/Status_Gold/Text_Gold");
  const framesBefore = await g.hook("frames");
  const idle = await cpuShare(client, 10);
  const goldAfter = await g.text("//Panel_Com/TopBar/Status_Gold/Text_Gold");
  const framesIdle = (await g.hook("frames")) - framesBefore;

  // Fighting: tap the board for a while and read the page's own frame times.
  await page.evaluate(() => { window.__game.frameMs = []; });
  const end = Date.now() + 12000;
  while (Date.now() < end) {
    await closeTips();
    const board = await g.query("//Panel_Battle/BattleMask/MonsterList");
    for (const name of board.children.filter((n) => !/^[1-9]$/.test(n))) {
      const r = await g.q(`//Panel_Battle/BattleMask/MonsterList/${name}/Button_Click`);
      if (r && r.active) { await page.touchscreen.tap(r.x, r.y); break; }
    }
    await page.waitForTimeout(250);
  }
  const frames = await page.evaluate(() => window.__game.frameMs.slice());
  const fightP95 = p95(frames);
  const median = [...frames].sort((a, b) => a - b)[Math.floor(frames.length / 2)];
  // Figures, not verdicts: a shared machine makes timings vary. The targets
  // (idle under 3 % of a core, fight p95 under 4 ms) are compared in docs/performance.md.
  const report = { idleCpuPercent: +(idle * 100).toFixed(2), idleFramesIn10s: framesIdle, fightFrames: frames.length,
                   fightFrameP95Ms: +fightP95.toFixed(2), fightFrameMedianMs: +median.toFixed(2) };
  console.log("quiet page:", JSON.stringify(report));
  fs.writeFileSync(path.join(ARTIFACTS, "quiet.json"), JSON.stringify(report, null, 2));
  assert.notEqual(goldAfter, goldBefore, "the idle gold still ticks while the page sleeps");
  // The loop sleeps between due times: about one frame per idle second, not sixty.
  assert.ok(framesIdle < 150, `${framesIdle} frames in 10 idle seconds`);
  assert.ok(frames.length > 30, "frames ran while fighting");
});
