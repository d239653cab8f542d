// What the accessibility tests share: a phone page, the semantic layer's
// items, and a keyboard that moves to a control by the name it is read by.
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath, driver, openGame } from "./support.mjs";

export const URL = process.env.GAME_URL;
export const ARTIFACTS = process.env.ARTIFACTS || "test-artifacts/e2e";

export async function openPhone(options = {}) {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
  const errors = [];
  const { page } = await openGame(browser, { url: URL, errors, ...options });
  await page.waitForFunction(() => window.__game.a11y, null, { timeout: 20000 });
  return { browser, page, errors };
}

export function helpers(page) {
  const { until, shot } = driver(page, { failure: "a11y-failure", artifacts: ARTIFACTS, every: 60 });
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
  return { until, items, focused, tabTo, topDialog, shot };
}
