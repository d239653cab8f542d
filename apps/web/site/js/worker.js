// The service worker (sw.js), which makes the game play offline after the
// first visit. An update prompt would hook in here.

export function registerWorker() {
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
}
