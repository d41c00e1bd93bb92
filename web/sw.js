// The page's service worker: it keeps this build's files in a cache named after their content, so
// a visit after the first one starts with no network at all. finish_page.py writes the build's
// name and its files in place of the two markers below; a new build is therefore a new worker,
// which fills its own cache, takes over, and deletes the caches of older builds.
//
// Only the page's own files are served from the cache: everything else (the promotion feeds and
// their pictures) goes to the network as if there were no worker, and fails as it would offline.
const BUILD = "@BUILD@";
const FILES = ["@FILES@"];
const CACHE = "brightchores-" + BUILD;
const PREFIX = "brightchores-";

const scope = new URL(self.registration.scope);
const urls = new Map(FILES.map((name) => [new URL(name, scope).href, name]));

// The cache entry a request stands for: one of the build's files, the scope itself being the page.
function fileOf(request) {
  if (request.method !== "GET") return null;
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  if (url.href === scope.href) return "index.html";
  return urls.get(url.href) || null;
}

// The page registers the worker once the game has started, so on a first visit every file is in
// the browser's HTTP cache already: asked for with revalidation, each comes back as a bodiless
// "not modified" and is taken from there. A new build's files come from the network.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((name) => new Request(name, { cache: "no-cache" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const name = fileOf(event.request);
  if (!name) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(name);
    if (hit) return hit;
    const response = await fetch(event.request);
    if (response.ok && response.status === 200) event.waitUntil(cache.put(name, response.clone()));
    return response;
  })());
});
