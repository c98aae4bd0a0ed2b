// serve.test.mjs: our server (platforms/web/serve.mjs) answering a browser's requests for a
// small site: the precompressed copy the request's Accept-Encoding takes, the types and the
// cache headers, revalidation, and nothing outside the site.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, mkdir, writeFile, rm } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { createSiteServer, acceptedEncodings } from "../../../platforms/web/serve.mjs";

function get(port, pathname, headers = {}, method = "GET") {
  return new Promise((resolve, reject) => {
    const req = request({ host: "127.0.0.1", port, path: pathname, method, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", reject);
    req.end();
  });
}

describe("our server", () => {
  let dir;
  let site;
  let port;
  const script = Buffer.from("console.log('frostlark');\n".repeat(50));
  const wasm = Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, ...Array(200).fill(7)]);
  const pack = Buffer.from("FLPK....pack bytes");

  before(async () => {
    dir = await mkdtemp(path.join(tmpdir(), "frostlark-serve-"));
    await mkdir(path.join(dir, "packs"));
    await writeFile(path.join(dir, "index.html"), "<!doctype html><title>x</title>");
    await writeFile(path.join(dir, "index.js"), script);
    await writeFile(path.join(dir, "index.js.br"), brotliCompressSync(script));
    await writeFile(path.join(dir, "index.js.gz"), gzipSync(script));
    await writeFile(path.join(dir, "index.wasm"), wasm);
    await writeFile(path.join(dir, "index.wasm.gz"), gzipSync(wasm)); // no brotli copy
    await writeFile(path.join(dir, "manifest.webmanifest"), "{}");
    await writeFile(path.join(dir, "packs", "core.0123456789abcdef.pack"), pack);
    await writeFile(path.join(dir, "packs", "notes.pack"), pack);
    await writeFile(path.join(tmpdir(), "frostlark-outside.txt"), "secret");
    site = createSiteServer(dir);
    ({ port } = await site.listen(0));
  });

  after(async () => {
    await site.close();
    await rm(dir, { recursive: true, force: true });
  });

  it("reads Accept-Encoding as browsers write it", () => {
    const cases = [
      ["gzip, deflate, br, zstd", ["br", "gzip"]],
      ["gzip", ["gzip"]],
      ["br;q=0, gzip;q=0.5", ["gzip"]],
      ["identity", []],
      ["*", ["br", "gzip"]],
      ["*;q=0", []],
      ["", []],
      [undefined, []],
    ];
    for (const [header, want] of cases)
      assert.deepEqual(acceptedEncodings(header).map(([e]) => e), want, `Accept-Encoding: ${header}`);
  });

  it("sends the copy the browser takes, with its type, encoding, Vary and caching", async () => {
    const immutable = "public, max-age=31536000, immutable";
    const cases = [
      // path, Accept-Encoding, status, type, encoding, vary, cache, body
      ["/index.js", "gzip, deflate, br", 200, "text/javascript; charset=utf-8", "br", "Accept-Encoding", "no-cache", script],
      ["/index.js", "gzip", 200, "text/javascript; charset=utf-8", "gzip", "Accept-Encoding", "no-cache", script],
      ["/index.js", "", 200, "text/javascript; charset=utf-8", undefined, "Accept-Encoding", "no-cache", script],
      ["/index.wasm", "br, gzip", 200, "application/wasm", "gzip", "Accept-Encoding", "no-cache", wasm],
      ["/", "br", 200, "text/html; charset=utf-8", undefined, undefined, "no-cache", null],
      ["/manifest.webmanifest", "", 200, "application/manifest+json", undefined, undefined, "no-cache", null],
      ["/packs/core.0123456789abcdef.pack", "br", 200, "application/octet-stream", undefined, undefined, immutable, pack],
      // Only a pack named by its digest is kept for a year.
      ["/packs/notes.pack", "", 200, "application/octet-stream", undefined, undefined, "no-cache", pack],
    ];
    for (const [p, accept, status, type, encoding, vary, cache, body] of cases) {
      const r = await get(port, p, { "Accept-Encoding": accept });
      const what = `${p} (Accept-Encoding: ${accept})`;
      assert.equal(r.status, status, what);
      assert.equal(r.headers["content-type"], type, what);
      assert.equal(r.headers["content-encoding"], encoding, what);
      assert.equal(r.headers.vary, vary, what);
      assert.equal(r.headers["cache-control"], cache, what);
      assert.equal(Number(r.headers["content-length"]), r.body.length, what);
      if (body) {
        const plain =
          encoding === "br"
            ? (await import("node:zlib")).brotliDecompressSync(r.body)
            : encoding === "gzip"
              ? (await import("node:zlib")).gunzipSync(r.body)
              : r.body;
        assert.deepEqual(plain, body, what);
      }
    }
  });

  it("answers a revalidation of an unchanged file with 304, per encoding", async () => {
    const br = await get(port, "/index.js", { "Accept-Encoding": "br" });
    const gz = await get(port, "/index.js", { "Accept-Encoding": "gzip" });
    assert.notEqual(br.headers.etag, gz.headers.etag);
    const again = await get(port, "/index.js", { "Accept-Encoding": "br", "If-None-Match": br.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    // The other encoding's tag does not stand for this copy.
    const other = await get(port, "/index.js", { "Accept-Encoding": "br", "If-None-Match": gz.headers.etag });
    assert.equal(other.status, 200);
  });

  it("serves nothing outside the site, and only reads", async () => {
    const cases = [
      // A climb, however spelt, stays at the site's root.
      ["/../frostlark-outside.txt", "GET", 404],
      ["/%2e%2e/frostlark-outside.txt", "GET", 404],
      ["/..%2ffrostlark-outside.txt", "GET", 404],
      ["/packs/..%2f..%2f..%2ffrostlark-outside.txt", "GET", 404],
      ["/missing.js", "GET", 404],
      ["/packs", "GET", 404], // a folder
      ["/index.js", "POST", 405],
      ["/%E0%A4%A", "GET", 400],
    ];
    for (const [p, method, status] of cases) {
      const r = await get(port, p, {}, method);
      assert.equal(r.status, status, `${method} ${p}`);
      assert.ok(!r.body.toString().includes("secret"), `${method} ${p} leaked the file`);
    }
    const head = await get(port, "/index.js", { "Accept-Encoding": "br" }, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(head.headers["content-encoding"], "br");
  });
});
