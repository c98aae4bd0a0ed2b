// delivery.test.mjs: how the web version reaches a phone: a first visit on a throttled line
// (figures printed: bytes and time to the first main-menu frame, tile tap to a playable
// level), a second visit with the network cut off (the page and menu open from the service
// worker's cache; the game's own network check then says it is offline), packs that fail
// once and then arrive, a pack that keeps arriving altered (refused, a message and a retry
// button; nothing of the level drawn), copies damaged in the worker's cache (dropped and
// fetched again) or on the way, only the page's own addresses answered with the cached page,
// a new version replacing the cache whole and never keeping a file cut on the way, the web app
// manifest and icons, the shipped build without the test hooks, and the screen kept awake.
// The goals (3.5 MB and 2 s / 6 s to the menu on a first visit, 0 bytes and 1 s on a second,
// 1.5 s tile tap to a playable level) are printed, not asserted: a shared machine's timings
// vary.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import {
  serveSite,
  launchPhone,
  until,
  tree,
  globals,
  find,
  centre,
  tap,
  frames,
  screenshot,
  completeLevel,
  servePhone,
  closeAll,
  SITE,
  SHIPPED_SITE,
  NEXT_SITE,
} from "./harness.mjs";

const shown = (pred) => (n) => n.shown && pred(n);
const byPicture = (picture) => shown((n) => n.picture === picture);
const tile = (level) => shown((n) => n.name === "tile" && n.tag === level);

async function waitForNode(phone, what, pred, timeoutMs = 30000, everyMs = 100) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const node = find(await tree(phone), pred);
    if (node) return node;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, everyMs));
  }
}
async function tapNode(phone, what, pred) {
  const node = await waitForNode(phone, what, pred);
  await tap(phone, centre(node));
}
const loaderRecord = (phone) => phone.probe("Module.frostlarkPacks.record");
const packState = (phone, id) => phone.probe(`Module.frostlarkPacks.packs[${JSON.stringify(id)}].state`);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

/** Network emulation through the DevTools protocol (bits per second, ms). */
async function throttle(phone, { mbit, latency }) {
  await phone.cdp.send("Network.enable");
  await phone.cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency,
    downloadThroughput: mbit > 0 ? (mbit * 1e6) / 8 : -1,
    uploadThroughput: mbit > 0 ? (mbit * 1e6) / 8 : -1,
  });
}

/**
 * Opens the page and waits for the first main-menu frame. Returns the page's own figures:
 * ms from the page request to that frame, and the bytes that came over the network before
 * it (Resource Timing: 0 for what the service worker answered from its cache).
 */
async function openToMenu(phone, url, timeoutMs = 60000, { hooks = true } = {}) {
  await phone.page.goto(url);
  await until("the first main-menu frame", () => phone.probe("window.frostlarkFirstFrameAt !== undefined"), timeoutMs);
  const figures = await phone.probe(`(() => {
    const at = window.frostlarkFirstFrameAt;
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    const before = entries.filter((e) => e.responseEnd <= at);
    return {
      ms: Math.round(at),
      bytes: before.reduce((sum, e) => sum + (e.transferSize || 0), 0),
      files: before.map((e) => e.name.replace(location.origin, "")),
    };
  })()`);
  // It is the main menu that the first frame drew (the shipped build cannot be asked).
  if (hooks) await waitForNode(phone, "the main menu", (n) => n.picture === "MS_Play.png");
  return figures;
}

async function workerReady(phone) {
  await until(
    "the service worker to control the page and hold its cache",
    () =>
      phone.probe(`(async () => {
        if (!navigator.serviceWorker.controller) return false;
        const names = await caches.keys();
        return names.length === 1 ? names[0] : false;
      })()`),
    60000,
  );
}

const cachedPaths = (phone) =>
  phone.probe(`(async () => {
    const out = {};
    for (const name of await caches.keys())
      out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort();
    return out;
  })()`);

describe("a first visit on a phone's line, then a second one offline", () => {
  let site;
  let phone;

  before(async () => {
    site = await serveSite();
  });
  after(() => closeAll(phone, site));

  it("at 5 Mbit/s and 100 ms: the menu needs only the page, script, wasm and core pack", async () => {
    const slow = await launchPhone({ route: false });
    try {
      await throttle(slow, { mbit: 5, latency: 100 });
      const f = await openToMenu(slow, `${site.url}?e2e`);
      console.log(`# first visit, 5 Mbit/s 100 ms: first menu frame ${f.ms} ms (goal 6000), ${mb(f.bytes)} before it (goal 3.5 MB)`);
      const packs = f.files.filter((n) => n.startsWith("/packs/"));
      assert.deepEqual(packs.map((n) => n.replace(/\..*/, "")), ["/packs/core"], `fetched before the first frame: ${f.files}`);
      // After the first frame: the play screen's pictures, the scene of the likely level
      // (the first one not completed, on the page the level select opens on), then the
      // music; no other scene before its level is chosen, no promotion picture before the
      // popup opens.
      for (const id of ["play", "scene-1", "music"])
        await until(`the ${id} pack`, async () => (await packState(slow, id)) === "ready", 60000);
      const fetched = (await loaderRecord(slow)).filter(([e]) => e === "fetch").map(([, id]) => id);
      assert.deepEqual(fetched, ["core", "play", "scene-1", "music"]);
    } finally {
      await slow.close();
    }
  });

  it("at 20 Mbit/s and 40 ms, then a tap on tile 1 to a playable level", async () => {
    phone = await launchPhone({ route: false });
    await throttle(phone, { mbit: 20, latency: 40 });
    const f = await openToMenu(phone, `${site.url}?e2e`);
    console.log(`# first visit, 20 Mbit/s 40 ms: first menu frame ${f.ms} ms (goal 2000), ${mb(f.bytes)} before it (goal 3.5 MB)`);
    assert.ok(f.files.some((n) => n.startsWith("/packs/core.")), `the core pack came first: ${f.files}`);
    await screenshot(phone, "delivery-1-menu");

    await tapNode(phone, "the play button", byPicture("MS_Play.png"));
    await waitForNode(phone, "tile 1", tile(1));
    await frames(phone, 40);
    const start = Date.now();
    await tapNode(phone, "tile 1", tile(1));
    const picture = await waitForNode(phone, "the scene picture", (n) => n.name === "scenePicture", 30000, 20);
    const built = Date.now() - start;
    assert.equal(picture.picture, "PA_LvlBG_1.jpg");
    console.log(`# tile tap to the play screen built ${built} ms, playable after its fade-in (+250 ms): ${built + 250} ms (goal 1500)`);
    await waitForNode(phone, "the panel's first object", shown((n) => n.name === "item1" && n.tag > 0));
    // The next level's scene comes ahead of it.
    await until("scene 2 ahead of level 2", async () => (await packState(phone, "scene-2")) === "ready", 30000);
    await frames(phone, 30);
    await screenshot(phone, "delivery-2-level-1");
  });

  it("fills the cache with the next few levels' scenes once the first level is completed, never while the player waits", async () => {
    await throttle(phone, { mbit: 0, latency: 0 });
    await workerReady(phone);
    // Well past the idle time the fill would wait for: still nothing but the player's packs.
    await frames(phone, 120);
    const fillEvents = ["levelCompleted", "filling", "cached", "filled"];
    const during = (await loaderRecord(phone)).filter(([e]) => fillEvents.includes(e));
    assert.deepEqual(during, [], "the fill during the first level");
    const fetched = (await loaderRecord(phone)).filter(([e]) => e === "fetch").map(([, id]) => id);
    // After the first frame: the play screen's pack, the likely level's scene (level 1 on a
    // first visit), the music, and the next level's scene once level 1 was built.
    assert.deepEqual(fetched, ["core", "play", "scene-1", "music", "scene-2"]);

    // Scenes arrive slowly, so that one is on its way to the cache when the player needs one.
    site.fault(/^\/packs\/scene-/, { slowMs: 2500 }, -1);
    await completeLevel(phone);
    await screenshot(phone, "delivery-2-level-1-completed");
    await until("a first scene in the cache", async () => (await loaderRecord(phone)).some(([e]) => e === "cached"), 30000);
    // Past the idle wait (at most 0.5 s) the next one is on its way (for 2.5 s).
    await new Promise((r) => setTimeout(r, 1000));
    // The player waits for scene 30 (as when its level is chosen): the fill stands aside.
    await phone.probe(`Module.frostlarkPacks.request(["PA_LvlBG_30.jpg"], true)`);
    await until("scene 30 for the waiting player", async () => (await packState(phone, "scene-30")) === "ready", 30000);
    site.clearFaults();
    await until(
      "the other scenes in the cache",
      async () => (await loaderRecord(phone)).some(([e]) => e === "filled"),
      120000,
    );
    const record = await loaderRecord(phone);
    const events = record.map(([e]) => e).filter((e) => fillEvents.includes(e));
    assert.equal(events[0], "levelCompleted");
    assert.equal(events[1], "filling");
    const waitedFrom = record.findIndex(([e, id]) => e === "fetch" && id === "scene-30");
    const waitedTo = record.findIndex(([e, id]) => e === "ready" && id === "scene-30");
    assert.ok(waitedFrom >= 0 && waitedTo > waitedFrom, "scene 30 fetched, then ready");
    const meanwhile = record.slice(waitedFrom, waitedTo).filter(([e]) => e === "cached");
    assert.deepEqual(meanwhile, [], "the fill went on while the player waited");
    // The scenes of levels 2 to 4 not in memory went to the cache, each once (one that stood
    // aside for the waiting player may have been kept by the worker all the same, and is then
    // found there); none further on.
    const cachedIds = record
      .filter(([e, , status]) => (e === "cached" && status === 200) || e === "inCache")
      .map(([, id]) => id);
    assert.equal(record.filter(([e, , status]) => e === "cached" && status !== 200).length, 0);
    assert.deepEqual(cachedIds, ["scene-3", "scene-4"]);
  });

  it("opens the next level, its scene fetched ahead, in the fade's time", async () => {
    assert.equal(await packState(phone, "scene-2"), "ready");
    const start = Date.now();
    await tapNode(phone, "the result popup's next button", byPicture("UI_Next.png"));
    const picture = await waitForNode(
      phone, "level 2's scene picture", (n) => n.name === "scenePicture" && n.picture === "PA_LvlBG_2.jpg", 30000, 20);
    const built = Date.now() - start;
    assert.equal(picture.picture, "PA_LvlBG_2.jpg");
    console.log(`# next level, scene fetched ahead: play screen built ${built} ms, playable after its fade-in (+250 ms): ${built + 250} ms (no wait for the network: the 0.1 s button delay, the build, the fade)`);
    await waitForNode(phone, "the panel's first object", shown((n) => n.name === "item1" && n.tag > 0));
    await screenshot(phone, "delivery-2-level-2");
  });

  it("a second visit opens with the network cut off and the fill then stays quiet", async () => {
    const cached = Object.values(await cachedPaths(phone))[0];
    // The scenes fetched once the worker held the page, waited for and filled: levels 2 to
    // 4's, and 30's; and level 1's, which came ahead, before the worker took the page over
    // (the page asked the worker to keep it then).
    const scenePacks = cached.map((p) => /^\/packs\/(scene-\d+)\./.exec(p)?.[1]).filter(Boolean).sort();
    assert.deepEqual(scenePacks, ["scene-1", "scene-2", "scene-3", "scene-30", "scene-4"], `cached: ${cached}`);
    for (const p of ["/", "/index.js", "/index.wasm", "/manifest.webmanifest"]) assert.ok(cached.includes(p), `${p} cached`);

    // Cut off twice over: the browser offline and the server gone.
    await site.close();
    site = null;
    await phone.context.setOffline(true);
    await phone.cdp.send("Network.emulateNetworkConditions", {
      offline: true,
      latency: 0,
      downloadThroughput: -1,
      uploadThroughput: -1,
    });
    const f = await openToMenu(phone, phone.page.url(), 30000);
    console.log(`# second visit, offline: first menu frame ${f.ms} ms (goal 1000), ${f.bytes} bytes from the network (goal 0)`);
    assert.equal(f.bytes, 0);
    // The completed level of the first visit counts at once, and everything is cached.
    await until("the fill of a later visit", async () => (await loaderRecord(phone)).some(([e]) => e === "filled"));
    const later = (await loaderRecord(phone)).filter(([e]) => ["levelCompleted", "cached"].includes(e));
    assert.deepEqual(later, [["levelCompleted", "", later[0][2], 2]], "a later visit finds the next scenes cached");
    // The game still asks whether the network is there, and says it is not.
    await until("the game to see the network gone", async () => (await globals(phone)).ISNETWORK === false);
    await frames(phone, 60);
    await tapNode(phone, "the play button", byPicture("MS_Play.png"));
    await waitForNode(phone, "the NO NETWORK message", shown((n) => n.text === "NO NETWORK"));
    await screenshot(phone, "delivery-3-offline-second-visit");
  });
});

describe("packs that fail on the way", () => {
  let site;
  before(async () => {
    site = await serveSite();
  });
  after(async () => {
    if (site) await site.close();
  });

  // The core pack meets each fault once, and the game still starts: the loader tried again.
  const once = [
    { name: "a server error", what: { status: 503 }, says: /server answered 503/ },
    { name: "a pack cut short", what: { truncate: 1000 }, says: /arrived with 1000 of its \d+ bytes/ },
    { name: "an altered pack", what: { corrupt: true }, says: /arrived altered/ },
    // The browser itself asks again when a connection drops before any answer (how often
    // varies): the server drops them until the page has seen one fail.
    { name: "a connection cut", what: { drop: true }, untilSeen: true, says: /fetch|network/i },
  ];
  for (const c of once) {
    it(`${c.name}: tried again, and the game starts`, async () => {
      const phone = await launchPhone({ route: false });
      try {
        site.clearFaults();
        site.fault(/^\/packs\/core\./, c.what, c.untilSeen ? -1 : 1);
        const record = async () =>
          (await phone.probe("window.Module && Module.frostlarkPacks ? Module.frostlarkPacks.record : []")).filter(
            ([, id]) => id === "core",
          );
        await phone.page.goto(`${site.url}?e2e`);
        if (c.untilSeen) {
          await until("the page to see the connection fail", async () => (await record()).some(([e]) => e === "error"));
          site.clearFaults();
        }
        await until("the first main-menu frame", () => phone.probe("window.frostlarkFirstFrameAt !== undefined"), 60000);
        const seen = (await record()).map(([e, , d]) => (e === "fetch" ? `fetch ${d}` : e));
        assert.deepEqual(seen, ["fetch 1", "error", "fetch 2", "ready"]);
        assert.match((await record())[1][2], c.says);
      } finally {
        await phone.close();
      }
    });
  }

  it("the music that fails on a bad line is tried again a while later and arrives", async () => {
    const phone = await launchPhone({ route: false });
    try {
      site.clearFaults();
      site.fault(/^\/packs\/music\./, { status: 503 }, -1);
      await openToMenu(phone, `${site.url}?e2e`);
      // The game runs without it: its three tries failed, nobody was made to wait.
      await until("the music to fail", async () => (await packState(phone, "music")) === "failed", 30000);
      const musicRecord = async () => (await loaderRecord(phone)).filter(([, id]) => id === "music").map(([e]) => e);
      assert.deepEqual(await musicRecord(), ["fetch", "error", "fetch", "error", "fetch", "error"]);
      assert.equal(await phone.probe(`getComputedStyle(packNote).display`), "none", "no note for a quiet pack");
      await waitForNode(phone, "the main menu", byPicture("MS_Play.png"));
      // The line is fixed; after the retry wait (30 s in the game, shortened here) the game's
      // next ask fetches it again.
      site.clearFaults();
      await phone.probe(`Module.frostlarkPacks.quietRetry.ms = 1000`);
      await until("the music to arrive", async () => (await packState(phone, "music")) === "ready", 30000);
      assert.deepEqual((await musicRecord()).slice(-2), ["fetch", "ready"]);
    } finally {
      await phone.close();
    }
  });

  it("a scene pack that keeps arriving altered is refused with a message and a retry button", async () => {
    const phone = await launchPhone({ route: false });
    try {
      site.clearFaults();
      site.fault(/^\/packs\/scene-1\./, { corrupt: true }, -1);
      await openToMenu(phone, `${site.url}?e2e`);
      await tapNode(phone, "the play button", byPicture("MS_Play.png"));
      await waitForNode(phone, "tile 1", tile(1));
      await frames(phone, 40);
      await tapNode(phone, "tile 1", tile(1));
      // While the loader tries again the player sees the small note of a slow scene.
      await until("the loading note", () => phone.probe(`packNote.style.display === "flex" && packText.textContent.startsWith("Loading")`), 10000);
      await screenshot(phone, "delivery-4-waiting-for-a-scene");
      await until("the message", () => phone.probe(`getComputedStyle(packRetry).display !== "none" && packNote.style.display === "flex"`), 30000);
      const note = await phone.probe("packText.textContent");
      assert.match(note, /could not be loaded: it arrived altered/);
      // Nothing of the level is drawn: the game waits with the level select behind the note.
      const root = await tree(phone);
      assert.ok(find(root, (n) => n.name === "waitingForFiles"));
      assert.ok(find(root, tile(1)));
      assert.equal(find(root, (n) => n.name === "scenePicture"), undefined);
      const tries = (await loaderRecord(phone)).filter(([e, id]) => e === "fetch" && id === "scene-1").length;
      assert.equal(tries, 3);
      assert.equal(await phone.probe(`getComputedStyle(packBar).display`), "none");
      await screenshot(phone, "delivery-5-altered-scene");

      // The line is fixed; the player taps the button and the level opens.
      site.clearFaults();
      await phone.page.click("#packRetry");
      const picture = await waitForNode(phone, "the scene picture", (n) => n.name === "scenePicture");
      assert.equal(picture.picture, "PA_LvlBG_1.jpg");
      assert.equal(await phone.probe("packNote.style.display"), "none");
    } finally {
      await phone.close();
    }
  });
});

describe("copies damaged in the service worker's cache or on the way", () => {
  let site;
  let phone;
  before(async () => ({ site, phone } = await servePhone({ route: false })));
  after(() => closeAll(phone, site));

  // A pack's fetches, errors and arrival (its pictures' decode in the browser left out).
  const packRecord = async (id) =>
    (await loaderRecord(phone)).filter(([e, p]) => p === id && e !== "decoded").map(([e, , d]) => (e === "fetch" ? `fetch ${d}` : e));
  // What the worker's cache holds for a pack: "whole", "missing", or how it differs.
  const cachedCopy = (id) =>
    phone.probe(`(async () => {
      const pack = Module.frostlarkPacks.packs[${JSON.stringify(id)}];
      const hit = await caches.match(new URL(pack.url, location.href).href);
      if (!hit) return "missing";
      const bytes = new Uint8Array(await hit.arrayBuffer());
      if (bytes.length !== pack.size) return bytes.length + " of " + pack.size + " bytes";
      const d = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      const hex = Array.from(d, (x) => x.toString(16).padStart(2, "0")).join("");
      return hex === pack.sha256 ? "whole" : "altered";
    })()`);
  // Puts a damaged copy of the pack in the worker's cache, as a disk or a browser fault could.
  const damageCached = (id, how) =>
    phone.probe(`(async () => {
      const pack = Module.frostlarkPacks.packs[${JSON.stringify(id)}];
      const url = new URL(pack.url, location.href).href;
      const cache = await caches.open((await caches.keys())[0]);
      const hit = await cache.match(url);
      if (!hit) throw new Error(url + " is not in the cache");
      let bytes = new Uint8Array(await hit.arrayBuffer());
      if (${JSON.stringify(how)} === "cut") bytes = bytes.slice(0, bytes.length - 1000);
      else bytes[bytes.length >> 1] ^= 0xff;
      await cache.put(url, new Response(bytes, { headers: { "Content-Type": "application/octet-stream" } }));
    })()`);
  const waitFor = async (id) => {
    await phone.probe(`Module.frostlarkPacks.request(Module.frostlarkPacks.packs[${JSON.stringify(id)}].files, true)`);
    await until(`${id} to settle`, async () => ["ready", "failed"].includes(await packState(phone, id)), 30000);
  };
  const startGame = async () => {
    await phone.page.goto(`${site.url}?e2e`);
    await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
  };

  it("a copy damaged in the cache is dropped, fetched again and kept whole", async () => {
    await openToMenu(phone, `${site.url}?e2e`);
    await workerReady(phone);
    // (Not the likely level's scene, which comes ahead on every start.)
    await waitFor("scene-5");
    await until("scene 5 in the cache", async () => (await cachedCopy("scene-5")) === "whole");
    assert.equal(await cachedCopy("core"), "whole");
    // The core altered (the game would never start) or cut, a scene cut or altered.
    const cases = [
      { core: "altered", scene: "cut" },
      { core: "cut", scene: "altered" },
    ];
    for (const c of cases) {
      const what = `core ${c.core}, scene ${c.scene}`;
      await damageCached("core", c.core);
      await damageCached("scene-5", c.scene);
      assert.notEqual(await cachedCopy("core"), "whole", what);
      await startGame();
      assert.deepEqual(await packRecord("core"), ["fetch 1", "ready"], what);
      await waitFor("scene-5");
      assert.deepEqual(await packRecord("scene-5"), ["fetch 1", "ready"], what);
      await until(`${what}: whole copies in the cache`, async () =>
        (await cachedCopy("core")) === "whole" && (await cachedCopy("scene-5")) === "whole");
    }
  });

  it("a copy altered on the way is fetched again and only a whole one is kept", async () => {
    await startGame();
    await workerReady(phone);
    site.fault(/^\/packs\/scene-2\./, { corrupt: true }, 1);
    await waitFor("scene-2");
    assert.deepEqual(await packRecord("scene-2"), ["fetch 1", "error", "fetch 2", "ready"]);
    await until("scene 2 whole in the cache", async () => (await cachedCopy("scene-2")) === "whole");
  });

  it("a fresh copy that is altered too ends in the message; once the line is fixed the retry loads it", async () => {
    await startGame();
    await workerReady(phone);
    await waitFor("scene-3");
    await until("scene 3 in the cache", async () => (await cachedCopy("scene-3")) === "whole");
    await startGame();
    await damageCached("scene-3", "altered");
    site.fault(/^\/packs\/scene-3\./, { corrupt: true }, -1);
    await waitFor("scene-3");
    assert.equal(await packState(phone, "scene-3"), "failed");
    assert.match(await phone.probe("packText.textContent"), /could not be loaded: it arrived altered/);
    assert.notEqual(await cachedCopy("scene-3"), "whole");
    site.clearFaults();
    await phone.page.click("#packRetry");
    await until("scene 3 after the retry", async () => (await packState(phone, "scene-3")) === "ready", 30000);
    await until("scene 3 whole in the cache", async () => (await cachedCopy("scene-3")) === "whole");
  });

  it("answers only the page's own addresses with the cached page; a wrong path is the server's 404", async () => {
    await startGame();
    await workerReady(phone);
    const cases = [
      // address, status, from the worker's cache
      ["", 200, true],
      ["index.html?e2e", 200, true],
      ["no/such/page", 404, false],
      ["levels", 404, false],
      ["index.htm", 404, false],
    ];
    for (const [address, status, fromWorker] of cases) {
      const response = await phone.page.goto(`${site.url}${address}`);
      assert.equal(response.status(), status, address);
      assert.equal(response.fromServiceWorker(), fromWorker, address);
    }
    await startGame();
  });
});

describe("a new version of the game", () => {
  let site;
  let phone;
  before(async () => ({ site, phone } = await servePhone({ route: false })));
  after(() => closeAll(phone, site));

  it("replaces the cache whole, never a mix of two versions", async () => {
    if (!NEXT_SITE) throw new Error("FROSTLARK_WEB_NEXT_SITE is not set (scripts/web-test makes it)");
    const version = (dir) =>
      readFile(path.join(dir, "index.html"), "utf8").then((t) => /"version":"([0-9a-f]+)"/.exec(t)[1]);
    const [v1, v2] = [await version(SITE), await version(NEXT_SITE)];
    assert.notEqual(v1, v2);
    await openToMenu(phone, `${site.url}?e2e`);
    await workerReady(phone);
    assert.deepEqual(Object.keys(await cachedPaths(phone)), [`frostlark-${v1}`]);

    site.setRoot(NEXT_SITE);
    // This visit still opens the old version from its cache; the new one installs beside it.
    await openToMenu(phone, `${site.url}?e2e`);
    assert.equal(await phone.probe("Module.frostlarkPacks.version"), v1);
    // The page looks for a new version once its first frame is up. Headless Chromium's
    // software rendering leaves the page no time between frames for that check, so the test
    // holds the game's frames while the browser looks (a phone's GPU leaves it the time).
    await phone.probe("Module.pauseMainLoop()");
    await phone.probe("navigator.serviceWorker.getRegistration().then((r) => r.update())");
    await until("the new version to be installed", () =>
      phone.probe("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))"),
    60000);
    await phone.probe("Module.resumeMainLoop()");
    // The next visit takes the new version, whole.
    await phone.page.goto(`${site.url}?e2e`);
    // (The page reloads itself on the way: a question asked meanwhile finds no page.)
    const asked = (expression) => phone.probe(expression).catch(() => undefined);
    await until("the new version to run", async () => (await asked("window.Module && Module.frostlarkPacks.version")) === v2, 60000);
    await until("the game to start", async () => (await asked("window.frostlarkReady")) === true, 60000);
    const caches = await until("the old cache to go", async () => {
      const c = await cachedPaths(phone);
      return Object.keys(c).length === 1 ? c : null;
    });
    assert.deepEqual(Object.keys(caches), [`frostlark-${v2}`]);
    const worker = await readFile(path.join(NEXT_SITE, "sw.js"), "utf8");
    const precache = JSON.parse(/const PRECACHE = (\[.*\]);/.exec(worker)[1]).map((p) => (p === "./" ? "/" : "/" + p));
    for (const p of caches[`frostlark-${v2}`]) assert.ok(precache.includes(p) || p.startsWith("/packs/scene-"), `${p} is of the new version`);
    for (const p of precache) assert.ok(caches[`frostlark-${v2}`].includes(p), `${p} cached`);
    const page = await (await fetch(`${site.url}`)).text();
    assert.match(page, /the next version/);
  });
});

describe("a new version whose wasm arrives cut while it installs", () => {
  let site;
  let phone;
  before(async () => ({ site, phone } = await servePhone({ route: false })));
  after(() => closeAll(phone, site));

  // Looks for a new version and resolves with how its install ended.
  const installNext = async () => {
    // Headless Chromium leaves no time between frames for the check (see above).
    await phone.probe("Module.pauseMainLoop()");
    const ended = await phone.probe(`navigator.serviceWorker.getRegistration().then(async (reg) => {
      await reg.update();
      const worker = reg.installing;
      if (!worker) return reg.waiting ? "installed" : "none";
      return new Promise((resolve) => {
        const settled = () => {
          if (worker.state === "installed" || worker.state === "redundant") resolve(worker.state);
        };
        worker.addEventListener("statechange", settled);
        settled();
      });
    })`);
    await phone.probe("Module.resumeMainLoop()");
    return ended;
  };

  it("keeps nothing cut: the old version runs, and the new one installs whole later", async () => {
    const version = (dir) =>
      readFile(path.join(dir, "index.html"), "utf8").then((t) => /"version":"([0-9a-f]+)"/.exec(t)[1]);
    const [v1, v2] = [await version(SITE), await version(NEXT_SITE)];
    await openToMenu(phone, `${site.url}?e2e`);
    await workerReady(phone);

    site.setRoot(NEXT_SITE);
    // A whole-looking answer of 1000 bytes: status 200, its length as sent.
    site.fault(/^\/index\.wasm$/, { truncate: 1000 }, -1);
    assert.equal(await installNext(), "redundant");
    assert.ok(site.served.answers.some((a) => a.path === "/index.wasm" && a.bytes === 1000), "the cut wasm was sent");
    assert.deepEqual(Object.keys(await cachedPaths(phone)), [`frostlark-${v1}`]);
    await openToMenu(phone, `${site.url}?e2e`);
    assert.equal(await phone.probe("Module.frostlarkPacks.version"), v1);

    site.clearFaults();
    assert.equal(await installNext(), "installed");
    await phone.page.goto(`${site.url}?e2e`);
    const asked = (expression) => phone.probe(expression).catch(() => undefined);
    await until("the new version to run", async () => (await asked("window.Module && Module.frostlarkPacks.version")) === v2, 60000);
    await until("the game to start", async () => (await asked("window.frostlarkReady")) === true, 60000);
    const wasm = await phone.probe(`caches.match(new URL("index.wasm", location.href).href).then((r) => r.arrayBuffer()).then((b) => b.byteLength)`);
    assert.equal(wasm, (await readFile(path.join(NEXT_SITE, "index.wasm"))).length);
    assert.ok(!phone.logs.some((l) => /CompileError/.test(l)), phone.logs.join("\n"));
  });
});

describe("the site as a phone installs it", () => {
  let site;
  let shipped;
  let phone;
  before(async () => {
    site = await serveSite();
    shipped = await serveSite(SHIPPED_SITE);
    phone = await launchPhone({ route: false });
  });
  after(() => closeAll(phone, site, shipped));

  it("has a valid web app manifest with 192 and 512 pixel icons, any and maskable, an id and a screenshot", async () => {
    await openToMenu(phone, `${shipped.url}`, 60000, { hooks: false });
    const { errors, url } = await phone.cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    assert.match(url, /manifest\.webmanifest$/);
    const m = await phone.probe(`fetch("manifest.webmanifest").then((r) => r.json())`);
    assert.equal(m.name, "Frostlark");
    assert.equal(m.short_name, "Frostlark");
    assert.equal(m.display, "fullscreen");
    assert.equal(m.orientation, "landscape");
    assert.match(m.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(m.background_color, /^#[0-9a-f]{6}$/);
    assert.equal(await phone.probe(`document.querySelector('meta[name="theme-color"]').content`), m.theme_color);
    const sizes = await phone.probe(`Promise.all(${JSON.stringify(m.icons)}.map(async (icon) => {
      const r = await fetch(icon.src);
      const bitmap = await createImageBitmap(await r.blob());
      return { sizes: icon.sizes, type: r.headers.get("content-type"), drawn: bitmap.width + "x" + bitmap.height };
    }))`);
    assert.deepEqual(sizes, [
      { sizes: "192x192", type: "image/png", drawn: "192x192" },
      { sizes: "512x512", type: "image/png", drawn: "512x512" },
      { sizes: "192x192", type: "image/png", drawn: "192x192" },
      { sizes: "512x512", type: "image/png", drawn: "512x512" },
    ]);
    // Separate icons shown as they are and icons a launcher may mask, an id, a screenshot
    // of the sizes it says, and a description for the page itself.
    assert.deepEqual(m.icons.map((i) => i.purpose), ["any", "any", "maskable", "maskable"]);
    assert.equal(new URL(m.id, url).href, new URL("./", url).href);
    assert.ok(m.screenshots.length >= 1);
    const shots = await phone.probe(`Promise.all(${JSON.stringify(m.screenshots)}.map(async (shot) => {
      const bitmap = await createImageBitmap(await (await fetch(shot.src)).blob());
      return { sizes: shot.sizes, drawn: bitmap.width + "x" + bitmap.height };
    }))`);
    // A phone's, held sideways, and a wide one, each of the size it says.
    for (const shot of shots) assert.equal(shot.sizes, shot.drawn);
    assert.deepEqual(m.screenshots.map((s) => s.form_factor), ["narrow", "wide"]);
    const [phoneW, phoneH] = shots[0].drawn.split("x").map(Number);
    assert.ok(phoneW > phoneH && phoneW <= 2.3 * phoneH, `a landscape phone screenshot: ${shots[0].drawn}`);
    assert.match(await phone.probe(`document.querySelector('meta[name="description"]').content`), /hidden objects/);
  });

  it("the shipped build has no test hooks, whatever the address says", async () => {
    const hooks = async (url) => {
      await openToMenu(phone, url, 60000, { hooks: false });
      return phone.probe(`["frostlark_dump_tree", "frostlark_dump_globals", "frostlark_dump_store", "frostlark_frames_run"]
        .map((f) => typeof Module["_" + f])`);
    };
    assert.deepEqual(await hooks(`${shipped.url}?e2e`), ["undefined", "undefined", "undefined", "undefined"]);
    await assert.rejects(phone.probe("window.frostlarkTest.tree()"), /not in this build/);
    assert.deepEqual(await hooks(`${site.url}?e2e`), ["function", "function", "function", "function"]);
  });

  it("keeps the screen awake from the first touch, and again when it shows after being hidden", async () => {
    await phone.page.addInitScript(() => {
      window.testWakeLocks = [];
      Object.defineProperty(navigator, "wakeLock", {
        configurable: true,
        value: {
          request: async (type) => {
            const lock = new EventTarget();
            lock.released = false;
            lock.release = async () => {
              lock.released = true;
              lock.dispatchEvent(new Event("release"));
            };
            window.testWakeLocks.push({ type, lock });
            return lock;
          },
        },
      });
    });
    await openToMenu(phone, `${site.url}?e2e`);
    assert.equal(await phone.probe("window.testWakeLocks.length"), 0);
    await tapNode(phone, "the play button", byPicture("MS_Play.png"));
    await until("a wake lock", () => phone.probe("window.frostlarkWakeLock()"));
    assert.deepEqual(await phone.probe("window.testWakeLocks.map((l) => l.type)"), ["screen"]);
    // The browser lets go of the lock when the page is hidden; the page asks again on return.
    await phone.probe(`window.testWakeLocks[0].lock.release()`);
    assert.equal(await phone.probe("window.frostlarkWakeLock()"), false);
    await phone.probe(`document.dispatchEvent(new Event("visibilitychange"))`);
    await until("the lock again", () => phone.probe("window.frostlarkWakeLock()"));
    assert.equal(await phone.probe("window.testWakeLocks.length"), 2);
  });
});
