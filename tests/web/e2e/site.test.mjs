// site.test.mjs: the built site's packs against the asset tree they were made from: every
// file in exactly one pack, each pack whole and matching its digest, the core free of scene
// files, each scene's pack holding its picture and all its objects, the page and the service
// worker naming the same version.
import { describe, it, before } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFile, readdir } from "node:fs/promises";
import path from "node:path";
import { SITE } from "./harness.mjs";

const ASSETS = process.env.FROSTLARK_WEB_ASSETS;

async function treeFiles(root, dir = "") {
  const out = [];
  for (const e of await readdir(path.join(root, dir), { withFileTypes: true })) {
    const rel = dir ? `${dir}/${e.name}` : e.name;
    if (e.isDirectory()) out.push(...(await treeFiles(root, rel)));
    else if (!rel.endsWith(".LICENSE")) out.push(rel);
  }
  return out.sort();
}

/** The files of a pack: [[name, bytes]] (the format of make_site.py). */
function unpack(bytes) {
  assert.equal(bytes.subarray(0, 4).toString(), "FLPK");
  const count = bytes.readUInt32LE(4);
  let at = 8;
  const heads = [];
  for (let i = 0; i < count; ++i) {
    const n = bytes.readUInt16LE(at);
    heads.push([bytes.subarray(at + 2, at + 2 + n).toString(), bytes.readUInt32LE(at + 2 + n)]);
    at += 6 + n;
  }
  const files = heads.map(([name, size]) => {
    const f = [name, bytes.subarray(at, at + size)];
    at += size;
    return f;
  });
  assert.equal(at, bytes.length, "nothing after the last file");
  return files;
}

describe("the built site's packs", () => {
  let manifest;
  let page;
  before(async () => {
    if (!ASSETS) throw new Error("FROSTLARK_WEB_ASSETS is not set (scripts/web-test sets it)");
    page = await readFile(path.join(SITE, "index.html"), "utf8");
    manifest = JSON.parse(/const PACKS = (\{.*?\});\n/.exec(page)[1]);
  });

  it("hold every asset file once, byte for byte, each pack matching its digest and size", async () => {
    const seen = new Map();
    for (const [id, p] of Object.entries(manifest.packs)) {
      const bytes = await readFile(path.join(SITE, p.url));
      assert.equal(bytes.length, p.size, id);
      assert.equal(createHash("sha256").update(bytes).digest("hex"), p.sha256, id);
      assert.ok(p.url.includes(p.sha256.slice(0, 16)), `${id} is named by its digest`);
      const files = unpack(bytes);
      assert.deepEqual(files.map(([n]) => n).sort(), p.files, `${id} lists what it holds`);
      for (const [name, data] of files) {
        assert.ok(!seen.has(name), `${name} in ${id} and ${seen.get(name)}`);
        seen.set(name, id);
        assert.ok(data.equals(await readFile(path.join(ASSETS, name))), `${name} whole in ${id}`);
      }
    }
    assert.deepEqual([...seen.keys()].sort(), await treeFiles(ASSETS));
  });

  it("keep each scene in its own pack and the core free of scenes", () => {
    const packs = manifest.packs;
    const scenes = Object.keys(packs).filter((id) => id.startsWith("scene-"));
    assert.equal(scenes.length, 35);
    for (let n = 1; n <= 35; ++n) {
      const p = packs[`scene-${n}`];
      const objects = n <= 25 ? 15 : 30;
      const want = [`PA_LvlBG_${n}.jpg`];
      for (let i = 1; i <= objects; ++i) if (!(n === 1 && i === 8)) want.push(`Level${n}_obj_${i}.png`);
      assert.deepEqual(p.files, want.sort(), `scene ${n}`);
      assert.deepEqual(p.needs, ["play"], `scene ${n} needs the play screen's pack`);
    }
    // The one object picture every scene's hit areas use is in the core.
    const sceneFile = /^(PA_LvlBG_\d+\.jpg|Level\d+_obj_\d+\.png)$/;
    assert.deepEqual(packs.core.files.filter((f) => sceneFile.test(f)), ["Level1_obj_8.png"]);
    assert.deepEqual(packs.music.files, ["BGSound.mp3"]);
    for (const f of ["MS_Play.png", "MS_BG.png", "LS_LvlBtn.png", "ARLRDBD.TTF", "ButtonTapSFX.mp3"])
      assert.ok(packs.core.files.includes(f), `${f} in the core`);
  });

  it("hold the page as one document: its own scripts written in, only the game's fetched", () => {
    assert.doesNotMatch(page, /\{\{\{/, "a placeholder left in the page");
    const sources = [...page.matchAll(/<script\b([^>]*)>/g)].map((m) => /src="([^"]*)"/.exec(m[1])?.[1]).filter(Boolean);
    assert.deepEqual(sources, ["index.js"]);
    for (const defined of ["const frostlarkSha256 =", "function frostlarkPackLoader(", "const PACKS = {"])
      assert.ok(page.includes(defined), `${defined} in the page`);
  });

  it("name one version in the page and the service worker", async () => {
    const worker = await readFile(path.join(SITE, "sw.js"), "utf8");
    assert.equal(/const VERSION = "([0-9a-f]{16})"/.exec(worker)[1], manifest.version);
    const digests = JSON.parse(/const DIGESTS = (\{.*\});/.exec(worker)[1]);
    for (const p of Object.values(manifest.packs)) assert.deepEqual(digests[p.url], { sha256: p.sha256, size: p.size }, p.url);
    // Every file the worker keeps at install has the digest and size of the file served.
    const precache = JSON.parse(/const PRECACHE = (\[.*\]);/.exec(worker)[1]);
    for (const name of precache) {
      const bytes = await readFile(path.join(SITE, name === "./" ? "index.html" : name));
      assert.deepEqual(digests[name], { sha256: createHash("sha256").update(bytes).digest("hex"), size: bytes.length }, name);
    }
  });
});
