// load.mjs: the web version's load figures on the two phone shapes, each over several first
// visits (a fresh profile each, Chromium's network emulation): the first main-menu frame at
// 20 Mbit/s 40 ms and at 5 Mbit/s 100 ms, and at 5 Mbit/s 100 ms with the service worker
// blocked, the time from a tap on the first level's tile to its play screen playable (built,
// then its 0.25 s fade-in). Prints one line a figure: name min/median/max ms. Measured and
// printed only: the goals are read beside them, nothing here fails on a figure.
//
//   node bench/web/load.mjs SITE_DIR [RUNS]     (SITE_DIR: a tests' site, with the hooks)
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const harness = await import(path.join(here, "../../tests/web/e2e/harness.mjs"));
const { serveSite, launchPhone, until, tree, find, centre, tap, frames, PHONES } = harness;

const site = process.argv[2];
const runs = Number(process.argv[3] || 5);
if (!site) {
  console.error("usage: node bench/web/load.mjs SITE_DIR [RUNS]");
  process.exit(2);
}

async function throttle(phone, mbit, latency) {
  await phone.cdp.send("Network.enable");
  await phone.cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency,
    downloadThroughput: (mbit * 1e6) / 8,
    uploadThroughput: (mbit * 1e6) / 8,
  });
}
const node = async (phone, pred) => find(await tree(phone), pred);
const waitNode = (phone, what, pred) => until(what, () => node(phone, pred), 60000);

async function firstFrame(phone, url) {
  await phone.page.goto(url);
  await until("the first frame", () => phone.probe("window.frostlarkFirstFrameAt !== undefined"), 90000);
  return phone.probe("Math.round(window.frostlarkFirstFrameAt)");
}

async function tileToPlayable(phone, url) {
  await firstFrame(phone, url);
  const play = (n) => n.shown && n.picture === "MS_Play.png";
  await tap(phone, centre(await waitNode(phone, "the play button", play)));
  const tile = (n) => n.shown && n.name === "tile" && n.tag === 1;
  const t = await waitNode(phone, "tile 1", tile);
  await frames(phone, 40);
  const start = Date.now();
  await tap(phone, centre(t));
  for (;;) {
    if (await node(phone, (n) => n.name === "scenePicture")) break;
    if (Date.now() - start > 60000) throw new Error("no play screen");
    await new Promise((r) => setTimeout(r, 20));
  }
  return Date.now() - start + 250;
}

const cases = [
  ["first menu frame, 20 Mbit/s 40 ms", 20, 40, "allow", firstFrame],
  ["first menu frame, 5 Mbit/s 100 ms", 5, 100, "allow", firstFrame],
  ["tile to playable, 5 Mbit/s 100 ms, no service worker", 5, 100, "block", tileToPlayable],
];
const served = await serveSite(site);
try {
  for (const shape of PHONES) {
    for (const [name, mbit, latency, serviceWorkers, measure] of cases) {
      const figures = [];
      for (let i = 0; i < runs; ++i) {
        const phone = await launchPhone({ route: false, shape, serviceWorkers });
        try {
          await throttle(phone, mbit, latency);
          figures.push(await measure(phone, `${served.url}?e2e`));
        } finally {
          await phone.close();
        }
      }
      figures.sort((a, b) => a - b);
      const median = figures[Math.floor(figures.length / 2)];
      console.log(`${shape.width}x${shape.height}@${shape.deviceScaleFactor} ${name}: ` +
        `${figures[0]}/${median}/${figures[figures.length - 1]} ms (min/median/max of ${runs}: ${figures.join(" ")})`);
    }
  }
} finally {
  await served.close();
}
