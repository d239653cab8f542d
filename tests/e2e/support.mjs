// What every browser test needs: Debian's Chromium, the machine's launch
// flags, and a touch that waits for its target to settle.
import { execSync } from "node:child_process";
import path from "node:path";

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execSync(`command -v ${name}`, { encoding: "utf8" }).trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

// Without the background-networking flags Chromium keeps dialling out on a closed network.
export const chromiumArgs = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                             "--disable-component-update", "--disable-sync"];

// The rectangle the game reports for `path` once it is shown and has stopped
// moving (a panel pops in with a scale, and its buttons move while it grows)
// and the game takes presses again (it holds them for a moment after a popup
// opens or closes, as a double tap's second touch); null until then. `rect`
// reads window.__game.rect in the page.
export async function settledRect(page, rect, path, until) {
  let last = null;
  return until(async () => {
    const r = await rect(path);
    const held = await page.evaluate(() => (window.__game.heldUntil || 0) - performance.now());
    const settled = r && r.active && last && Math.abs(r.x - last.x) < 2 && Math.abs(r.y - last.y) < 2 && held <= 0;
    last = r && r.active ? r : null;
    if (!settled) await page.waitForTimeout(held > 0 ? Math.min(held + 10, 320) : 60);
    return settled ? r : null;
  }, "node " + path);
}

// The checksum the game writes: CRC-32 of the compact JSON of save, "\n", stats.
function crc32(text) {
  let c, crc = 0xFFFFFFFF;
  for (const byte of Buffer.from(text, "utf8")) {
    c = (crc ^ byte) & 0xFF;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return ((crc ^ 0xFFFFFFFF) >>> 0).toString(16).padStart(8, "0");
}
const sorted = (v) => Array.isArray(v) ? v.map(sorted)
  : v && typeof v === "object" ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, sorted(v[k])])) : v;
// An export archive again, its checksum made anew for the edited save and statistics.
export function reArchive(archive) {
  const save = sorted(archive.save), stats = sorted(archive.stats);
  return JSON.stringify({ game: archive.game, format: archive.format, exported: archive.exported,
    checksum: "crc32:" + crc32(JSON.stringify(save) + "\n" + JSON.stringify(stats)), save, stats });
}

// The page driver every test builds on: window.__game read from the page,
// polling with a failure screenshot (`failure` names it), and touches that
// wait for their target to settle. `enter` logs in; its waits differ per test
// (some close the award tips after), so they are options kept as each test had them.
export function driver(page, { failure, artifacts, poll = 400, settle = 400, tips = true, tipsWait = 600, ...extra }) {
  const g = {
    page, ...extra,
    q: (p) => page.evaluate((p) => window.__game.rect(p), p),
    text: (p) => page.evaluate((p) => window.__game.text(p), p),
    active: (p) => page.evaluate((p) => window.__game.active(p), p),
    query: (p) => page.evaluate((p) => window.__game.query(p), p),
    hook: (n) => page.evaluate((n) => window.__game[n], n),
    shot: (n) => page.screenshot({ path: path.join(artifacts, n + ".png") }),
  };
  g.until = async (fn, what, timeout = 10000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await fn();
      if (v) return v;
      if (Date.now() > end) {
        await g.shot(failure).catch(() => {});
        throw new Error("timed out waiting for " + what);
      }
      await page.waitForTimeout(50);
    }
  };
  g.tap = async (p) => {
    const r = await settledRect(page, g.q, p, g.until);
    await page.touchscreen.tap(r.x, r.y);
    await page.waitForTimeout(80);
  };
  g.closeTips = async () => {
    for (let i = 0; i < 5 && await g.active("//Panel_Tips"); i++) {
      if (tipsWait) await page.waitForTimeout(tipsWait);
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
      await page.waitForTimeout(poll);
    }
    await page.waitForTimeout(settle);
    if (tips) await g.closeTips();
  };
  return g;
}
