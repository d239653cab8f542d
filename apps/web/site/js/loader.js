// Loading the game: the wasm (compiled while it streams in) and the data pack
// come down side by side, and the splash shows how much of both has arrived.
// The build writes the site's files (hashed names, sizes) into the page as
// JSON; without it (the page files served as they are) the game's own
// loader fetches everything and the splash only says it is loading.
import { fail, hook } from "./hook.js";

const listing = document.getElementById("site-files");
export const site = (() => {
  try { return JSON.parse(listing ? listing.textContent : "{}"); } catch { return {}; }
})();
const files = site.files || {};
hook.version = site.version || "";

// Where the build put a file of the site (its hashed name), or the file itself.
export const siteUrl = (name) => (files[name] && files[name].url) || name;

const bar = document.querySelector("#splash .bar");
const note = document.getElementById("splash-note");
// Fractions of each download, weighted by the bytes each sends, and of the
// game's start (its steps, told by the game).
const got = { wasm: 0, data: 0, start: 0 };
// The bar's share for the downloads; the start fills the rest. On a slow
// phone the downloads take about six times as long as the start's work.
const DOWNLOADS = 0.85;

function show() {
  const w = (files["game.wasm"] && files["game.wasm"].sent) || 1;
  const d = (files["game.data"] && files["game.data"].sent) || 1;
  const downloaded = Math.min(1, (got.wasm * w + got.data * d) / (w + d));
  const share = downloaded * DOWNLOADS + Math.min(1, got.start) * (1 - DOWNLOADS);
  const pct = Math.floor(share * 100);
  if (pct === shown) return;
  shown = pct;
  if (bar) {
    bar.firstElementChild.style.transform = `scaleX(${pct / 100})`;
    bar.setAttribute("aria-valuenow", String(pct));
  }
  // Text laid out again is dear while the start runs: the note changes once then.
  const text = downloaded >= 1 ? "Starting\u2026" : "Loading\u2026 " + pct + "%";
  if (note && note.textContent !== text) note.textContent = text;
}
let shown = -1;

// A response body that reports its bytes as they arrive (decoded bytes, so
// the file's own size is the whole).
function counted(response, size, onShare) {
  if (!response.body || typeof TransformStream === "undefined") return response;
  let bytes = 0;
  const body = response.body.pipeThrough(new TransformStream({
    transform(chunk, out) {
      bytes += chunk.byteLength;
      onShare(Math.min(1, bytes / size));
      out.enqueue(chunk);
    },
  }));
  return new Response(body, { headers: { "Content-Type": "application/wasm" } });
}

// The options the game's module is created with.
export function loaderOptions() {
  const options = {
    // The data pack's loader reports "Downloading data... (loaded/total)".
    setStatus(text) {
      const m = /\((\d+)\/(\d+)\)/.exec(text || "");
      if (m) { got.data = Number(m[1]) / Math.max(1, Number(m[2])); show(); }
    },
  };
  const wasm = files["game.wasm"];
  if (wasm && typeof WebAssembly.instantiateStreaming === "function") {
    options.instantiateWasm = (imports, receive) => {
      const streamed = () => fetch(wasm.url, { credentials: "same-origin" }).then((r) => {
        if (!r.ok) throw new Error("could not load the game (" + r.status + ")");
        return WebAssembly.instantiateStreaming(counted(r, wasm.raw, (s) => { got.wasm = s; show(); }), imports);
      });
      // A host that sends the wasm with another type cannot stream it: load it whole.
      const whole = () => fetch(wasm.url, { credentials: "same-origin" })
        .then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, imports));
      streamed().catch((e) => { console.warn("streaming the game failed, loading it whole: " + e); return whole(); })
        .then((result) => { got.wasm = 1; show(); receive(result.instance, result.module); })
        .catch(fail);
      return {};
    };
  }
  return options;
}

// Everything is in: the game starts (the splash fades when its first screen is drawn).
export function loaded() {
  got.wasm = got.data = 1;
  show();
}

// The share of the game's start done (0..1).
export function starting(share) {
  if (share <= got.start) return;
  got.start = share;
  show();
}
