// pictures.mjs: what the picture format costs a phone on the way to the screen: the
// 844 x 390 DPR 3 phone shape with the CPU slowed 4 times (the DevTools protocol's CPU
// throttling) and the service worker blocked, each run a fresh profile, at 5 Mbit/s 100 ms
// and 20 Mbit/s 40 ms. Two figures: a scene, from its pack's request (the tap on level 1's
// tile; the likely scene's early fetch is left out so the tap asks for it) to the scene's
// pack unpacked ("ready": downloaded, checked and its WebP pictures decoded by the browser)
// and to its play screen drawn (the scene picture decoded by the game, the fade and bounce
// included); and the first main-menu frame (the core's pictures). Run on sites made from
// the same game with make_site.py's --webp none / jpeg / jpeg,png to compare the formats:
// several sites are measured by turns (run 1 of each, then run 2, ...), so that a shared
// machine's load falls on all alike. Prints name min/median/max ms; measured and printed only.
//
//   node bench/web/pictures.mjs [--runs N] [--only scene|menu] SITE_DIR...   (tests' sites)
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const harness = await import(path.join(here, "../../tests/web/e2e/harness.mjs"));
const { serveSite, launchPhone, until, tree, find, centre, tap, frames, PHONE } = harness;

const args = process.argv.slice(2);
let runs = 5;
let which = "both";
const sites = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--runs") runs = Number(args[++i]);
  else if (args[i] === "--only") which = args[++i];
  else sites.push(args[i]);
}
if (sites.length === 0 || !(runs > 0) || !["both", "scene", "menu"].includes(which)) {
  console.error("usage: node bench/web/pictures.mjs [--runs N] [--only scene|menu] SITE_DIR...");
  process.exit(2);
}
const SLOWDOWN = 4;

async function throttle(phone, mbit, latency) {
  await phone.cdp.send("Network.enable");
  await phone.cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency, downloadThroughput: (mbit * 1e6) / 8, uploadThroughput: (mbit * 1e6) / 8,
  });
}
const node = async (phone, pred) => find(await tree(phone), pred);
const waitNode = (phone, what, pred) => until(what, () => node(phone, pred), 60000);
const readyOf = (phone, id) => phone.probe(
  `(Module.frostlarkPacks.record.find(([e, p]) => e === "ready" && p === ${JSON.stringify(id)}) || [])[2] || 0`);

// The game's first report of the likely level is kept from the loader: no early scene fetch.
function withoutLikelyScene() {
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (m) => {
      if (m && typeof m.onProgress === "function" && !m.frostlarkBenchWrapped) {
        const real = m.onProgress;
        let first = true;
        m.onProgress = (n) => { if (first) { first = false; return; } real(n); };
        m.frostlarkBenchWrapped = true;
      }
      module = m;
    },
  });
}

async function scene(phone, url, mbit, latency) {
  await phone.context.addInitScript(withoutLikelyScene);
  await phone.page.goto(url);
  await until("the first frame", () => phone.probe("window.frostlarkFirstFrameAt !== undefined"), 90000);
  await until("the play and music packs", async () => (await readyOf(phone, "play")) && (await readyOf(phone, "music")), 90000);
  await tap(phone, centre(await waitNode(phone, "the play button", (n) => n.shown && n.picture === "MS_Play.png")));
  const tile = await waitNode(phone, "tile 1", (n) => n.shown && n.name === "tile" && n.tag === 1);
  await frames(phone, 40);
  if (await readyOf(phone, "scene-1")) throw new Error("scene 1 arrived before the tap");
  await throttle(phone, mbit, latency);
  await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
  // A tap the level select was not ready for (it may be, with the CPU slowed) is made again.
  const asked = () => phone.probe(`Module.frostlarkPacks.record.some(([e, p]) => e === "fetch" && p === "scene-1")`);
  for (let taps = 0; !(await asked()); ++taps) {
    if (taps === 3) throw new Error(`${url}: three taps on tile 1 and no scene asked for`);
    await tap(phone, centre(tile));
    await until("scene 1 asked for", asked, 5000).catch(() => false);
  }
  let drawnAt = 0;
  for (const start = Date.now(); !drawnAt; await new Promise((r) => setTimeout(r, 20))) {
    drawnAt = await phone.probe(`Module.UTF8ToString(Module._frostlark_dump_tree()).includes('"scenePicture"') ? performance.now() : 0`);
    if (Date.now() - start > 90000) throw new Error(`${url}: no play screen`);
  }
  const request = await phone.probe(`(performance.getEntriesByType("resource").find((e) => /\\/packs\\/scene-1\\./.test(e.name)) || {}).startTime || 0`);
  const ready = await readyOf(phone, "scene-1");  // since the page began, as request
  await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  return { ready: Math.round(ready - request), drawn: Math.round(drawnAt - request) };
}

async function menu(phone, url, mbit, latency) {
  await throttle(phone, mbit, latency);
  await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
  await phone.page.goto(url);
  await until("the first frame", () => phone.probe("window.frostlarkFirstFrameAt !== undefined"), 120000);
  return { firstFrame: Math.round(await phone.probe("window.frostlarkFirstFrameAt")) };
}

const spread = (v) => {
  v.sort((a, b) => a - b);
  return `${v[0]}/${v[Math.floor(v.length / 2)]}/${v[v.length - 1]} ms (min/median/max of ${v.length}: ${v.join(" ")})`;
};
const served = [];
for (const site of sites) served.push(await serveSite(site));
try {
  for (const [mbit, latency] of [[5, 100], [20, 40]]) {
    for (const [kind, measure] of [["scene", scene], ["menu", menu]]) {
      if (which !== "both" && which !== kind) continue;
      const figures = sites.map(() => ({}));
      for (let i = 0; i < runs; ++i) {
        for (let k = 0; k < sites.length; ++k) {
          const phone = await launchPhone({ route: false, shape: PHONE, serviceWorkers: "block" });
          try {
            const got = await measure(phone, `${served[k].url}?e2e`, mbit, latency);
            for (const [name, v] of Object.entries(got)) (figures[k][name] ||= []).push(v);
          } finally {
            await phone.close();
          }
        }
      }
      for (let k = 0; k < sites.length; ++k) {
        for (const [name, v] of Object.entries(figures[k])) {
          const label = { ready: "scene request to its pack unpacked", drawn: "scene request to the scene drawn",
                          firstFrame: "first menu frame" }[name];
          console.log(`${path.basename(sites[k])} ${mbit} Mbit/s ${latency} ms, CPU ${SLOWDOWN}x: ${label}: ${spread(v)}`);
        }
      }
    }
  }
} finally {
  for (const s of served) await s.close();
}
