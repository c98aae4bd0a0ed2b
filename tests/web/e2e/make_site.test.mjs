// make_site.test.mjs: make_site.py on a small asset tree of its own (a scene's JPEG, a few
// PNGs and what the icons are drawn from): the scene's JPEG shipped as WebP and a PNG
// recompressed, each kept in the picture cache and reused by the next build; the entries a
// build no longer uses pruned, with what is not the cache's own left alone; a JPEG cut
// short packed as it is (the game then names it, as it always has); a bad --webp refused.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFile, mkdir, mkdtemp, readFile, readdir, rm, stat, utimes, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const WEB = path.join(here, "../../../platforms/web");
const ASSETS = process.env.FROSTLARK_WEB_ASSETS;

/** The files of a pack: { name: bytes } (the format of make_site.py). */
function unpack(bytes) {
  const count = bytes.readUInt32LE(4);
  let at = 8;
  const heads = [];
  for (let i = 0; i < count; ++i) {
    const n = bytes.readUInt16LE(at);
    heads.push([bytes.subarray(at + 2, at + 2 + n).toString(), bytes.readUInt32LE(at + 2 + n)]);
    at += 6 + n;
  }
  const out = {};
  for (const [name, size] of heads) {
    out[name] = bytes.subarray(at, at + size);
    at += size;
  }
  return out;
}

describe("make_site.py's pictures and their cache", () => {
  let dir;
  let assets;
  let site;
  let cache;
  const run = (...extra) =>
    spawnSync("python3", [path.join(WEB, "make_site.py"), "--assets", assets, "--site", site,
      "--shell", path.join(WEB, "shell.html"), "--worker", path.join(WEB, "sw.js"),
      "--picture-cache", cache, ...extra], { encoding: "utf8" });
  const entries = async () => (await readdir(cache)).sort();
  const packOf = async (id) => {
    const file = (await readdir(path.join(site, "packs"))).find((f) => f.startsWith(`${id}.`) && f.endsWith(".pack"));
    return unpack(await readFile(path.join(site, "packs", file)));
  };

  before(async () => {
    assert.ok(ASSETS, "FROSTLARK_WEB_ASSETS names the asset tree");
    dir = await mkdtemp(path.join(tmpdir(), "frostlark-make-site-"));
    assets = path.join(dir, "assets");
    site = path.join(dir, "site");
    cache = path.join(dir, "cache");
    await mkdir(assets);
    await mkdir(site);
    for (const f of ["MS_BG.png", "MS_Magnify.png", "BackBtn.png", "PA_LvlBG_1.jpg", "Level1_obj_1.png"])
      await copyFile(path.join(ASSETS, f), path.join(assets, f));
    await writeFile(path.join(site, "index.js"), "// the game\n");
    await writeFile(path.join(site, "index.wasm"), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
  });
  after(() => rm(dir, { recursive: true, force: true }));

  it("ships the scene's JPEG as WebP and the PNGs recompressed, through the cache", async () => {
    const first = run();
    assert.equal(first.status, 0, first.stderr);
    const kept = await entries();
    const ways = kept.map((n) => n.replace(/^[0-9a-f]{64}\./, "")).sort();
    assert.deepEqual(ways, ["optipng.png", "optipng.png", "optipng.png", "optipng.png", "webp-q82.webp"]);
    const scene = await packOf("scene-1");
    const jpeg = await readFile(path.join(assets, "PA_LvlBG_1.jpg"));
    const shipped = scene["PA_LvlBG_1.jpg"];
    assert.equal(shipped.subarray(0, 4).toString() + shipped.subarray(8, 12).toString(), "RIFFWEBP", "the scene picture is a WebP");
    assert.ok(shipped.length < jpeg.length * 0.75, `${shipped.length} bytes against the JPEG's ${jpeg.length}`);
    assert.match(first.stdout, /5 pictures in the cache \(0 unused pruned\)/);

    // Built again: every entry reused as it is, nothing made anew.
    const times = await Promise.all(kept.map(async (n) => (await stat(path.join(cache, n))).mtimeMs));
    const again = run();
    assert.equal(again.status, 0, again.stderr);
    assert.deepEqual(await entries(), kept);
    assert.deepEqual(await Promise.all(kept.map(async (n) => (await stat(path.join(cache, n))).mtimeMs)), times);

    // With --webp none the scene goes as its JPEG.
    const none = run("--webp", "none");
    assert.equal(none.status, 0, none.stderr);
    assert.ok((await packOf("scene-1"))["PA_LvlBG_1.jpg"].equals(jpeg));
  });

  it("prunes the entries the build did not use, and only the cache's own", async () => {
    assert.equal(run().status, 0);
    const backBtn = (await entries()).length;
    await rm(path.join(assets, "BackBtn.png"));
    const hourAgo = (Date.now() - 2 * 3600 * 1000) / 1000;
    const stale = "0".repeat(64) + ".optipng.png.123.456.tmp.in";
    await writeFile(path.join(cache, stale), "left by a build cut short");
    await utimes(path.join(cache, stale), hourAgo, hourAgo);
    const fresh = "1".repeat(64) + ".optipng.png.789.1.tmp.in";  // another site's build, under way
    await writeFile(path.join(cache, fresh), "being made");
    await writeFile(path.join(cache, "notes.txt"), "not the cache's");
    const done = run();
    assert.equal(done.status, 0, done.stderr);
    assert.match(done.stdout, /4 pictures in the cache \(2 unused pruned\)/);
    const left = await entries();
    assert.equal(left.length, backBtn - 1 + 2, `left: ${left}`);
    assert.ok(left.includes(fresh) && left.includes("notes.txt") && !left.includes(stale));
    // What is left is what the site holds: the build still finds all of it.
    const again = run();
    assert.match(again.stdout, /\(0 unused pruned\)/);
  });

  it("packs a JPEG cut short as it is, and refuses a --webp it does not know", async () => {
    const jpeg = await readFile(path.join(assets, "PA_LvlBG_1.jpg"));
    const cut = jpeg.subarray(0, jpeg.length >> 1);
    await writeFile(path.join(assets, "PA_LvlBG_2.jpg"), cut);
    const done = run();
    assert.equal(done.status, 0, done.stderr);
    assert.match(done.stderr, /PA_LvlBG_2\.jpg is not a whole JPEG: packed as it is/);
    assert.ok((await packOf("scene-2"))["PA_LvlBG_2.jpg"].equals(cut));

    const bad = run("--webp", "gif");
    assert.equal(bad.status, 1);
    assert.match(bad.stderr, /--webp gif: give jpeg, png, jpeg,png or none/);
  });
});
