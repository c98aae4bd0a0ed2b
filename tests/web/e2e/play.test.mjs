// play.test.mjs: the web version played in Chromium on a phone-shaped landscape screen with
// real touch events: the menus, a level with a two-finger pinch, finding all ten objects,
// stars kept over a reload, the offline message, the page hidden and shown again,
// leaving with the back key, damaged settings items and saves the browser refuses. The steps run in order on one page, as a player would go; each
// leaves a screenshot in SHOTS.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import {
  serveSite,
  launchPhone,
  until,
  tree,
  globals,
  store,
  find,
  findAll,
  centre,
  designToCss,
  tap,
  frames,
  screenshot,
  completeLevel,
  openTab,
  servePhone,
  closeAll,
  PHONE,
  SHOTS,
} from "./harness.mjs";

const shown = (pred) => (n) => n.shown && pred(n);
const byPicture = (picture) => shown((n) => n.picture === picture);
const byName = (name) => (n) => n.name === name;
const labelText = (text) => shown((n) => n.text === text);

async function waitForNode(phone, what, pred, timeoutMs) {
  return until(what, async () => find(await tree(phone), pred), timeoutMs);
}

async function tapNode(phone, what, pred) {
  const node = await waitForNode(phone, what, pred);
  await tap(phone, centre(node));
  return node;
}

/** Shown stars (filled star sprites) on level tile `level` of the level select. */
function starsOnTile(root, level) {
  const tile = find(root, shown((n) => n.name === "tile" && n.tag === level));
  if (!tile) return -1;
  return findAll(tile, (n) => n.shown && n.picture === "LS_SStar1.png").length;
}

/** Two fingers through CDP: from a gap of `from` to `to` CSS pixels about the page centre. */
async function pinch(phone, from, to, steps = 12) {
  const { cdp } = phone;
  const size = await phone.probe("({ w: innerWidth, h: innerHeight })");
  const cx = size.w / 2;
  const cy = size.h / 2;
  const points = (gap) => [
    { x: cx - gap / 2, y: cy, id: 1 },
    { x: cx + gap / 2, y: cy, id: 2 },
  ];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(from) });
  for (let i = 1; i <= steps; ++i) {
    await cdp.send("Input.dispatchTouchEvent", {
      type: "touchMove",
      touchPoints: points(from + ((to - from) * i) / steps),
    });
    await frames(phone, 1);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const panZoomScale = async (phone) => find(await tree(phone), byName("panZoom")).scale[0];

describe("the web version on a phone", () => {
  // A step that fails leaves a screenshot and the scene's tree beside the others.
  const step = (name, fn) =>
    it(name, async () => {
      try {
        await fn();
      } catch (e) {
        const file = `failed-${name.replace(/[^a-z0-9]+/gi, "-").slice(0, 40)}`;
        await screenshot(phone, file).catch(() => {});
        const root = await tree(phone).catch(() => null);
        await writeFile(`${SHOTS}/${file}.json`, JSON.stringify(root, null, 1)).catch(() => {});
        throw e;
      }
    });

  let site;
  let phone;
  let page;
  let starsEarned = 0;

  before(async () => {
    ({ site, phone } = await servePhone());
    page = phone.page;
  });

  after(async () => {
    if (phone) {
      if (process.exitCode) console.log(phone.logs.join("\n"));
    }
    await closeAll(phone, site);
  });

  step("loads behind a progress bar and draws at the phone's pixel size, two a CSS pixel at most", async () => {
    // A slow line (3 MiB/s) makes the core pack's download take long enough to watch the bar
    // move.
    await phone.cdp.send("Network.enable");
    await phone.cdp.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: 0,
      downloadThroughput: 3 * 1048576,
      uploadThroughput: 3 * 1048576,
    });
    await page.goto(`${site.url}?e2e`);
    const seen = new Set();
    let midway = false;
    await until("the game to start", async () => {
      const now = await phone.probe(
        `({ value: document.getElementById("bar").getAttribute("aria-valuenow"), ready: window.frostlarkReady === true })`,
      );
      if (now.value !== null) seen.add(Number(now.value));
      if (!midway && now.value !== null && Number(now.value) > 10 && Number(now.value) < 90) {
        midway = true;
        await screenshot(phone, "0-loading");
      }
      return now.ready;
    }, 60000);
    await phone.cdp.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: 0,
      downloadThroughput: -1,
      uploadThroughput: -1,
    });
    const between = [...seen].filter((v) => v > 0 && v < 100);
    assert.ok(between.length >= 2, `the bar moved through the download (values seen: ${[...seen]})`);
    // The bar ran to the end and gave way to the game.
    const bar = await phone.probe(`({
      value: document.getElementById("bar").getAttribute("aria-valuenow"),
      hidden: getComputedStyle(document.getElementById("loading")).display === "none",
    })`);
    assert.deepEqual(bar, { value: "100", hidden: true });
    await waitForNode(phone, "the main menu's play button", byPicture("MS_Play.png"));
    // (The first visit's own figures are in delivery.test.mjs: here routing keeps the browser's
    // HTTP cache off, so the service worker's install fetches the core files a second time.)
    console.log(`# ${(site.served.bytes / 1048576).toFixed(1)} MiB served up to the main menu, service worker included`);

    const canvas = await phone.probe(
      `({ width: document.getElementById("canvas").width, height: document.getElementById("canvas").height })`,
    );
    // At most two device pixels a CSS pixel: 1688 x 780 on this DPR 3 phone.
    const ratio = Math.min(2, PHONE.deviceScaleFactor);
    assert.deepEqual(canvas, { width: PHONE.width * ratio, height: PHONE.height * ratio });
    // 844 x 390 is a long phone (2.16): the tall-phone layout class, not the medium one.
    const g = await globals(phone);
    assert.equal(g.IPhone10, true);
    assert.equal(g.IPhone5, false);
    await screenshot(phone, "1-main-menu");
  });

  step("starts its sound at the first touch and opens level 1 from the menus", async () => {
    // A phone's browser holds the page's audio until the first touch. Headless Chromium does
    // not, whatever its autoplay flag says, so the test holds it as a phone would.
    const audioState = () => phone.probe("window.frostlarkTest.audioState()");
    await phone.probe("window.Module.SDL2.audioContext.suspend()");
    assert.equal(await audioState(), "suspended");
    await tapNode(phone, "the play button", byPicture("MS_Play.png"));
    await until("the audio to run", async () => (await audioState()) === "running");
    await waitForNode(phone, "the level select", shown((n) => n.name === "tile" && n.tag === 1));
    await frames(phone, 40); // the page's entry animation settles
    await screenshot(phone, "2-level-select");

    await tapNode(phone, "tile 1", shown((n) => n.name === "tile" && n.tag === 1));
    const picture = await waitForNode(phone, "the scene picture", byName("scenePicture"));
    assert.equal(picture.picture, "PA_LvlBG_1.jpg");
    await waitForNode(phone, "the panel's first object", shown((n) => n.name === "item1" && n.tag > 0));
    await frames(phone, 40);
    await screenshot(phone, "3-level-1");
  });

  step("zooms the scene with a real two-finger pinch and back out", async () => {
    const before = await panZoomScale(phone);
    await pinch(phone, 80, 320);
    const zoomed = await until("the layer to zoom in", async () => {
      const s = await panZoomScale(phone);
      return s > before * 1.5 ? s : 0;
    });
    await frames(phone, 10);
    await screenshot(phone, "4-pinched");
    await pinch(phone, 320, 40);
    const back = await until("the layer to zoom out", async () => {
      const s = await panZoomScale(phone);
      return s < zoomed / 1.5 ? s : 0;
    });
    // Zooming out stops at the scale that shows the whole picture.
    assert.ok(Math.abs(back - before) < 0.01, `scale ${back} after zooming out, ${before} before`);
  });

  step("stops the clock while the page is hidden and goes on when it shows again", async () => {
    const clock = async () => find(await tree(phone), byName("clockLabel")).text;
    const setHidden = (hidden) =>
      phone.probe(`(() => {
        const h = ${hidden};
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", {
          configurable: true,
          get: () => (h ? "hidden" : "visible"),
        });
        document.dispatchEvent(new Event("visibilitychange"));
      })()`);

    await setHidden(true);
    const stopped = await clock();
    await frames(phone, 150); // well over a second of animation frames
    assert.equal(await clock(), stopped);
    await setHidden(false);
    await until("the clock to tick again", async () => (await clock()) !== stopped);
  });

  step("finds the ten listed objects by tapping them and completes the level", async () => {
    await completeLevel(phone, async (found) => {
      if (found === 5) await screenshot(phone, "5-half-found");
    });
    await frames(phone, 30);
    await screenshot(phone, "6-level-complete");

    const s = await store(phone);
    assert.ok(s.STARCOUNT1 >= 1 && s.STARCOUNT1 <= 3, `stars stored: ${s.STARCOUNT1}`);
    assert.ok(s.SCORECOUNT >= 60, `points stored: ${s.SCORECOUNT}`);
    starsEarned = s.STARCOUNT1;
  });

  step("keeps the stars over a reload of the page", async () => {
    const start = Date.now();
    await page.reload();
    await until("the game to start again", () => phone.probe("window.frostlarkReady === true"), 30000);
    await waitForNode(phone, "the main menu's play button", byPicture("MS_Play.png"));
    console.log(`# main menu up ${Date.now() - start} ms after the reload (localhost, no cache)`);
    assert.equal((await store(phone)).STARCOUNT1, starsEarned);
    await tapNode(phone, "the play button", byPicture("MS_Play.png"));
    const stars = await until("tile 1's stars", async () => {
      const n = starsOnTile(await tree(phone), 1);
      return n >= 1 ? n : 0;
    });
    assert.equal(stars, starsEarned);
    await frames(phone, 40);
    await screenshot(phone, "7-stars-after-reload");
  });

  step("a rewarded video from the main menu, watched to its end, grants two hints", async () => {
    await tapNode(phone, "the back button", shown(byName("backButton")));
    await waitForNode(phone, "the main menu", byPicture("MS_Play.png"));
    await until("a video to be ready", async () => (await globals(phone)).ISREWARDLOADED === true);
    const hints = (await store(phone)).HINTCOUNT;
    await tapNode(phone, "the free-hints button", byPicture("ShopPanBtn8.png"));
    // The host draws the video over the game; nothing of the game reacts meanwhile.
    await until("the video to show", async () =>
      (await phone.probe("window.frostlarkHost.calls")).includes("ADActivity.ShowRewardedVideoAd"),
    );
    await frames(phone, 30);
    await screenshot(phone, "8-video");
    await until("the reward", async () => (await store(phone)).HINTCOUNT === hints + 2, 20000);
  });

  step("shares through the Web Share API, else the clipboard, and rates on the store page", async () => {
    await phone.probe(`(() => {
      window.testShared = [];
      window.testOpened = [];
      navigator.share = (data) => { window.testShared.push(data); return Promise.resolve(); };
      window.open = (url, target) => { window.testOpened.push([url, target]); return null; };
    })()`);
    await tapNode(phone, "the share button", byPicture("MS_Share.png"));
    const shared = await until("the share sheet", () => phone.probe("window.testShared[0]"));
    assert.equal(shared.title, "Frostlark");
    assert.match(shared.url, /^https:\/\//);

    // A browser without the Web Share API: the store page goes to the clipboard.
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin: site.url });
    await phone.probe("delete navigator.share; navigator.share = undefined");
    await frames(phone, 30); // the share button's bounce ends
    await tapNode(phone, "the share button", byPicture("MS_Share.png"));
    await until("the clipboard", async () => (await page.evaluate(() => navigator.clipboard.readText())) === shared.url);
    await frames(phone, 10);
    await screenshot(phone, "8-shared-to-clipboard");

    await tapNode(phone, "the rate button", byPicture("MS_Rate.png"));
    const opened = await until("the store page to open", () => phone.probe("window.testOpened[0]"));
    assert.deepEqual(opened, [shared.url, "_blank"]);
  });

  step('offline, the play button says "NO NETWORK"', async () => {
    await waitForNode(phone, "the main menu", byPicture("MS_Play.png"));
    await frames(phone, 40);
    await page.context().setOffline(true);
    try {
      await until("the game to see the network gone", async () => (await globals(phone)).ISNETWORK === false);
      await tapNode(phone, "the play button", byPicture("MS_Play.png"));
      await waitForNode(phone, "the NO NETWORK message", labelText("NO NETWORK"));
      await frames(phone, 40);
      await screenshot(phone, "9-offline");
      // The menu stays: no level select opened behind the message.
      assert.equal(find(await tree(phone), (n) => n.name === "tile"), undefined);
    } finally {
      await page.context().setOffline(false);
    }
  });

  step("leaves with Escape on the main menu: a reminder notification, also recorded", async () => {
    // The player has allowed notifications; the stand-in records what would be shown.
    await phone.probe(`(() => {
      window.testNotified = [];
      window.Notification = class {
        constructor(title, options) { window.testNotified.push({ title, body: options.body }); }
        static get permission() { return "granted"; }
      };
    })()`);
    await page.keyboard.press("Escape");
    await until("the game to end", () => phone.probe("window.frostlarkEnded === true"));
    const { reminders, calls } = await phone.probe(`({
      reminders: JSON.parse(localStorage.getItem("frostlark.reminders") || "[]"),
      calls: window.frostlarkHost.calls,
    })`);
    assert.equal(reminders.length, 1);
    assert.deepEqual(
      { text: reminders[0].text, first: reminders[0].first, second: reminders[0].second },
      { text: "", first: 1, second: 1 },
    );
    assert.equal(calls.filter((c) => c === "NotifyManager.showLocalNotification").length, 1);
    const notified = await phone.probe("window.testNotified");
    assert.equal(notified.length, 1);
    assert.equal(notified[0].title, "Frostlark");
    await screenshot(phone, "10-ended");
  });

  step("found every file it asked for on the way (each in the pack it came in)", async () => {
    // The engine says so in one line per file it cannot use.
    const faults = phone.logs.filter((l) => /\b(picture|file|sound|particle file) \/assets\//.test(l));
    assert.deepEqual(faults, []);
  });
});

// The store's text format, written here as the game writes it (keys in byte order, FNV-1a 64
// of every byte before the checksum line), so a test can put a known previous generation down.
function storeText(values) {
  const keys = Object.keys(values).sort((x, y) => Buffer.compare(Buffer.from(x), Buffer.from(y)));
  let body = `frostlark-settings 1\ncount ${keys.length}\n`;
  for (const key of keys) {
    const v = values[key];
    const value = typeof v === "boolean" ? (v ? "1" : "0") : String(v);
    body += `${typeof v === "boolean" ? "b" : "i"} ${Buffer.byteLength(key)} ${key} ${value}\n`;
  }
  let h = 0xcbf29ce484222325n;
  for (const byte of Buffer.from(body)) {
    h ^= BigInt(byte);
    h = (h * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  return `${body}end ${h.toString(16).padStart(16, "0")}\n`;
}

describe("a damaged settings item in the browser", () => {
  let site;
  let phone;
  const item = "frostlark.settings";

  before(async () => ({ site, phone } = await servePhone()));
  after(() => closeAll(phone, site));

  const restart = async (what) => {
    phone.logs.length = 0;
    await phone.page.reload();
    await until(what, () => phone.probe("window.frostlarkReady === true"), 60000);
  };
  const items = () =>
    phone.probe(`(() => {
      const all = {};
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key.startsWith("${item}")) all[key] = localStorage.getItem(key);
      }
      return all;
    })()`);
  const damaged = (l) => l.includes(`${item} is damaged`);

  it("loads the previous generation, keeps the damaged text aside and writes the state back", async () => {
    const { page } = phone;
    await page.goto(`${site.url}?e2e`);
    await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
    // A previous generation with points of its own, and the present item cut short, as a
    // crash in the middle of a write by another program could leave them.
    const previous = storeText({ ...(await store(phone)), SCORECOUNT: 4321 });
    const cut = await phone.probe(`(() => {
      const text = localStorage.getItem("${item}");
      const cut = text.slice(0, Math.floor(text.length / 2));
      localStorage.setItem("${item}", cut);
      localStorage.setItem("${item}.prev", ${JSON.stringify(previous)});
      return cut;
    })()`);
    await restart("the game to start again");
    assert.equal((await store(phone)).SCORECOUNT, 4321, "the previous generation was not loaded");
    let kept = await items();
    assert.equal(kept[`${item}.bad-1`], cut);
    assert.ok(kept[item].includes("i 10 SCORECOUNT 4321\n"), "the recovered state was not written back");
    assert.equal(kept[`${item}.prev`], previous);
    assert.equal(phone.logs.filter(damaged).length, 1, phone.logs.join("\n"));
    assert.ok(phone.logs.some((l) => l.includes("loaded the previous generation")), phone.logs.join("\n"));

    // The next start is clean.
    await restart("the game to start a third time");
    assert.equal(phone.logs.filter((l) => l.includes("settings store")).length, 0, phone.logs.join("\n"));
    assert.equal((await store(phone)).SCORECOUNT, 4321);

    // Damaged copies are numbered and the oldest are dropped: with five kept already, a new
    // one is the sixth and the first goes. Both generations damaged: a start as on a first run.
    await phone.probe(`(() => {
      for (let n = 2; n <= 5; ++n) localStorage.setItem("${item}.bad-" + n, "old " + n);
      localStorage.setItem("${item}", "garbage");
      localStorage.setItem("${item}.prev", "more garbage");
    })()`);
    await restart("the game to start on two damaged items");
    kept = await items();
    const asideNames = Object.keys(kept).filter((k) => k.includes(".bad-")).sort();
    assert.deepEqual(asideNames, [3, 4, 5, 6, 7].map((n) => `${item}.bad-${n}`));
    assert.equal(kept[`${item}.bad-3`], "old 3");
    assert.deepEqual([kept[`${item}.bad-6`], kept[`${item}.bad-7`]], ["garbage", "more garbage"]);
    const s = await store(phone);
    assert.equal(s.FIRSTTIME, true);
    assert.equal(s.HINTCOUNT, 1);
    assert.equal(s.SCORECOUNT ?? 0, 0);
    assert.ok(phone.logs.some((l) => l.includes("starting empty")), phone.logs.join("\n"));
    await screenshot(phone, "11-store-recovered");
  });
});

describe("saves the browser's full storage refuses", () => {
  let site;
  let phone;
  const item = "frostlark.settings";
  before(async () => ({ site, phone } = await servePhone()));
  after(() => closeAll(phone, site));

  const items = () => phone.probe(`({ present: localStorage.getItem("${item}"), prev: localStorage.getItem("${item}.prev") })`);
  // The hints a stored text holds, or the text's start when it holds none.
  const hints = (text) => (/\ni 9 HINTCOUNT (\d+)\n/.exec(text || "") || [null, `no hints in ${String(text).slice(0, 40)}`])[1];
  const saveNote = () =>
    phone.probe(`(() => {
      const note = document.getElementById("saveFailed");
      return !note || getComputedStyle(note).display === "none" ? null : note.textContent;
    })()`);
  // Fills the origin's localStorage to the last character, as a site's other pages could.
  const fillStorage = () =>
    phone.probe(`(() => {
      let n = 0;
      for (let size = 1 << 22; size >= 1; ) {
        try {
          localStorage.setItem("test-filler-" + n, "x".repeat(size));
          ++n;
        } catch (e) {
          if (e.name !== "QuotaExceededError") throw e;
          size >>= 1;
        }
      }
      // A new item costs its name too: the last room goes to the first filler, a character at
      // a time.
      let value = localStorage.getItem("test-filler-0");
      for (let add = 64; add >= 1; ) {
        try {
          localStorage.setItem("test-filler-0", value + "x".repeat(add));
          value += "x".repeat(add);
        } catch (e) {
          if (e.name !== "QuotaExceededError") throw e;
          add >>= 1;
        }
      }
      return n;
    })()`);
  const emptyFiller = () =>
    phone.probe(`(() => {
      for (const key of Object.keys(localStorage)) if (key.startsWith("test-filler-")) localStorage.removeItem(key);
    })()`);
  const earnHints = async (from) => {
    await waitForNode(phone, "the main menu", byPicture("MS_Play.png"));
    await until("a video to be ready", async () => (await globals(phone)).ISREWARDLOADED === true);
    await tapNode(phone, "the free-hints button", byPicture("ShopPanBtn8.png"));
    await until("the reward", async () => (await store(phone)).HINTCOUNT === from + 2, 20000);
  };

  // Hints of 9 and 11 make texts one character apart: a write that grows the text by one
  // finds no room. Either item may be the one refused: the previous generation (it takes the
  // present text, longer than what it held) or the present one (its new text is longer).
  const cases = [
    { name: "the previous generation refused", prev: 9, present: 11, says: /cannot keep the previous generation in localStorage item frostlark\.settings\.prev \(.*full\), so frostlark\.settings is left as it was/ },
    { name: "the present item refused", prev: 9, present: 9, says: /cannot write localStorage item frostlark\.settings \(.*full\)/ },
  ];
  for (const c of cases) {
    it(`${c.name}: neither item changes, the page says so until a save goes through`, async () => {
      await phone.page.goto(`${site.url}?e2e`);
      await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
      await emptyFiller();
      const state = await store(phone);
      const prevText = storeText({ ...state, HINTCOUNT: c.prev });
      const presentText = storeText({ ...state, HINTCOUNT: c.present });
      await phone.probe(`(() => {
        localStorage.setItem("${item}.prev", ${JSON.stringify(prevText)});
        localStorage.setItem("${item}", ${JSON.stringify(presentText)});
      })()`);
      await phone.page.reload();
      await until("the game to start again", () => phone.probe("window.frostlarkReady === true"), 60000);
      assert.equal((await store(phone)).HINTCOUNT, c.present);
      assert.equal(await saveNote(), null);

      phone.logs.length = 0;
      assert.ok((await fillStorage()) > 0);
      await earnHints(c.present);
      // Nothing written: the previous generation is still the state one write back.
      const refused = await items();
      assert.deepEqual({ present: hints(refused.present), prev: hints(refused.prev) }, { present: `${c.present}`, prev: `${c.prev}` });
      assert.ok(refused.present === presentText && refused.prev === prevText, "the items changed");
      assert.equal(await saveNote(), "progress is not being saved: the browser's storage for this game is full");
      const lines = phone.logs.filter((l) => l.includes("progress is not being saved"));
      assert.equal(lines.length, 1, phone.logs.join("\n"));
      assert.match(lines[0], c.says);
      await screenshot(phone, `13-save-refused-${c.present}`);

      // Room again: the next save goes through whole, and the note goes.
      await emptyFiller();
      await earnHints(c.present + 2);
      const saved = await items();
      assert.deepEqual({ present: hints(saved.present), prev: hints(saved.prev) }, { present: `${c.present + 4}`, prev: `${c.present}` });
      assert.ok(saved.prev === presentText, "the previous generation is the text it replaced");
      assert.equal(await saveNote(), null);
      await phone.page.reload();
      await until("the game after the reload", () => phone.probe("window.frostlarkReady === true"), 60000);
      assert.equal((await store(phone)).HINTCOUNT, c.present + 4);
    });
  }
});

describe("the screen's shape", () => {
  let site;
  let phone;

  before(async () => ({ site, phone } = await servePhone()));
  after(() => closeAll(phone, site));

  // The frame is the canvas's pixel size (two device pixels a CSS pixel at most); the layout
  // classes follow its long/short ratio.
  const shapes = [
    { name: "a tall phone (2.16)", width: 844, height: 390, scale: 3, IPhone5: false, IPhone10: true },
    { name: "a 16:9 phone (1.78)", width: 667, height: 375, scale: 2, IPhone5: true, IPhone10: false },
    { name: "a 4:3 tablet (1.33)", width: 1024, height: 768, scale: 2, IPhone5: false, IPhone10: false },
    { name: "a phone held upright", width: 390, height: 844, scale: 3, IPhone5: false, IPhone10: true },
    { name: "a wide phone at DPR 2.625", width: 915, height: 412, scale: 2.625, IPhone5: false, IPhone10: true },
    { name: "a DPR 1.5 phone (under the cap)", width: 640, height: 360, scale: 1.5, IPhone5: true, IPhone10: false },
  ];
  for (const shape of shapes) {
    it(`${shape.name}: ${shape.width}x${shape.height} at ${shape.scale}x`, async () => {
      await phone.cdp.send("Emulation.setDeviceMetricsOverride", {
        width: shape.width,
        height: shape.height,
        deviceScaleFactor: shape.scale,
        mobile: true,
      });
      await phone.page.goto(`${site.url}?e2e`);
      await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
      const canvas = await phone.probe(
        `({ width: document.getElementById("canvas").width, height: document.getElementById("canvas").height })`,
      );
      const ratio = Math.min(2, shape.scale);
      assert.deepEqual(canvas, { width: Math.floor(shape.width * ratio), height: Math.floor(shape.height * ratio) });
      const g = await globals(phone);
      assert.deepEqual({ IPhone5: g.IPhone5, IPhone10: g.IPhone10 }, { IPhone5: shape.IPhone5, IPhone10: shape.IPhone10 });
    });
  }
});

describe("two tabs of the game", () => {
  let site;
  let phone;
  before(async () => ({ site, phone } = await servePhone()));
  after(() => closeAll(phone, site));

  it("the first owns the settings; one opened meanwhile loads them, saves nothing and says so", async () => {
    const item = "frostlark.settings";
    await phone.page.goto(`${site.url}?e2e`);
    await until("the first tab's game", () => phone.probe("window.frostlarkReady === true"), 60000);
    assert.equal(await phone.probe("Module.frostlarkStoreOwned"), true);
    const owners = await store(phone);
    const stored = async () => phone.probe(`localStorage.getItem("${item}")`);
    const before = await stored();

    const second = await openTab(phone);
    const { page, logs } = second;
    await page.goto(`${site.url}?e2e`);
    await until("the second tab's game", () => second.probe("window.frostlarkReady === true"), 60000);
    assert.equal(await second.probe("Module.frostlarkStoreOwned"), false);
    assert.deepEqual(await store(second), owners, "the second tab loaded the owner's settings");
    assert.match(await page.title(), /progress is not being saved/);
    assert.equal(await second.probe(`getComputedStyle(document.getElementById("notSaving")).display`), "block");
    assert.equal(logs.filter((l) => l.includes("belongs to another tab of the game")).length, 1, logs.join("\n"));
    await page.screenshot({ path: `${SHOTS}/12-second-tab.png` });

    // Two hints earned in the second tab stay in that tab: the owner's item is untouched.
    await waitForNode(second, "the second tab's main menu", byPicture("MS_Play.png"));
    await until("a video to be ready", async () => (await globals(second)).ISREWARDLOADED === true);
    await tapNode(second, "the free-hints button", byPicture("ShopPanBtn8.png"));
    await until("the reward", async () => (await store(second)).HINTCOUNT === owners.HINTCOUNT + 2, 20000);
    assert.equal(await stored(), before, "the second tab wrote the settings");

    // The owner still saves.
    await phone.page.bringToFront();
    await until("a video for the owner", async () => (await globals(phone)).ISREWARDLOADED === true);
    await tapNode(phone, "the free-hints button", byPicture("ShopPanBtn8.png"));
    await until("the owner's reward", async () => (await store(phone)).HINTCOUNT === owners.HINTCOUNT + 2, 20000);
    assert.notEqual(await stored(), before, "the owner's reward was not saved");
    await second.close();
  });
});
