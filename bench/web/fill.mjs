// fill.mjs: what one frame of the play screen costs the page on a DPR 3 phone shape with the
// CPU slowed (Chromium's CPU throttling), the drawing included: each of the game's animation
// frames is timed from its start to the end of a gl.finish() after it (the browser's GPU side
// has filled every pixel by then). Prints the canvas size and the frame's median and 90th
// percentile over FRAMES frames, and the median time from one animation frame to the next
// (everything the browser did for a frame, its composite included, when the machine has no
// time to spare, as when run pinned to one core: taskset -c N node bench/web/fill.mjs ...).
// Measured and printed only; nothing fails on a figure.
//
//   node bench/web/fill.mjs SITE_DIR [CPU_SLOWDOWN] [FRAMES] [CHROMIUM_SWITCH...]
//   (SITE_DIR: a tests' site; e.g. --in-process-gpu runs the GPU side, SwiftShader's fill,
//   in the page's browser process)
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const harness = await import(path.join(here, "../../tests/web/e2e/harness.mjs"));
const { serveSite, launchPhone, until, tree, find, centre, tap, frames } = harness;

const site = process.argv[2];
const slowdown = Number(process.argv[3] || 6);
const count = Number(process.argv[4] || 240);
const switches = process.argv.slice(5);
if (!site) {
  console.error("usage: node bench/web/fill.mjs SITE_DIR [CPU_SLOWDOWN] [FRAMES]");
  process.exit(2);
}

const served = await serveSite(site);
const phone = await launchPhone({ shape: { width: 844, height: 390, deviceScaleFactor: 3 }, args: switches });
const node = async (pred) => find(await tree(phone), pred);
const waitNode = (what, pred) => until(what, () => node(pred), 60000);
try {
  await phone.page.goto(`${served.url}?e2e`);
  await until("the game", () => phone.probe("window.frostlarkReady === true"), 60000);
  await tap(phone, centre(await waitNode("the play button", (n) => n.shown && n.picture === "MS_Play.png")));
  const tile = await waitNode("tile 1", (n) => n.shown && n.name === "tile" && n.tag === 1);
  await frames(phone, 40);
  await tap(phone, centre(tile));
  await waitNode("the play screen", (n) => n.shown && n.name === "item1" && n.tag > 0);
  await frames(phone, 60);
  await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  const result = await phone.probe(`new Promise((resolve) => {
    const canvas = document.getElementById("canvas");
    const gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
    const times = [];
    const gaps = [];  // from one animation frame to the next: all the frame's work, composite included
    let last = 0;
    const real = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => real((t) => {
      const start = performance.now();
      if (last) gaps.push(start - last);
      last = start;
      cb(t);
      gl.finish();
      if (times.length < ${count}) times.push(performance.now() - start);
      else if (!resolve.done) {
        resolve.done = true;
        window.requestAnimationFrame = real;
        times.sort((a, b) => a - b);
        gaps.sort((a, b) => a - b);
        resolve({ canvas: canvas.width + "x" + canvas.height, median: times[times.length >> 1],
                  p90: times[Math.floor(times.length * 0.9)], gap: gaps[gaps.length >> 1] });
      }
    });
  })`);
  console.log(`${path.basename(site)} ${switches.join(" ")} canvas ${result.canvas}, CPU ${slowdown}x slower: play-screen frame with its fill ` +
    `median ${result.median.toFixed(2)} ms, 90th percentile ${result.p90.toFixed(2)} ms; frame to frame median ` +
    `${result.gap.toFixed(2)} ms (${count} frames)`);
} finally {
  await phone.close();
  await served.close();
}
