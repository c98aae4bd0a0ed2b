// pack_loader.js: the page's asset packs (make_site.py writes this file into index.html's
// script). frostlarkPackLoader(options) fetches the packs of the site's manifest, checks each
// against its SHA-256 and size, retries a failed one, and only then unpacks it whole into the
// game's file system: the core before the game starts, the rest when the game asks (the music
// after the first frame, a scene when its level is chosen, the next one ahead). A player who
// waits for a scene sees a small progress note (#packNote), or the reason with a retry button
// and Back (the game stops waiting and the screen behind it takes input again).
// A pack's WebP pictures (the scenes') are decoded by the browser as it is unpacked; the game
// reads their pixels under the pictures' own names.
// Once a level has been completed the scenes of the next few levels fill the service
// worker's cache in idle time, unless the browser asks to save data or the line is metered.
//
// options: manifest (the site's { version, packs }), sha256 (bytes -> hex digest), root (the
// folder the packs unpack into), progress(fraction, text) (the core's bar on the loading
// cover), megabytes(bytes) (a size as the player reads it), startedAt (performance.now() when
// the page began), fetchedPastWorker(url) (a pack arrived that no service worker saw). What it returns is described at its end.
function frostlarkPackLoader(options) {
  "use strict";
  const { manifest, sha256, root: ROOT, progress, megabytes, startedAt } = options;
  const TRIES = 3;            // attempts of one pack before it counts as failed
  const RETRY_MS = [400, 1500];
  const NOTE_AFTER_MS = 450;  // a player who waits this long (past the fade) sees the note
  // How long a quiet pack that failed waits before it is tried again (tests shorten it).
  const quietRetry = { ms: 30000 };
  const coreRetry = document.getElementById("coreRetry");
  const note = document.getElementById("packNote");
  const noteText = document.getElementById("packText");
  const noteBar = document.getElementById("packBar");
  const noteFill = document.getElementById("packFill");
  const noteRetry = document.getElementById("packRetry");
  const noteBack = document.getElementById("packBack");

  // Each pack: { id, url, sha256, size, files, state: "idle" | "loading" | "ready" |
  // "failed" | "kept" (its decoded pictures dropped, see KEEP_DECODED), received, error,
  // tries, failedAt, quiet (nobody has waited for it), data (checked bytes, core only, until
  // the file system exists), kept (checked bytes of a pack with decoded pictures), askedAt
  // (when the game last asked for it) }.
  const packs = {};
  const packOfFile = {};
  for (const id of Object.keys((manifest && manifest.packs) || {})) {
    const p = manifest.packs[id];
    packs[id] = { id, url: p.url, sha256: p.sha256, size: p.size, files: p.files, needs: p.needs || [],
                  state: "idle", received: 0, error: "", quiet: true, tries: 0, failedAt: 0 };
    for (const f of p.files) packOfFile[f] = id;
  }
  const record = [];  // what the loader did, in order: [event, pack, detail]
  let firstFrame = false;
  let fsReady = false;
  const quietQueue = [];

  async function download(pack) {
    // Fetched past the service worker (none controls the page yet): the worker is told once
    // the pack is here, so that it keeps a copy too.
    pack.pastWorker = !(navigator.serviceWorker && navigator.serviceWorker.controller);
    // The core pack's first try takes up the fetch its preload link began in the head.
    const response = await fetch(pack.url, pack.id === "core" ? { priority: "high" } : {});
    if (!response.ok) throw new Error("the server answered " + response.status);
    const chunks = [];
    let length = 0;
    if (response.body && response.body.getReader) {
      const reader = response.body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        length += value.length;
        pack.received = length;
        showProgress(pack);
      }
    } else {
      const whole = new Uint8Array(await response.arrayBuffer());
      chunks.push(whole);
      length = whole.length;
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) { bytes.set(c, at); at += c.length; }
    if (length !== pack.size)
      throw new Error("it arrived with " + length + " of its " + pack.size + " bytes");
    if ((await sha256(bytes)) !== pack.sha256) throw new Error("it arrived altered (its digest differs)");
    return bytes;
  }

  // The files of a checked pack, each a view into it: [[name, bytes], ...].
  function files(pack, bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const magic = String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]);
    if (magic !== "FLPK") throw new Error(pack.url + " is not a pack");
    const count = view.getUint32(4, true);
    let at = 8;
    const entries = [];
    const decoder = new TextDecoder();
    for (let i = 0; i < count; ++i) {
      const n = view.getUint16(at, true);
      const name = decoder.decode(bytes.subarray(at + 2, at + 2 + n));
      const size = view.getUint32(at + 2 + n, true);
      entries.push([name, size]);
      at += 6 + n;
    }
    return entries.map(([name, size]) => { const f = [name, bytes.subarray(at, at + size)]; at += size; return f; });
  }

  // A WebP picture (the site ships the scenes' JPEGs so) is decoded by the browser as its
  // pack is unpacked, and the game gets its pixels under the picture's own name, as the
  // engine's decoded-pixels file: "FLPX", width and height (u32 LE), then the RGBA rows from
  // the top. One the browser cannot decode is written as it came, and the game names it so.
  const isWebp = (d) => d.length >= 12 && d[0] === 0x52 && d[1] === 0x49 && d[2] === 0x46 &&
    d[3] === 0x46 && d[8] === 0x57 && d[9] === 0x45 && d[10] === 0x42 && d[11] === 0x50;
  async function decodedPixels(data) {
    const bitmap = await createImageBitmap(new Blob([data], { type: "image/webp" }),
                                           { premultiplyAlpha: "none", colorSpaceConversion: "none" });
    try {
      const { width, height } = bitmap;
      const canvas = typeof OffscreenCanvas === "function" ? new OffscreenCanvas(width, height)
        : Object.assign(document.createElement("canvas"), { width, height });
      const context = canvas.getContext("2d", { willReadFrequently: true, alpha: true });
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, width, height).data;
      const out = new Uint8Array(12 + pixels.length);
      const head = new DataView(out.buffer);
      out.set([0x46, 0x4c, 0x50, 0x58]);  // "FLPX"
      head.setUint32(4, width, true);
      head.setUint32(8, height, true);
      out.set(pixels, 12);
      return out;
    } finally {
      bitmap.close();
    }
  }

  function write(pack, entries) {
    const FS = Module.FS;
    for (const [name, data] of entries) {
      const slash = name.lastIndexOf("/");
      if (slash > 0) FS.mkdirTree(ROOT + name.slice(0, slash));
      // Decoded pixels are the file's own (no copy); a view into the pack is copied out.
      FS.writeFile(ROOT + name, data, { canOwn: data.byteLength === data.buffer.byteLength });
    }
    pack.state = "ready";
    record.push(["ready", pack.id, performance.now() - startedAt]);
    if (pack.pastWorker && options.fetchedPastWorker) options.fetchedPastWorker(pack.url);
    showProgress(pack);
  }

  // Decoded pixels are large (a scene picture's 17 MB against its WebP's 0.4): only the packs
  // of the KEEP_DECODED scenes the game asked for last keep theirs in the file system. An
  // older one's decoded pictures are removed and its checked bytes kept ("kept"): asked for
  // again, it is decoded afresh, with no network.
  const KEEP_DECODED = 2;
  const decodedPacks = [];
  function dropOldDecoded() {
    while (decodedPacks.length > KEEP_DECODED) {
      decodedPacks.sort((a, b) => a.askedAt - b.askedAt);
      const pack = decodedPacks.shift();
      for (const name of pack.decodedNames) {
        try {
          Module.FS.unlink(ROOT + name);
        } catch (e) {
          // already gone
        }
      }
      pack.state = "kept";
      record.push(["dropped", pack.id, performance.now() - startedAt]);
    }
  }

  // Writes a checked pack's files into the game's file system; a pack with WebP pictures
  // is written once the browser has decoded them (a promise; the pack is "loading" till then).
  function unpack(pack, bytes) {
    const entries = files(pack, bytes);
    if (!entries.some(([, data]) => isWebp(data))) return write(pack, entries);
    pack.kept = bytes;
    pack.decodedNames = entries.filter(([, data]) => isWebp(data)).map(([name]) => name);
    const decodeStart = performance.now();
    return Promise.all(entries.map(async ([name, data]) => {
      if (!isWebp(data)) return [name, data];
      try {
        return [name, await decodedPixels(data)];
      } catch (e) {
        const why = (e && e.message) || String(e);
        record.push(["undecoded", name, why]);
        console.warn("frostlark: the browser could not decode the picture " + name + ": " + why);
        return [name, data];
      }
    })).then((decoded) => {
      record.push(["decoded", pack.id, performance.now() - decodeStart]);
      write(pack, decoded);
      // Only scenes' (the core's, the play screen's and a promotion picture's are always at hand).
      if (/^scene-/.test(pack.id) && !decodedPacks.includes(pack)) decodedPacks.push(pack);
      dropOldDecoded();
    });
  }

  async function load(pack) {
    pack.state = "loading";
    for (;;) {
      pack.tries += 1;
      pack.received = 0;
      record.push(["fetch", pack.id, pack.tries]);
      try {
        const bytes = await download(pack);
        if (fsReady) await unpack(pack, bytes);
        else pack.data = bytes;
        return;
      } catch (e) {
        pack.error = (e && e.message) || String(e);
        record.push(["error", pack.id, pack.error]);
        console.warn("frostlark: pack " + pack.url + " failed (try " + pack.tries + "): " + pack.error);
        if (pack.tries >= TRIES) {
          pack.state = "failed";
          pack.failedAt = performance.now();
          showProgress(pack);
          return;
        }
        await new Promise((r) => setTimeout(r, RETRY_MS[Math.min(pack.tries - 1, RETRY_MS.length - 1)]));
      }
    }
  }

  function retry(pack) {
    if (pack.state !== "failed") return;
    pack.tries = 0;
    pack.error = "";
    pack.done = load(pack).then(pumpQuiet);
    showProgress(pack);
  }

  // Quiet packs go one at a time, after the first frame, behind anything a player waits for.
  const someoneWaits = () => Object.values(packs).some((p) => p.state === "loading" && !p.quiet);
  let quietBusy = false;
  function pumpQuiet() {
    if (quietBusy || !firstFrame || someoneWaits()) return;
    const next = quietQueue.shift();
    if (!next) return;
    if (next.state !== "idle") return pumpQuiet();
    quietBusy = true;
    next.done = load(next).then(() => { quietBusy = false; pumpQuiet(); });
  }

  function start(pack, waiting) {
    if (pack.state === "kept") {
      // Its pictures decoded again from the bytes kept.
      pack.state = "loading";
      if (waiting) pack.quiet = false;
      record.push(["decodeAgain", pack.id, performance.now() - startedAt]);
      pack.done = unpack(pack, pack.kept).then(pumpQuiet);
      showProgress(pack);
      return;
    }
    if (waiting) {
      pack.quiet = false;
      if (pack.state !== "ready") pauseFill();
      if (pack.state === "idle") pack.done = load(pack).then(pumpQuiet);
      showProgress(pack);
      return;
    }
    // A quiet pack that failed (the music on a bad line) is tried again after a while.
    if (pack.state === "failed" && pack.quiet && performance.now() - pack.failedAt > quietRetry.ms) {
      pack.tries = 0;
      pack.state = "idle";
    }
    if (pack.state === "idle" && !quietQueue.includes(pack)) {
      quietQueue.push(pack);
      pumpQuiet();
    }
  }

  // The packs that hold the named files, with the packs they need.
  function packsOf(names) {
    const ids = new Set();
    for (const name of names) {
      const id = packOfFile[name];
      if (!id) continue;  // not in any pack: the game reports it missing as anywhere
      ids.add(id);
      for (const need of packs[id].needs) ids.add(need);  // a scene needs the play screen's
    }
    return [...ids].map((id) => packs[id]);
  }

  /** True when every named file is unpacked; otherwise their packs are asked for. */
  function request(names, waiting) {
    let ready = true;
    for (const pack of packsOf(names)) {
      pack.askedAt = performance.now();
      if (waiting) pack.abandoned = false;  // asked for again: the player waits afresh
      if (pack.state === "ready") continue;
      ready = false;
      start(pack, waiting);
    }
    return ready;
  }

  /** True when every named file is unpacked; asks for nothing. */
  function onHand(names) {
    return packsOf(names).every((p) => p.state === "ready");
  }

  /** True when the player gave up waiting for one of the named files' packs. */
  function abandoned(names) {
    return packsOf(names).some((p) => p.abandoned);
  }

  // The player goes back from the note (its Back button, or the back gesture): the game stops
  // waiting and the screen behind takes input again. A failed pack is tried afresh when next
  // asked for; one still on its way goes on quietly. False when no note was up.
  function giveUp() {
    const pack = noteFor;
    if (!pack || pack.state === "ready") return false;
    for (const p of Object.values(packs)) if (!p.quiet && !["ready", "kept"].includes(p.state) && p.id !== "core") {
      p.abandoned = true;
      p.quiet = true;
      if (p.state === "failed") { p.state = "idle"; p.tries = 0; p.error = ""; }
    }
    record.push(["gaveUp", pack.id, performance.now() - startedAt]);
    noteFor = null;
    if (noteTimer) { clearTimeout(noteTimer); noteTimer = 0; }
    note.style.display = "none";
    pumpQuiet();
    return true;
  }

  // --- the note a waiting player sees --------------------------------------------------
  let noteFor = null;
  const noun = (pack) => (pack.id.startsWith("promo-") ? "picture" : "scene");
  let noteTimer = 0;
  function showProgress(pack) {
    if (pack.id === "core") {
      if (pack.state === "failed") {
        progress(0, "The game could not be loaded: " + pack.error + ".");
        coreRetry.hidden = false;
      } else if (pack.state === "loading") {
        coreRetry.hidden = true;
        progress(pack.received / pack.size,
                 "Loading " + megabytes(pack.received) + " of " + megabytes(pack.size));
      }
      return;
    }
    if (pack.quiet) return;
    if (pack.state === "ready") {
      if (noteFor === pack) { note.style.display = "none"; noteFor = null; }
      return;
    }
    noteFor = pack;
    noteFill.style.width = Math.round((100 * pack.received) / pack.size) + "%";
    noteBar.style.display = pack.state === "failed" ? "none" : "";
    if (pack.state === "failed") {
      noteText.textContent = "The " + noun(pack) + " could not be loaded: " + pack.error +
        ". Check the connection and try again.";
      noteRetry.hidden = false;
      noteBack.hidden = false;
      note.style.display = "flex";
      return;
    }
    noteRetry.hidden = true;
    noteBack.hidden = true;
    noteText.textContent = "Loading the " + noun(pack) + "…";
    if (note.style.display !== "flex" && !noteTimer) {
      noteTimer = setTimeout(() => {
        noteTimer = 0;
        if (noteFor && noteFor.state !== "ready") note.style.display = "flex";
      }, NOTE_AFTER_MS);
    }
  }
  noteRetry.addEventListener("click", () => noteFor && retry(noteFor));
  noteBack.addEventListener("click", giveUp);

  // --- filling the cache ---------------------------------------------------------------
  // Once the player has completed a level (this visit, or on an earlier one), the scenes of
  // the next few levels from the first one not completed go into the service worker's cache
  // in idle time (not into memory), one at a time; the rest as the player reaches them. None
  // when the browser asks to save data or the connection is metered (a phone's mobile data).
  // While the player waits for a pack the fill stands aside (its fetch is dropped and made
  // again afterwards).
  const FILL_AHEAD = 3;
  const sceneCount = Object.keys(packs).filter((id) => /^scene-\d+$/.test(id)).length;
  let nextLevel = 0;  // the first level not completed; 0 until one is
  let likelyLevel = 0;  // the first level not completed, as the game told it at the start
  let filling = false;
  let fillFetch = null;  // the AbortController of the fill's fetch under way
  const filled = new Set();  // scene packs the worker keeps
  const sceneOfLevel = (level) => packs["scene-" + (((level - 1) % sceneCount) + 1)];
  function fillTargets() {
    const out = [];
    for (let i = 0; i < FILL_AHEAD && nextLevel > 0; ++i) {
      const pack = sceneOfLevel(nextLevel + i);
      if (pack && !out.includes(pack)) out.push(pack);
    }
    return out;
  }
  function sparing() {
    const c = navigator.connection;
    return !!c && (c.saveData === true || c.metered === true || c.type === "cellular");
  }
  function maybeFill() {
    if (filling || nextLevel === 0 || !firstFrame) return;
    if (sparing()) {
      record.push(["fillSpared", "", performance.now() - startedAt]);
      return;
    }
    filling = true;
    fillCache().finally(() => { filling = false; });
  }
  function pauseFill() {
    if (fillFetch) fillFetch.abort();
  }
  function idle(fn) {
    // The game draws every frame, so a browser seldom finds idle time: it may wait 0.5 s.
    if (window.requestIdleCallback) requestIdleCallback(fn, { timeout: 500 });
    else setTimeout(fn, 200);
  }
  // Kept by the worker already (on an earlier visit): not read again.
  async function inCache(pack) {
    try {
      return !!(await caches.match(new URL(pack.url, location.href).href));
    } catch (e) {
      return false;
    }
  }
  async function fillCache() {
    const worker = navigator.serviceWorker && (await navigator.serviceWorker.ready.catch(() => null));
    if (!worker) return;
    record.push(["filling", "", performance.now() - startedAt]);
    for (;;) {
      // Asked again each time: the player may complete a level meanwhile.
      const pack = fillTargets().find((p) => p.state === "idle" && !filled.has(p.id));
      if (!pack) break;
      if (await inCache(pack)) {
        // An earlier visit's, or a fetch that stood aside for a waiting player and that the
        // worker finished keeping all the same.
        record.push(["inCache", pack.id, performance.now() - startedAt]);
        filled.add(pack.id);
        continue;
      }
      await new Promise(idle);
      if (someoneWaits()) {
        await new Promise((r) => setTimeout(r, 500));
        continue;
      }
      fillFetch = new AbortController();
      try {
        const r = await fetch(pack.url, { priority: "low", signal: fillFetch.signal });
        await r.arrayBuffer();
        record.push(["cached", pack.id, r.status]);
        filled.add(pack.id);
      } catch (e) {
        if (e && e.name === "AbortError") {
          record.push(["fillPaused", pack.id, performance.now() - startedAt]);
          continue;  // the same pack again once nobody waits
        }
        record.push(["cached", pack.id, String(e)]);
        return;  // offline: the rest another time
      } finally {
        fillFetch = null;
      }
    }
    record.push(["filled", "", performance.now() - startedAt]);
  }

  return {
    packs,
    record,
    quietRetry,
    request,
    abandoned,
    onHand,
    /** Closes the note of a pack the player waits for; false when none is up. */
    giveUp,
    /** Starts loading the core pack (the game waits for it), its progress on the cover. */
    loadCore() {
      const core = packs.core;
      if (!core) return;
      core.quiet = false;
      core.done = load(core);
      showProgress(core);
    },
    /** Tries a failed pack again. */
    retry(id) {
      if (packs[id]) retry(packs[id]);
    },
    /** The file system exists: packs unpack as they arrive. */
    fileSystemReady() {
      fsReady = true;
    },
    /** Unpacks the core's checked bytes held since before the file system existed; a
     * promise when its pictures are being decoded. */
    unpackHeldCore() {
      const core = packs.core;
      if (core && core.data) {
        const bytes = core.data;
        delete core.data;
        return unpack(core, bytes);
      }
      return undefined;
    },
    /** The first frame is on screen: the quiet packs may come, the play screen's first. */
    firstFrame() {
      firstFrame = true;
      record.push(["firstFrame", "", performance.now() - startedAt]);
      // While the player is on the menus: the play screen's own pictures, then the scene of
      // the likely level (a quick player's tap finds it on its way), then the rest (the
      // music, asked for at the start).
      const ahead = [packs.play, likelyLevel > 0 && sceneOfLevel(likelyLevel)].filter(
        (p) => p && p.state === "idle");
      for (const p of ahead) {
        const at = quietQueue.indexOf(p);
        if (at >= 0) quietQueue.splice(at, 1);
      }
      quietQueue.unshift(...ahead);
      pumpQuiet();
    },
    /** next: the first level not completed (at the start, and as the player completes
     * levels). Its scene is the likely one to be chosen; past level 1 the scenes of the next
     * few levels fill the cache. */
    progress(next) {
      likelyLevel = next;
      if (!(next > 1 && next > nextLevel)) return;
      nextLevel = next;
      record.push(["levelCompleted", "", performance.now() - startedAt, next]);
      maybeFill();
    },
    /** Called once the first frame is up and the worker registered: the fill may begin. */
    maybeFill,
  };
}
