// Plays offline after the first visit: every file of the build is cached
// under the build's version, fetched from the network (never from the HTTP
// cache, which may hold an older copy of a file that keeps its name).
// A new version waits until the page hands over (the player accepted the
// update); until then the page keeps getting its own version's files, from
// its own version's cache only, so it never mixes two versions.
const VERSION = "__VERSION__";
const FILES = __FILES__;
const CACHE = "game-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" })))));
});

self.addEventListener("message", (event) => {
  if (event.data && event.data.type === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("game-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const req = event.request;
  if (req.method !== "GET" || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((c) => c.match(req, { ignoreSearch: true })
    .then((hit) => hit || (req.mode === "navigate" ? c.match("./") : null))
    .then((hit) => hit || fetch(req))));
});
