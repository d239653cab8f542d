// What the accessibility tests share: a phone page, the semantic layer's
// items, and a keyboard that moves to a control by the name it is read by.
import path from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath } from "./support.mjs";

export const URL = process.env.GAME_URL;
export const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

export async function openPhone(options = {}) {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, ...options,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(URL);
  await page.waitForFunction(() => window.__game && window.__game.ready && window.__game.a11y, null, { timeout: 20000 });
  return { browser, page, errors };
}

export function helpers(page) {
  const until = async (fn, what, timeout = 10000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await fn();
      if (v) return v;
      if (Date.now() > end) {
        await page.screenshot({ path: path.join(ARTIFACTS, "a11y-failure.png") }).catch(() => {});
        throw new Error("timed out waiting for " + what);
      }
      await page.waitForTimeout(60);
    }
  };
  // The layer as the game last reported it.
  const items = () => page.evaluate(() => window.__game.a11y.items());
  const focused = () => page.evaluate(() => {
    const el = document.activeElement;
    return el && el.closest("#a11y") ? { name: el.getAttribute("aria-label") || "", role: el.getAttribute("role") || "button" } : null;
  });
  // Tab (or Shift+Tab) until the focused control's name matches; null when a whole round never meets it.
  const tabTo = async (pattern, { back = false, limit = 90 } = {}) => {
    for (let i = 0; i < limit; i++) {
      const f = await focused();
      if (f && pattern.test(f.name)) return f;
      await page.keyboard.press(back ? "Shift+Tab" : "Tab");
    }
    return null;
  };
  const topDialog = async () => {
    const all = await items();
    const dialogs = all.filter((it) => it.role === "dialog");
    return dialogs.length ? dialogs[dialogs.length - 1] : null;
  };
  const shot = (name) => page.screenshot({ path: path.join(ARTIFACTS, name + ".png") });
  return { until, items, focused, tabTo, topDialog, shot };
}
