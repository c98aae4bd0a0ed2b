// phone.test.mjs: the web version as a phone app, on both phone shapes: held upright it
// shows our "turn your phone sideways" cover with the game in the background (no frames, the
// audio context suspended) and turned back it goes on as it was; a hidden tab runs nothing
// and holds the audio, and neither takes the back key nor the back gesture; the phone's back
// gesture is the game's back key on each screen (on the main menu the reminder request and
// leaving, an installed app closing); a scene that
// cannot load keeps the level select behind the note, whose Back returns to it; the scene fill
// stays off when the browser asks to save data or the line is metered.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  serveSite,
  launchPhone,
  until,
  tree,
  find,
  centre,
  tap,
  frames,
  screenshot,
  closeAll,
  completeLevel,
  PHONES,
} from "./harness.mjs";

const shown = (pred) => (n) => n.shown && pred(n);
const byPicture = (picture) => shown((n) => n.picture === picture);
const byName = (name) => (n) => n.name === name;
const tile = (level) => shown((n) => n.name === "tile" && n.tag === level);
const mainMenu = byPicture("MS_Play.png");

async function waitForNode(phone, what, pred, timeoutMs = 30000) {
  return until(what, async () => find(await tree(phone), pred), timeoutMs);
}
async function tapNode(phone, what, pred) {
  const node = await waitForNode(phone, what, pred);
  await tap(phone, centre(node));
  return node;
}
const audioState = (phone) => phone.probe("window.frostlarkTest.audioState()");
const framesRun = (phone) => phone.probe("window.frostlarkTest.framesRun()");
const turnCover = (phone) => phone.probe(`getComputedStyle(document.getElementById("turn")).display`);

async function openToMenu(phone, url) {
  await phone.page.goto(url);
  await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
  await waitForNode(phone, "the main menu", mainMenu);
  await frames(phone, 30);
}

/** Frames run by the game over n of the page's animation frames. */
async function framesOver(phone, n) {
  const from = await framesRun(phone);
  await frames(phone, n);
  return (await framesRun(phone)) - from;
}

/** The phone's back gesture: the browser goes one history entry back. */
async function backGesture(phone) {
  await phone.probe("new Promise((r) => { addEventListener('popstate', () => setTimeout(r, 50), { once: true }); history.back(); })");
}

for (const shape of PHONES) {
  const name = `${shape.width}x${shape.height}`;
  describe(`the web game as a phone app on ${name} at DPR ${shape.deviceScaleFactor}`, () => {
    let site;
    let phone;
    before(async () => {
      site = await serveSite();
      phone = await launchPhone({ shape });
    });
    after(async () => {
      if (phone && process.exitCode) console.log(phone.logs.join("\n"));
      await closeAll(phone, site);
    });

    it("held upright shows the turn cover with the game stopped and silent; sideways again it goes on as it was", async () => {
      await openToMenu(phone, `${site.url}?e2e`);
      await tapNode(phone, "the play button", mainMenu); // the first touch: the sound starts
      await until("the audio to run", async () => (await audioState(phone)) === "running");
      await waitForNode(phone, "tile 1", tile(1));
      await frames(phone, 40);
      assert.equal(await turnCover(phone), "none");
      const before = await tree(phone);
      const design = (root) => find(root, tile(1)).box;

      await phone.page.setViewportSize({ width: shape.height, height: shape.width });
      await until("the turn cover", async () => (await turnCover(phone)) === "flex");
      await until("the audio to be suspended", async () => (await audioState(phone)) === "suspended");
      assert.equal(await framesOver(phone, 60), 0, "no game frame runs upright");
      // A touch on the cover does not start the sound again.
      await phone.page.touchscreen.tap(shape.height / 2, shape.width / 2);
      await frames(phone, 10);
      assert.equal(await audioState(phone), "suspended");
      await screenshot(phone, `phone-${name}-upright`);

      await phone.page.setViewportSize({ width: shape.width, height: shape.height });
      await until("the cover to go", async () => (await turnCover(phone)) === "none");
      await until("the audio to run again", async () => (await audioState(phone)) === "running");
      assert.ok((await framesOver(phone, 20)) > 0, "the frames run again");
      const after = await tree(phone);
      assert.deepEqual(design(after), design(before), "the level select as it was");
      await screenshot(phone, `phone-${name}-sideways-again`);
    });

    const setHidden = (hidden) =>
      phone.probe(`(() => {
        const h = ${hidden};
        Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
      })()`);

    it("a hidden tab runs no frame and suspends the audio context; shown again both come back", async () => {
      assert.equal(await audioState(phone), "running");
      await setHidden(true);
      await until("the audio to be suspended", async () => (await audioState(phone)) === "suspended");
      assert.equal(await framesOver(phone, 60), 0);
      await setHidden(false);
      await until("the audio to run again", async () => (await audioState(phone)) === "running");
      assert.ok((await framesOver(phone, 20)) > 0);
    });

    it("the back gesture is the game's back key on each screen; on the main menu the game leaves and an installed app closes", async () => {
      // Stand-ins: the page runs as an installed app; its closing is recorded.
      await phone.probe(`(() => {
        window.testClosed = 0;
        window.close = () => { window.testClosed += 1; };
        const real = window.matchMedia.bind(window);
        window.matchMedia = (q) => (/display-mode: standalone/.test(q) ? { matches: true } : real(q));
      })()`);
      assert.equal(await phone.probe("window.frostlarkTest.backEntry()"), true, "armed at the first touch");
      const screens = [
        ["the level select", tile(1)],
        ["the play screen", shown(byName("item1"))],
      ];
      for (const [what, pred] of screens) {
        if (what === "the play screen") {
          await tapNode(phone, "tile 1", tile(1));
          await waitForNode(phone, "the play screen", pred);
          await frames(phone, 40);
        }
        await backGesture(phone);
        await frames(phone, 20);
        assert.ok(find(await tree(phone), pred), `${what} stays: its back key does nothing`);
        assert.equal(await phone.probe("window.frostlarkEnded === true"), false, what);
        assert.equal(await phone.probe("window.frostlarkTest.backEntry()"), true, `${what}: the entry is back`);
        assert.equal(await phone.probe("window.testClosed"), 0, what);
      }
      // To the main menu through the game's own buttons, then the gesture leaves.
      await phone.page.reload();
      await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
      await waitForNode(phone, "the main menu", mainMenu);
      await phone.probe(`(() => {
        window.testClosed = 0;
        window.close = () => { window.testClosed += 1; };
        const real = window.matchMedia.bind(window);
        window.matchMedia = (q) => (/display-mode: standalone/.test(q) ? { matches: true } : real(q));
      })()`);
      assert.equal(await phone.probe("window.frostlarkTest.backEntry()"), false, "no entry before a touch");
      await frames(phone, 30);
      await phone.page.touchscreen.tap(10, shape.height / 2); // a touch on no button
      assert.equal(await phone.probe("window.frostlarkTest.backEntry()"), true);
      const reminders = () => phone.probe(`JSON.parse(localStorage.getItem("frostlark.reminders") || "[]").length`);
      const before = await reminders();
      // In the background the main menu's back key leaves nothing: neither Escape nor the
      // gesture held upright, nor Escape in a hidden tab; the installed app stays open.
      await phone.page.setViewportSize({ width: shape.height, height: shape.width });
      await until("the turn cover", async () => (await turnCover(phone)) === "flex");
      await phone.page.keyboard.press("Escape");
      await backGesture(phone);
      await frames(phone, 10);
      assert.equal(await phone.probe("window.frostlarkEnded === true"), false, "the game goes on upright");
      assert.equal(await phone.probe("window.testClosed"), 0, "the app stays open");
      assert.equal(await phone.probe("window.frostlarkTest.backEntry()"), true, "the entry is back");
      await phone.page.setViewportSize({ width: shape.width, height: shape.height });
      await until("the cover to go", async () => (await turnCover(phone)) === "none");
      await frames(phone, 20);
      assert.equal(await phone.probe("window.frostlarkEnded === true"), false, "sideways again, the game goes on");
      await setHidden(true);
      await until("the audio to be suspended", async () => (await audioState(phone)) === "suspended");
      await phone.page.keyboard.press("Escape");
      await frames(phone, 10);
      await setHidden(false);
      await frames(phone, 20);
      assert.equal(await phone.probe("window.frostlarkEnded === true"), false, "the game goes on after the hidden tab");
      assert.ok(find(await tree(phone), mainMenu), "the main menu as it was");
      assert.equal(await reminders(), before, "no reminder request made in the background");
      await backGesture(phone);
      await until("the game to end", () => phone.probe("window.frostlarkEnded === true"));
      assert.equal(await reminders(), before + 1, "the reminder request made on leaving");
      assert.equal(await phone.probe("window.testClosed"), 1, "the installed app closes");
      await screenshot(phone, `phone-${name}-left-by-back`);
    });

    it("a scene that cannot load keeps the level select behind the note; its Back returns there and nothing is lost", async () => {
      const s = await serveSite();
      const p = await launchPhone({ shape, route: false });
      try {
        await openToMenu(p, `${s.url}?e2e`);
        const stored = await p.probe("localStorage.length");
        await tapNode(p, "the play button", mainMenu);
        await waitForNode(p, "tile 2", tile(2));
        await frames(p, 40);
        // The line is down: every answer for scene 2 fails.
        s.fault(/^\/packs\/scene-2\./, { drop: true }, -1);
        await tapNode(p, "tile 2", tile(2));
        await until("the message", () => p.probe(`packNote.style.display === "flex" && !packBack.hidden && !packRetry.hidden`), 30000);
        const root = await tree(p);
        assert.ok(find(root, tile(2)), "the level select is behind the note");
        assert.ok(find(root, byName("waitingForFiles")));
        await screenshot(p, `phone-${name}-scene-failed`);

        await p.page.click("#packBack");
        await until("the note to go", () => p.probe(`packNote.style.display === "none"`));
        await until("the waiting to end", async () => !find(await tree(p), byName("waitingForFiles")));
        await frames(p, 30);
        assert.equal(await p.probe("localStorage.length"), stored, "nothing stored is lost");
        // The level select takes taps again: with the line back, tile 2 opens its level.
        s.clearFaults();
        await tapNode(p, "tile 2", tile(2));
        const picture = await waitForNode(p, "the scene picture", byName("scenePicture"));
        assert.equal(picture.picture, "PA_LvlBG_2.jpg");
      } finally {
        await closeAll(p, s);
      }
    });
  });
}

describe("the scene fill on a line the player pays for", () => {
  // The browser's Network Information, as a phone reports it (headless Chromium has no
  // Save-Data switch of its own): the page reads navigator.connection.
  const cases = [
    ["Save-Data on", { saveData: true, type: "wifi" }],
    ["mobile data (metered)", { saveData: false, type: "cellular" }],
  ];
  for (const [what, connection] of cases) {
    it(`${what}: no scene fill after a completed level`, async () => {
      const site = await serveSite();
      const phone = await launchPhone({ route: false });
      try {
        await phone.context.addInitScript((c) => {
          Object.defineProperty(Navigator.prototype, "connection", { configurable: true, get: () => ({ ...c, addEventListener() {} }) });
        }, connection);
        await openToMenu(phone, `${site.url}?e2e`);
        await tapNode(phone, "the play button", mainMenu);
        await waitForNode(phone, "tile 1", tile(1));
        await frames(phone, 40);
        await tapNode(phone, "tile 1", tile(1));
        await waitForNode(phone, "the play screen", shown(byName("item1")));
        await completeLevel(phone);
        const record = () => phone.probe("Module.frostlarkPacks.record");
        await until("the fill to stand down", async () => (await record()).some(([e]) => e === "fillSpared"));
        await new Promise((r) => setTimeout(r, 2000)); // past the idle wait a fill would take
        const fill = (await record()).filter(([e]) => ["filling", "cached", "inCache", "filled"].includes(e));
        assert.deepEqual(fill, [], what);
        const fetched = (await record()).filter(([e]) => e === "fetch").map(([, id]) => id);
        assert.deepEqual(fetched, ["core", "play", "scene-1", "music", "scene-2"], "only what the player needs");
      } finally {
        await closeAll(phone, site);
      }
    });
  }
});

describe("the promotion popup's picture", () => {
  it("is in no pack of the first download and comes in the phone's size when the popup opens, behind the note", async () => {
    const site = await serveSite();
    const phone = await launchPhone({ route: false });
    try {
      await openToMenu(phone, `${site.url}?e2e`);
      const packs = await phone.probe("Object.fromEntries(Object.entries(Module.frostlarkPacks.packs).map(([id, p]) => [id, p.files]))");
      assert.deepEqual(packs.core.filter((f) => /^P\d+_Size\d+\.png$/.test(f)), [], "no promotion picture in the core");
      const promoPacks = Object.keys(packs).filter((id) => id.startsWith("promo-")).sort();
      assert.deepEqual(promoPacks, ["promo-1-1", "promo-1-2", "promo-2-1", "promo-2-2", "promo-3-1", "promo-3-2", "promo-4-1", "promo-4-2"]);
      const title = (await phone.probe("window.frostlarkTest.globals()")).PROMOVAL;
      const fetchedPromos = async () =>
        (await phone.probe("Module.frostlarkPacks.record")).filter(([e, id]) => e === "fetch" && id.startsWith("promo-")).map(([, id]) => id);
      await frames(phone, 60);
      assert.deepEqual(await fetchedPromos(), [], "nothing fetched before the popup opens");

      // The first try meets a line that fails: the note says so, its Back unlocks the menu.
      site.fault(/^\/packs\/promo-/, { drop: true }, -1);
      const button = byPicture(`P${title}_Btn.png`);
      await tapNode(phone, "the promotion button", button);
      await until("the picture's message", () => phone.probe(`packNote.style.display === "flex" && !packBack.hidden`), 30000);
      assert.match(await phone.probe("packText.textContent"), /^The picture could not be loaded/);
      await phone.page.click("#packBack");
      await until("the note to go", () => phone.probe(`packNote.style.display === "none"`));
      await frames(phone, 40);
      // The menu takes taps again: the line is back, the button opens the popup.
      site.clearFaults();
      await tapNode(phone, "the promotion button", button);
      const picture = await waitForNode(phone, "the popup's picture", byPicture(`P${title}_Size1.png`));
      assert.ok(picture);
      assert.deepEqual(await fetchedPromos(), [`promo-${title}-1`, `promo-${title}-1`, `promo-${title}-1`, `promo-${title}-1`],
        "three failed tries and one that came, of the phone's size only");
      await frames(phone, 30);
      await screenshot(phone, "phone-promo-popup");
    } finally {
      await closeAll(phone, site);
    }
  });
});

describe("the page in a phone's browser tab", () => {
  // Records what the page asks of the browser (headless Chromium has no screen to lock).
  const standIns = (installedApp) => `(() => {
    window.testAsked = [];
    document.documentElement.requestFullscreen = (options) => {
      window.testAsked.push("fullscreen " + options.navigationUI);
      return Promise.resolve();
    };
    Object.defineProperty(document, "fullscreenEnabled", { configurable: true, get: () => true });
    screen.orientation.lock = (how) => { window.testAsked.push("lock " + how); return Promise.resolve(); };
    const real = window.matchMedia.bind(window);
    window.matchMedia = (q) => (/display-mode: standalone/.test(q) ? { matches: ${installedApp} } : real(q));
  })()`;
  const cases = [
    ["a tab", false, ["fullscreen hide", "lock landscape"]],
    ["an installed app", true, []],
  ];
  for (const [what, installedApp, asked] of cases) {
    it(`${what}: the first touch asks for ${asked.length ? "the whole screen and the landscape lock" : "nothing"}, later ones nothing more`, async () => {
      const site = await serveSite();
      const phone = await launchPhone();
      try {
        await openToMenu(phone, `${site.url}?e2e`);
        await phone.probe(standIns(installedApp));
        assert.deepEqual(await phone.probe("window.testAsked"), [], "nothing before a touch");
        await phone.page.touchscreen.tap(10, 200);
        await frames(phone, 5);
        await phone.page.touchscreen.tap(10, 220);
        await frames(phone, 5);
        assert.deepEqual(await phone.probe("window.testAsked"), asked);
      } finally {
        await closeAll(phone, site);
      }
    });
  }

  it("keeps the canvas, and so every button, inside the safe area of a notched phone", async () => {
    const site = await serveSite();
    const phone = await launchPhone();
    try {
      const insets = { top: 0, bottom: 21, left: 47, right: 47 };
      await phone.cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
      await openToMenu(phone, `${site.url}?e2e`);
      const box = await phone.probe(`(() => {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return { left: r.left, top: r.top, right: innerWidth - r.right, bottom: innerHeight - r.bottom };
      })()`);
      assert.deepEqual(box, insets);
      // The game fills the canvas exactly, its frame the canvas's pixels.
      const canvas = await phone.probe(`({ w: document.getElementById("canvas").width, h: document.getElementById("canvas").height })`);
      assert.deepEqual(canvas, { w: (844 - 94) * 2, h: (390 - 21) * 2 });
      // A tap through the inset canvas still lands on its button.
      const play = await waitForNode(phone, "the play button", mainMenu);
      const [x, y, w, h] = play.box;
      await phone.page.touchscreen.tap(insets.left + ((x + w / 2) / 1024) * (844 - 94), ((768 - (y + h / 2)) / 768) * (390 - 21));
      await waitForNode(phone, "the level select", tile(1));
      await screenshot(phone, "phone-safe-area");
    } finally {
      await closeAll(phone, site);
    }
  });
});
