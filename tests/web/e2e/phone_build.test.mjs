// phone_build.test.mjs: the play screen's build on the phone shape with the processor slowed
// four times (the DevTools protocol's CPU throttling), as a slower phone's browser runs it.
// Five runs, each on a freshly loaded page (nothing of the game decoded yet), level 1's tile
// tapped once its scene has arrived, so the network is not in the figure. Printed for each
// run and as min / median / max: the main thread's long tasks from the tap until the scene
// picture is seen (the tests look every 20 ms): the first of them, the frame that built the
// play screen (its scene picture decoded; where the page ran the screen's first draw in the
// same task, that too), and their sum, the build and the first draw with its pictures'
// decodes and uploads, which is what the player waits for behind the fade; and the time from
// the tap until the picture was seen. Printed, not asserted: a shared machine's timings vary.
// The checks are of what the runs stand on: level 1's scene shown and a long task seen in one
// run at least (a build under the 50 ms long-task floor leaves none; counted as 50).
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, launchPhone, until, tree, find, centre, tap, frames, closeAll } from "./harness.mjs";

const RUNS = 5;
const LONG_TASK_MS = 50;  // the browser reports tasks this long or longer
const SLOWDOWN = 4;

const shown = (pred) => (n) => n.shown && pred(n);
const tile = (level) => shown((n) => n.name === "tile" && n.tag === level);
const scenePicture = (n) => n.name === "scenePicture";

async function waitForNode(phone, what, pred, timeoutMs = 60000, everyMs = 100) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const node = find(await tree(phone), pred);
    if (node) return node;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, everyMs));
  }
}

const spread = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return `${v[Math.floor(v.length / 2)]} (min ${v[0]}, max ${v[v.length - 1]}) ms`;
};

describe(`the play screen's build on a phone slowed ${SLOWDOWN} times`, () => {
  let site;
  let phone;

  before(async () => {
    site = await serveSite();
    phone = await launchPhone();
  });
  after(() => closeAll(phone, site));

  it(`builds level 1's play screen ${RUNS} times, each on a fresh page`, async () => {
    const first = [];
    let longTaskRuns = 0;
    const sums = [];
    const seen = [];
    for (let run = 1; run <= RUNS; ++run) {
      await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
      await phone.page.goto(`${site.url}?e2e`);
      await until("the first main-menu frame", () => phone.probe("window.frostlarkFirstFrameAt !== undefined"), 60000);
      await tap(phone, centre(await waitForNode(phone, "the play button", shown((n) => n.picture === "MS_Play.png"))));
      const tile1 = await waitForNode(phone, "tile 1", tile(1));
      // Level 1's scene in memory before the tap, where the page fetches scenes in packs.
      const arrived = await phone.probe(`(() => {
        const packs = window.Module && Module.frostlarkPacks;
        if (!packs) return true;
        packs.request(["PA_LvlBG_1.jpg"], false);
        return false;
      })()`);
      if (!arrived)
        await until("scene 1's pack", () => phone.probe(`Module.frostlarkPacks.request(["PA_LvlBG_1.jpg"], false)`), 60000);
      await frames(phone, 30);

      await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
      await frames(phone, 10);
      await phone.probe(`(() => {
        window.frostlarkLongTasks = [];
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.frostlarkLongTasks.push([e.startTime, e.duration]);
        }).observe({ type: "longtask" });
        return true;
      })()`);
      const tapAt = await phone.probe("performance.now()");
      const start = Date.now();
      await tap(phone, centre(tile1));
      const picture = await waitForNode(phone, "the scene picture", scenePicture, 60000, 20);
      const tookMs = Date.now() - start;
      const seenAt = await phone.probe("performance.now()");
      await frames(phone, 2);  // the observer hands over the last tasks
      const tasks = (await phone.probe("window.frostlarkLongTasks")).filter(
        ([at, ms]) => at >= tapAt && at + ms <= seenAt,
      );
      assert.equal(picture.picture, "PA_LvlBG_1.jpg");
      // A build under the browser's long-task floor (50 ms) leaves no long task: counted as
      // the floor.
      longTaskRuns += tasks.length > 0 ? 1 : 0;
      const build = tasks.length > 0 ? Math.round(tasks[0][1]) : LONG_TASK_MS;
      const sum = Math.max(LONG_TASK_MS, Math.round(tasks.reduce((total, [, ms]) => total + ms, 0)));
      first.push(build);
      sums.push(sum);
      seen.push(tookMs);
      const all = tasks.length > 0 ? tasks.map(([, ms]) => Math.round(ms)).join(", ") + " ms" : `none (under ${LONG_TASK_MS} ms)`;
      console.log(`# run ${run}: long tasks ${all} (build ${build}, in all ${sum}); tap to the scene picture seen ${tookMs} ms`);
    }
    assert.ok(longTaskRuns > 0, "a long task between the tap and the scene picture in one run at least (the observer sees the build)");
    await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    console.log(`# phone shape, CPU slowed ${SLOWDOWN}x, ${RUNS} fresh pages: play screen build (first long task) ${spread(first)}; long tasks in all ${spread(sums)}; tap to the scene picture seen ${spread(seen)}`);
  });
});
