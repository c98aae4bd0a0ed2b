// sw.js: the service worker of the web version (platforms/web/make_site.py writes this
// version's name, its files and the packs' digests in). Every file of one version lives in
// one cache, "frostlark-<version>": the page, script, wasm, icons, the core and music packs
// at install, each scene pack when it is first fetched (after its digest is checked; an
// altered or cut-short one is never kept). A visit is served from the cache first, so a
// second one needs no network. A new version installs beside the old one and waits; the
// page tells it to take over when it opens (before the game starts), and the old version's
// cache goes whole.
"use strict";
const VERSION = "{{{ VERSION }}}";
const CACHE = "frostlark-" + VERSION;
const PRECACHE = /*{{{ PRECACHE }}}*/[];
const DIGESTS = /*{{{ DIGESTS }}}*/{};

const scope = new URL(self.registration.scope);
const urlOf = (path) => new URL(path, scope).href;
const digestOf = {};
for (const [path, digest] of Object.entries(DIGESTS)) digestOf[urlOf(path)] = digest;
const precached = new Set(PRECACHE.map(urlOf));

async function sha256(buffer) {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(d, (x) => x.toString(16).padStart(2, "0")).join("");
}

// A network answer worth keeping: whole, and for a pack, with the right digest.
async function keep(cache, url, response) {
  if (!response.ok || response.status !== 200) return false;
  const expected = digestOf[url];
  if (expected && (await sha256(await response.clone().arrayBuffer())) !== expected) return false;
  await cache.put(url, response);
  return true;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const url of precached) {
      const response = await fetch(url, { cache: "no-cache" });
      if (!(await keep(cache, url, response))) throw new Error("cannot keep " + url);
    }
    // The first version takes over at once; a later one waits for the page to ask. (Not
    // awaited: the promise may settle only once this install has ended.)
    if (!self.registration.active) self.skipWaiting();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("frostlark-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin) return;
  // The page is one file whatever its query ("?e2e").
  const key = request.mode === "navigate" ? urlOf("./") : url.origin + url.pathname;
  if (!precached.has(key) && !digestOf[key]) return;  // not this version's: the network
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(key);
    if (hit) return hit;
    const response = await fetch(request);
    event.waitUntil(keep(cache, key, response.clone()).catch(() => false));
    return response;
  })());
});
