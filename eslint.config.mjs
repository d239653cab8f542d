// The linter for the page's scripts, their unit tests and the browser tests.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    files: ["apps/web/site/js/**/*.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.browser } },
  },
  {
    // A classic script shared with the art tools: it sets window.SpritePainter
    // (or module.exports under node).
    files: ["apps/web/site/sprite_painter.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.browser, module: "readonly" } },
  },
  {
    files: ["apps/web/site/sw.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.serviceworker, __FILES__: "readonly" } },
  },
  {
    files: ["tests/e2e/**/*.mjs", "tests/page/**/*.mjs", "tests/bench/**/*.mjs", "tests/content/**/*.mjs"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
  },
  {
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: { "no-unused-vars": ["error", { caughtErrors: "none" }] },
  },
];
