// harness.mjs: what the end-to-end tests stand on: a static server for the built site on
// 127.0.0.1, Debian's Chromium driven through playwright-core (a fresh profile, a
// phone-shaped landscape viewport with touch), and helpers that read the game through the
// page's test hooks and touch it in design units (1024 x 768, origin bottom-left).
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { createSiteServer } from "../../../platforms/web/serve.mjs";

// The tests' build of the site (with the inspection hooks), the shipped one, and a copy of
// the tests' one under a new version (scripts/web-test makes it).
export const SITE = process.env.FROSTLARK_WEB_SITE;
export const SHIPPED_SITE = process.env.FROSTLARK_WEB_SHIPPED_SITE;
export const NEXT_SITE = process.env.FROSTLARK_WEB_NEXT_SITE;
export const SHOTS = process.env.FROSTLARK_WEB_SHOTS || path.join(tmpdir(), "frostlark-e2e");
const CHROMIUM = process.env.FROSTLARK_CHROMIUM || "/usr/bin/chromium";

// A phone held sideways: 844 x 390 CSS pixels at 3 device pixels each (2532 x 1170 frame).
export const PHONE = { width: 844, height: 390, deviceScaleFactor: 3 };
// The two phone shapes a phone player meets most: the one above, and a wider Android one.
export const PHONES = [PHONE, { width: 915, height: 412, deviceScaleFactor: 2.625 }];

/**
 * Serves a built site (SITE unless named) through our own server on an ephemeral port of
 * 127.0.0.1; resolves to { url, served (bytes and answers), faults, setRoot, close }.
 * faults: pathname pattern -> [what to do to the next answers, in turn] (see serve.mjs).
 */
export async function serveSite(root = SITE) {
  if (!root || !existsSync(path.join(root, "index.html")))
    throw new Error(`${root} holds no built site: run scripts/web --build-only --e2e`);
  const faults = [];
  const site = createSiteServer(root, {
    fault: (pathname) => {
      const f = faults.find((x) => x.pattern.test(pathname) && x.left !== 0);
      if (!f) return null;
      if (f.left > 0) f.left -= 1;
      return f.what;
    },
  });
  const { port } = await site.listen(0, "127.0.0.1");
  return {
    url: `http://127.0.0.1:${port}/`,
    served: site.stats,
    /** The next `times` answers for pathnames matching pattern get `what` (-1: all of them). */
    fault: (pattern, what, times = 1) => faults.push({ pattern, what, left: times }),
    clearFaults: () => faults.splice(0),
    setRoot: (dir) => site.setRoot(dir),
    close: () => site.close(),
  };
}

/**
 * Chromium with a fresh user-data dir and a phone context (args: more of Chromium's switches). The page is read through `probe`,
 * which evaluates without a user gesture (playwright's own evaluate counts as one, and the
 * game must be seen to wait for the player's first touch before it makes a sound).
 */
export async function launchPhone({ route = true, shape = PHONE, serviceWorkers = "allow", args = [] } = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), "frostlark-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-sandbox",
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      ...args,
    ],
    viewport: { width: shape.width, height: shape.height },
    deviceScaleFactor: shape.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    serviceWorkers,
  });
  // Nothing leaves this machine: the game's links (store pages) go nowhere. (Routing turns
  // the browser's HTTP cache off, so the tests of caching go without it.)
  if (route)
    await context.route("**/*", (r) =>
      new URL(r.request().url()).hostname === "127.0.0.1" ? r.continue() : r.abort(),
    );
  const page = context.pages()[0] || (await context.newPage());
  return {
    ...(await drivePage(context, page)),
    close: async () => {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

/** A second tab of phone's browser (the same profile, so the same localStorage and cache). */
export async function openTab(phone) {
  const page = await phone.context.newPage();
  return { ...(await drivePage(phone.context, page)), close: () => page.close() };
}

/** What a test drives one page through: its DevTools session, probe and console lines. */
async function drivePage(context, page) {
  // A navigation can move the page to another renderer, which ends a DevTools session: the
  // session is opened again then (and network conditions set through it are set again).
  let cdp = await context.newCDPSession(page);
  let conditions = null;
  const session = {
    async send(method, params) {
      if (method === "Network.emulateNetworkConditions") conditions = params;
      try {
        return await cdp.send(method, params);
      } catch (e) {
        if (!/has been closed|detached/i.test(e.message)) throw e;
        cdp = await context.newCDPSession(page);
        if (conditions) {
          await cdp.send("Network.enable");
          await cdp.send("Network.emulateNetworkConditions", conditions);
        }
        return cdp.send(method, params);
      }
    },
  };
  const logs = [];
  page.on("console", (m) => logs.push(`${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => logs.push(`pageerror: ${e.message}`));
  const probe = async (expression) => {
    const r = await session.send("Runtime.evaluate", {
      expression,
      returnByValue: true,
      awaitPromise: true,
      userGesture: false,
    });
    if (r.exceptionDetails)
      throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  };
  return { context, page, cdp: session, probe, logs };
}

/** A server for the tests' site and a phone for it, as a suite's before hook makes them. */
export async function servePhone(phoneOptions) {
  return { site: await serveSite(), phone: await launchPhone(phoneOptions) };
}

/** Closes what a suite opened, in the order given; those never opened are passed over. */
export async function closeAll(...held) {
  for (const thing of held) if (thing) await thing.close();
}

/** Polls fn (in Node) until it returns a truthy value; fails with `what` after timeoutMs. */
export async function until(what, fn, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await fn();
    if (last) return last;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export const tree = (phone) => phone.probe("window.frostlarkTest.tree()");
export const globals = (phone) => phone.probe("window.frostlarkTest.globals()");
export const store = (phone) => phone.probe("window.frostlarkTest.store()");

/** Every node of a dumped tree, depth first; `shown` when it and its parents are visible,
 * not transparent and not shrunk to nothing. */
export function nodes(root) {
  const out = [];
  const walk = (n, shown) => {
    if (!n) return;
    const visible = shown && n.visible && n.opacity > 0 && n.scale[0] !== 0 && n.scale[1] !== 0;
    out.push({ ...n, shown: visible });
    for (const c of n.children) walk(c, visible);
  };
  walk(root, true);
  return out;
}

export const find = (root, pred) => nodes(root).find(pred);
export const findAll = (root, pred) => nodes(root).filter(pred);

/** The centre of a node's world box, in design units. */
export function centre(node) {
  const [x, y, w, h] = node.box;
  return { x: x + w / 2, y: y + h / 2 };
}

/** Design units (origin bottom-left) to the page's CSS pixels (origin top-left). */
export async function designToCss(phone, { x, y }) {
  const size = await phone.probe("({ w: innerWidth, h: innerHeight })");
  return { x: (x / 1024) * size.w, y: (1 - y / 768) * size.h };
}

/** A one-finger tap at design point p, through the browser's real touch events. */
export async function tap(phone, p) {
  const at = await designToCss(phone, p);
  await phone.page.touchscreen.tap(at.x, at.y);
}

/** Waits for n animation frames of the page (the game's own frame loop). */
export function frames(phone, n) {
  return phone.probe(`new Promise((resolve) => {
    const step = (left) => (left <= 0 ? resolve(true) : requestAnimationFrame(() => step(left - 1)));
    step(${Number(n)});
  })`);
}

/** The centre of the part of box that is on screen above the bottom panel; null if none. */
function visiblePart([x, y, w, h], [, panelY, , panelH]) {
  const left = Math.max(x, 0);
  const right = Math.min(x + w, 1024);
  const bottom = Math.max(y, panelY + panelH);
  const top = Math.min(y + h, 768);
  if (right <= left || top <= bottom) return null;
  return { x: (left + right) / 2, y: (bottom + top) / 2 };
}

/**
 * Finds the level's ten listed objects by tapping them, as a player would, and waits for the
 * result popup to settle. afterFind(n) runs after the n-th find (1 to 10).
 */
export async function completeLevel(phone, afterFind = async () => {}) {
  const byName = (name) => (n) => n.name === name;
  // Object sprites keep their state in their opacity: 255 listed, 254 not listed, 253 found.
  const objectState = (root, tag) => find(root, byName(`object${tag}`))?.opacity;
  // A tap finds the lowest-numbered listed object under it, by its picture or its hit area:
  // a large object's picture may reach over a neighbour's tap area, so a tap aimed at one
  // listed object may find another. Count the finds, not the taps.
  const foundCount = (root) =>
    root ? Array.from({ length: 30 }, (_, i) => objectState(root, i + 1)).filter((o) => o === 253).length : 0;
  let found = 0;
  while (found < 10) {
    // A panel slot whose object is still to be found (a found one first shrinks away).
    let root;
    const listed = await until(`a listed object to find after ${found} finds`, async () => {
      root = await tree(phone);
      const isListed = (n) =>
        n.shown && /^item[1-5]$/.test(n.name) && n.tag > 0 && objectState(root, n.tag) === 255;
      return find(root, isListed);
    });
    const object = listed.tag;
    const hit = find(root, byName(`hitArea${object}`));
    if (!hit) throw new Error(`no hit area of object ${object}`);
    const target = visiblePart(hit.box, find(root, byName("bottomPanel")).box);
    if (!target) throw new Error(`object ${object} (hit area ${hit.box}) is not on screen`);
    // Right after a find the screen is busy for a moment and takes no taps: tap again
    // until something is found (a player would), a few times at most.
    const foundMore = async () => foundCount(await tree(phone)) > found;
    let taps = 0;
    for (; taps < 5 && !(await foundMore()); ++taps) {
      await tap(phone, target);
      await until(`a find after tapping object ${object}`, foundMore, 1500).catch(() => false);
    }
    if (!(await foundMore())) throw new Error(`object ${object} not found after ${taps} taps at ${JSON.stringify(target)}`);
    const now = foundCount(await tree(phone));
    while (found < now) await afterFind(++found);
  }
  await until("the result popup", async () => {
    // Grown in and settled (its final size depends on the screen's shape).
    const popup = find(await tree(phone), byName("resultPopup"));
    return popup && popup.shown && popup.actions === 0;
  });
}

export async function screenshot(phone, name) {
  await mkdir(SHOTS, { recursive: true });
  const file = path.join(SHOTS, `${name}.png`);
  await phone.page.screenshot({ path: file });
  return file;
}
