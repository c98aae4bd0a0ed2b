// site.test.mjs: the built site's packs against the asset tree they were made from: every
// file in exactly one pack, each pack whole and matching its digest, the core free of scene
// files, each scene's pack holding its picture and all its objects, the page and the service
// worker naming the same version; a PNG recompressed for the site decodes to the pixels of
// the asset tree's own; a scene's JPEG, shipped as WebP, reaches the game from the page as
// pixels close to the JPEG's (the tolerance below), and one the browser cannot decode is
// named by the game with its reason.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFile, readdir } from "node:fs/promises";
import path from "node:path";
import { inflateSync } from "node:zlib";
import { SITE, serveSite, launchPhone, until, closeAll, tree, find, centre, tap, frames } from "./harness.mjs";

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

/**
 * A PNG decoded to 8-bit RGBA (16-bit samples keep their high byte, which is all the game's
 * decoder keeps too): { width, height, rgba }. Every colour type and bit depth; interlaced
 * pictures are refused, since neither the asset generator nor the recompression makes them.
 */
function decodePng(bytes, name) {
  assert.ok(bytes.subarray(0, 8).equals(Buffer.from([137, 80, 78, 71, 13, 10, 26, 10])), `${name} is a PNG`);
  let at = 8;
  let head;
  let palette = Buffer.alloc(0);
  let alphas = Buffer.alloc(0);
  let key = null;
  const idat = [];
  while (at < bytes.length) {
    const len = bytes.readUInt32BE(at);
    const kind = bytes.subarray(at + 4, at + 8).toString("latin1");
    const body = bytes.subarray(at + 8, at + 8 + len);
    if (kind === "IHDR") head = body;
    else if (kind === "PLTE") palette = body;
    else if (kind === "tRNS") (alphas = body), (key = body);
    else if (kind === "IDAT") idat.push(body);
    else if (kind === "IEND") break;
    at += 12 + len;
  }
  const width = head.readUInt32BE(0);
  const height = head.readUInt32BE(4);
  const depth = head[8];
  const type = head[9];
  assert.equal(head[12], 0, `${name} is not interlaced`);
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const bitsPerPixel = channels * depth;
  const stride = Math.ceil((width * bitsPerPixel) / 8);
  const step = Math.max(1, bitsPerPixel >> 3);
  const raw = inflateSync(Buffer.concat(idat));
  assert.equal(raw.length, (stride + 1) * height, `${name}: the picture data's size`);
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const up = y ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= step ? row[i - step] : 0;
      const b = up[i];
      const c = i >= step ? up[i - step] : 0;
      let v = src[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else assert.equal(filter, 0, `${name}: filter ${filter}`);
      row[i] = v & 255;
    }
  }
  const sample = (row, index) => {
    if (depth === 16) return row.readUInt16BE(index * 2);
    if (depth === 8) return row[index];
    const bit = index * depth;
    return (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
  };
  const to8 = (v) => (depth === 16 ? v >> 8 : depth === 8 ? v : Math.round((v * 255) / ((1 << depth) - 1)));
  const keyOf = (i) => key.readUInt16BE(i * 2);
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = rows.subarray(y * stride, (y + 1) * stride);
    for (let x = 0; x < width; ++x) {
      const s = (c) => sample(row, x * channels + c);
      let px;
      if (type === 3) {
        const i = s(0);
        px = [palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], i < alphas.length ? alphas[i] : 255];
      } else if (type === 0) {
        const g = s(0);
        px = [to8(g), to8(g), to8(g), key && g === keyOf(0) ? 0 : 255];
      } else if (type === 2) {
        const [r, g, b] = [s(0), s(1), s(2)];
        const keyed = key && r === keyOf(0) && g === keyOf(1) && b === keyOf(2);
        px = [to8(r), to8(g), to8(b), keyed ? 0 : 255];
      } else if (type === 4) px = [to8(s(0)), to8(s(0)), to8(s(0)), to8(s(1))];
      else px = [to8(s(0)), to8(s(1)), to8(s(2)), to8(s(3))];
      rgba.set(px, (y * width + x) * 4);
    }
  }
  return { width, height, rgba };
}

describe("the built site's packs", () => {
  let manifest;
  let page;
  before(async () => {
    if (!ASSETS) throw new Error("FROSTLARK_WEB_ASSETS is not set (scripts/web-test sets it)");
    page = await readFile(path.join(SITE, "index.html"), "utf8");
    manifest = JSON.parse(/const PACKS = (\{.*?\});\n/.exec(page)[1]);
  });

  it("hold every asset file once, byte for byte (a PNG: its very pixels), each pack matching its digest and size", async () => {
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
        const original = await readFile(path.join(ASSETS, name));
        if (name.endsWith(".png")) {
          assert.ok(data.length <= original.length, `${name} in ${id} no larger than the tree's`);
          const [got, want] = [decodePng(data, `${id}'s ${name}`), decodePng(original, name)];
          assert.deepEqual([got.width, got.height], [want.width, want.height], `${name}'s size in ${id}`);
          assert.ok(got.rgba.equals(want.rgba), `${name}'s pixels in ${id}`);
        } else if (name.endsWith(".jpg")) {
          // Shipped as WebP, smaller; its pixels are held to the JPEG's in the browser below.
          assert.equal(data.subarray(0, 4).toString() + data.subarray(8, 12).toString(), "RIFFWEBP", `${name} in ${id} is a WebP`);
          assert.ok(data.length < original.length, `${name} in ${id} smaller than the tree's JPEG`);
        } else {
          assert.ok(data.equals(original), `${name} whole in ${id}`);
        }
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

// What lossy WebP at the site's quality may change of a scene picture, against the asset
// tree's JPEG as the browser decodes it: on average at most 3 levels of 255 a channel (about
// 2 at quality 82), at most 1 channel value in 1000 off by more than 24 (edges of small
// things; about 1 in 4000 at quality 82), the size and the opaque alpha exactly.
const LOSSY = { meanAtMost: 3, farOff: 24, farShareAtMost: 1 / 1000 };

describe("a scene picture the browser decodes", () => {
  let site;
  let phone;
  before(async () => {
    site = await serveSite();
    phone = await launchPhone();
  });
  after(() => closeAll(phone, site));

  const open = async () => {
    await phone.page.goto(`${site.url}?e2e`);
    await until("the game to start", () => phone.probe("window.frostlarkReady === true"), 60000);
  };
  const scene = (n) => until(`scene ${n}'s pack`, () => phone.probe(`Module.frostlarkPacks.request(["PA_LvlBG_${n}.jpg"], false)`), 60000);

  it(`reaches the game as pixels within the lossy tolerance of the tree's JPEG (${JSON.stringify(LOSSY)})`, async () => {
    await open();
    for (const n of [1, 17]) {
      await scene(n);
      const jpeg = (await readFile(path.join(ASSETS, `PA_LvlBG_${n}.jpg`))).toString("base64");
      const got = await phone.probe(`(async () => {
        const file = Module.FS.readFile("/assets/PA_LvlBG_${n}.jpg");
        const head = new DataView(file.buffer, file.byteOffset, 12);
        const magic = String.fromCharCode(...file.subarray(0, 4));
        const [w, h] = [head.getUint32(4, true), head.getUint32(8, true)];
        const bytes = Uint8Array.from(atob("${jpeg}"), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/jpeg" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d", { willReadFrequently: true });
        context.drawImage(bitmap, 0, 0);
        const want = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const pixels = file.subarray(12);
        let sum = 0, far = 0, opaque = true;
        if (pixels.length === want.length)
          for (let i = 0; i < want.length; i += 4) {
            for (let c = 0; c < 3; ++c) {
              const d = Math.abs(pixels[i + c] - want[i + c]);
              sum += d;
              if (d > ${LOSSY.farOff}) far += 1;
            }
            if (pixels[i + 3] !== 255) opaque = false;
          }
        const values = (want.length / 4) * 3;
        return { magic, size: w + "x" + h, want: bitmap.width + "x" + bitmap.height, length: pixels.length,
                 mean: sum / values, farShare: far / values, opaque };
      })()`);
      console.log(`# scene ${n}: ${got.size}, mean difference ${got.mean.toFixed(3)}, ${(got.farShare * 100).toFixed(4)} % of the values off by more than ${LOSSY.farOff}`);
      assert.equal(got.magic, "FLPX", `scene ${n} reaches the game decoded`);
      assert.equal(got.size, got.want, `scene ${n}'s size`);
      const [w, h] = got.size.split("x").map(Number);
      assert.equal(got.length, w * h * 4, `scene ${n}: its pixels fill its size`);
      assert.ok(got.opaque, `scene ${n} opaque`);
      assert.ok(got.mean <= LOSSY.meanAtMost, `scene ${n}: mean difference ${got.mean}`);
      assert.ok(got.farShare <= LOSSY.farShareAtMost, `scene ${n}: ${got.farShare} of the values far off`);
    }
  });

  it("keeps the decoded pixels of the last two scenes asked for; an older one is decoded again from its bytes, with no fetch", async () => {
    // Scenes 1 and 17 are in from the test above; a third one drops the older's pixels.
    const decodedFile = (n) => phone.probe(`(() => {
      try { return String.fromCharCode(...Module.FS.readFile("/assets/PA_LvlBG_${n}.jpg").subarray(0, 4)); }
      catch (e) { return "none"; }
    })()`);
    const state = (n) => phone.probe(`Module.frostlarkPacks.packs["scene-${n}"].state`);
    await scene(5);
    assert.deepEqual([await decodedFile(1), await decodedFile(17), await decodedFile(5)], ["none", "FLPX", "FLPX"]);
    assert.equal(await state(1), "kept");
    // The objects' PNGs of the dropped scene stay.
    assert.equal(await phone.probe(`Module.FS.analyzePath("/assets/Level1_obj_1.png").exists`), true);
    const fetches = (id) => phone.probe(`Module.frostlarkPacks.record.filter(([e, p]) => e === "fetch" && p === "${id}").length`);
    const before = await fetches("scene-1");
    await scene(1);
    assert.equal(await decodedFile(1), "FLPX");
    assert.equal(await fetches("scene-1"), before, "decoded again, not fetched");
    assert.equal(await state(17), "kept", "now scene 17's are the oldest");
  });

  it("one the browser cannot decode is named by the game with its reason", async () => {
    const p = await launchPhone();
    try {
      await p.context.addInitScript(() => {
        window.createImageBitmap = () => Promise.reject(new Error("no decoder here"));
      });
      await p.page.goto(`${site.url}?e2e`);
      await until("the game to start", () => p.probe("window.frostlarkReady === true"), 60000);
      const node = async (pred) => find(await tree(p), pred);
      await tap(p, centre(await until("the play button", () => node((n) => n.shown && n.picture === "MS_Play.png"))));
      const tile = await until("tile 1", () => node((n) => n.shown && n.name === "tile" && n.tag === 1));
      await until("scene 1's pack", () => p.probe(`Module.frostlarkPacks.request(["PA_LvlBG_1.jpg"], false)`), 60000);
      const record = await p.probe("Module.frostlarkPacks.record");
      assert.ok(record.some(([e, name, why]) => e === "undecoded" && name === "PA_LvlBG_1.jpg" && /no decoder here/.test(why)),
        "the page says which picture it could not decode, and why");
      await frames(p, 40);
      await tap(p, centre(tile));
      const line = await until("the game to name the picture", () =>
        p.logs.find((l) => /picture \/assets\/PA_LvlBG_1\.jpg: cannot decode: a WebP picture/.test(l)), 30000);
      assert.ok(line);
    } finally {
      await p.close();
    }
  });
});
