// sw.js: the service worker of the web version (platforms/web/make_site.py writes this
// version's name, its files and each file's digest and size in). Every file of one version
// lives in one cache, "frostlark-<version>": the page, script, wasm, manifest, icons, the
// core, music and play packs at install, each scene pack when it is first fetched (one the
// page fetched before the worker controlled it when the page says so). Nothing
// is kept that does not match its digest and size (an altered or cut-short copy never is),
// and a copy in the cache is checked again each time it is served: one found damaged there
// is dropped and fetched afresh from the network (only a fresh copy that is wrong too reaches
// the page, which then says so). A visit is served from the cache first, so a second one
// needs no network. Of the navigations only the scope's root and index.html are the page;
// any other address goes to the network (a wrong path is the server's 404, not the game). A
// new version installs beside the old one and waits; the page tells it to take over when it
// opens (before the game starts), and the old version's cache goes whole.
"use strict";
const VERSION = "{{{ VERSION }}}";
const CACHE = "frostlark-" + VERSION;
const PRECACHE = /*{{{ PRECACHE }}}*/[];
const DIGESTS = /*{{{ DIGESTS }}}*/{};

const scope = new URL(self.registration.scope);
const urlOf = (path) => new URL(path, scope).href;
const expectedOf = {};  // url -> { sha256, size }
for (const [path, expected] of Object.entries(DIGESTS)) expectedOf[urlOf(path)] = expected;
const precached = new Set(PRECACHE.map(urlOf));
const pageUrls = new Set([urlOf("./"), urlOf("index.html")]);

async function sha256(buffer) {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(d, (x) => x.toString(16).padStart(2, "0")).join("");
}

/** Why response is not this version's url whole, or "" when it is. */
async function fault(url, response) {
  if (!response.ok || response.status !== 200) return "the server answered " + response.status;
  const expected = expectedOf[url];
  if (!expected) return "";
  const bytes = await response.clone().arrayBuffer();
  if (bytes.byteLength !== expected.size) return bytes.byteLength + " of its " + expected.size + " bytes";
  if ((await sha256(bytes)) !== expected.sha256) return "its digest differs";
  return "";
}

// A network answer worth keeping: whole, with the right digest and size.
async function keep(cache, url, response) {
  if (await fault(url, response)) return false;
  await cache.put(url, response);
  return true;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      for (const url of precached) {
        const response = await fetch(url, { cache: "no-cache" });
        const why = await fault(url, response);
        if (why) throw new Error("cannot keep " + url + ": " + why);
        await cache.put(url, response);
      }
    } catch (e) {
      // This version is not installed: nothing of it stays (the next visit tries again).
      await caches.delete(CACHE);
      throw e;
    }
    // The first version takes over at once; a later one waits for the page to ask. (Not
    // awaited: the promise may settle only once this install has ended.)
    if (!self.registration.active) self.skipWaiting();
  })());
});

// The packs the page fetched before this worker controlled it (on a first visit, the
// likely level's scene, which comes right after the first frame): kept as if they had come
// through here, each checked first; those kept already or precached are passed over.
async function keepFetched(paths) {
  const cache = await caches.open(CACHE);
  for (const path of paths) {
    const url = urlOf(path);
    if (!expectedOf[url] || precached.has(url) || (await cache.match(url))) continue;
    try {
      await keep(cache, url, await fetch(url));
    } catch (e) {
      // Offline now: the page fetches it through here when it is next needed.
    }
  }
}

self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
  else if (event.data && Array.isArray(event.data.keep)) event.waitUntil(keepFetched(event.data.keep));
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
  const path = url.origin + url.pathname;
  let key = path;
  if (request.mode === "navigate") {
    // The page is one file whatever its query ("?e2e"); any other address is not the game.
    if (!pageUrls.has(path)) return;
    key = urlOf("./");
  }
  if (!precached.has(key) && !expectedOf[key]) return;  // not this version's: the network
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(key);
    if (hit) {
      const why = await fault(key, hit);
      if (!why) return hit;
      // Damaged where it was kept: dropped, and fetched afresh past the browser's own cache.
      console.warn("frostlark: the cached " + key + " is damaged (" + why + "): fetching it again");
      await cache.delete(key);
      const fresh = await fetch(key, { cache: "reload" });
      event.waitUntil(keep(cache, key, fresh.clone()).catch(() => false));
      return fresh;
    }
    const response = await fetch(request);
    event.waitUntil(keep(cache, key, response.clone()).catch(() => false));
    return response;
  })());
});
