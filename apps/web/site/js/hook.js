// The page's test hook, window.__game: what outside checkers read (ready,
// frames, sounds, saves, syncs, ...), and the one place page errors are shown.
// Members are only ever added, never renamed: tests and tools rely on them.

export const hook = { ready: false, frames: 0, firstFrameMs: null, errors: [], sounds: [], saves: 0, syncs: 0, wakes: 0 };
window.__game = hook;

const errorBox = document.getElementById("error");

export function fail(message) {
  hook.errors.push(String(message));
  errorBox.textContent = String(message);
  errorBox.style.display = "block";
}
window.addEventListener("error", (e) => fail(e.message || e));
