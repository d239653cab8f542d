// What every browser test needs: Debian's Chromium, the machine's launch
// flags, and a touch that waits for its target to settle.
import { execSync } from "node:child_process";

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
