// What every browser test needs: Debian's Chromium, the machine's launch
// flags, a tab on the game (with a save put in first when asked), and the page
// driver: the test hook read from the page and touches that wait for their
// target to settle.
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

// The phone sizes the layout tests play at: small, common and tall.
export const PHONES = [
  { name: "360x640", width: 360, height: 640 },
  { name: "390x844", width: 390, height: 844 },
  { name: "412x915", width: 412, height: 915 },
];

// Where the game keeps its save in the page's storage.
export const JOURNAL = "ninefold-descent.save-journal";

// `text` put in the save journal of every page of `context` before the game
// starts, once per tab (`flag` marks it done): a reload plays on from what the
// game has written since.
export function seedSave(context, text, flag) {
  return context.addInitScript(([key, text, flag]) => {
    if (!sessionStorage.getItem(flag)) {
      localStorage.setItem(key, JSON.stringify({ seq: 1000, text }));
      sessionStorage.setItem(flag, "1");
    }
  }, [JOURNAL, text, flag]);
}

// The journal's copy of the game's first save, as text, once it is written.
export async function firstSave(g) {
  await g.until(() => g.page.evaluate(() => window.__game.journalSeq > 0), "the first save");
  return JSON.parse(await g.page.evaluate((k) => localStorage.getItem(k), JOURNAL)).text;
}

export const waitReady = (page, timeout = 20000) =>
  page.waitForFunction(() => window.__game && window.__game.ready, null, { timeout });

// A new phone-sized tab of `browser` on the game, once the game is ready.
// `seed` ({ text, flag }) puts a save in first; page errors are logged, or
// collected in `errors` when it is given.
export async function openGame(browser, { width = 390, height = 844, scale = 2, mobile = true, seed, errors, url = process.env.GAME_URL,
                                          ...options } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, isMobile: mobile, hasTouch: true,
                                             ...options });
  if (seed) await seedSave(context, seed.text, seed.flag);
  const page = await context.newPage();
  page.on("pageerror", (e) => errors ? errors.push(e.message) : console.error("page error:", e.message));
  await page.goto(url);
  await waitReady(page);
  return { context, page };
}

// The page driver every test builds on: window.__game read from the page,
// polling with a failure screenshot (`failure` names it; none without it),
// and touches that wait for their target to settle. `enter` logs in; its waits
// differ per test (some close the award tips after), so they are options kept
// as each test had them, as are `until`'s default `timeout` and poll `every`,
// the pause after a `tap`, a `label` before a timeout's message and an
// `onTimeout` that tells more before the failure is thrown.
export function driver(page, { failure, artifacts, poll = 400, settle = 400, tips = true, tipsWait = 600, timeout = 10000, every = 50,
                               tapPause = 80, label, onTimeout, ...extra }) {
  const g = {
    page, ...extra,
    q: (p) => page.evaluate((p) => window.__game.rect(p), p),
    text: (p) => page.evaluate((p) => window.__game.text(p), p),
    active: (p) => page.evaluate((p) => window.__game.active(p), p),
    query: (p) => page.evaluate((p) => window.__game.query(p), p),
    hook: (n) => page.evaluate((n) => window.__game[n], n),
    shot: (n) => page.screenshot({ path: path.join(artifacts, n + ".png") }),
  };
  g.until = async (fn, what, wait = timeout) => {
    const end = Date.now() + wait;
    for (;;) {
      const v = await fn();
      if (v) return v;
      if (Date.now() > end) {
        if (failure) await g.shot(failure).catch(() => {});
        if (onTimeout) await onTimeout(g).catch(() => {});
        throw new Error((label ? label + ": " : "") + "timed out waiting for " + what);
      }
      await page.waitForTimeout(every);
    }
  };
  // A real touch at the node's centre once it has settled; its rectangle.
  g.tap = async (p, pause = tapPause) => {
    const r = await settledRect(page, g.q, p, g.until);
    await page.touchscreen.tap(r.x, r.y);
    if (pause) await page.waitForTimeout(pause);
    return r;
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
