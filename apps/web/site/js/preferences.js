// The browser's preferences the game follows, each told once before the game
// starts and again only when it changes. Today: reduced motion (the default
// of the game's own motion setting).
import { api } from "./bridge.js";
import { hook } from "./hook.js";

export function bindPreferences() {
  if (!window.matchMedia) return;
  const query = window.matchMedia("(prefers-reduced-motion: reduce)");
  const apply = () => {
    api.reducedMotion(query.matches ? 1 : 0);
    hook.reducedMotion = query.matches;
  };
  apply();
  // The preference as the game started with it.
  hook.prefersReducedMotion = query.matches;
  if (query.addEventListener) query.addEventListener("change", apply);
}
