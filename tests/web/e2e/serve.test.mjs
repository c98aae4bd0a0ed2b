// serve.test.mjs: our server (platforms/web/serve.mjs) answering a browser's requests for a
// small site: the precompressed copy the request's Accept-Encoding takes, the types and the
// cache headers, revalidation, and nothing outside the site (however spelt, or through a
// symbolic link); then the server as a program: files it cannot read, a bounded record of its
// answers, a bad or busy port.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtemp, mkdir, writeFile, rm, symlink, truncate } from "node:fs/promises";
import { createServer, request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { createSiteServer, acceptedEncodings, ANSWERS_KEPT } from "../../../platforms/web/serve.mjs";

const SERVE = fileURLToPath(new URL("../../../platforms/web/serve.mjs", import.meta.url));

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
    // Symbolic links: out of the site (a file, a folder, a precompressed copy) and within it.
    await symlink(path.join(tmpdir(), "frostlark-outside.txt"), path.join(dir, "out.txt"));
    await symlink(tmpdir(), path.join(dir, "outdir"));
    await writeFile(path.join(dir, "leak.js"), "inside");
    await symlink(path.join(tmpdir(), "frostlark-outside.txt"), path.join(dir, "leak.js.br"));
    await symlink("index.js", path.join(dir, "alias.js"));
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
    // A symbolic link is followed only where it stays inside the site.
    const links = [
      ["/out.txt", 404, null],
      ["/outdir/frostlark-outside.txt", 404, null],
      ["/leak.js", 200, "inside"], // its .br copy leads out: the file itself goes
      ["/alias.js", 200, script.toString()],
    ];
    for (const [p, status, body] of links) {
      const r = await get(port, p, { "Accept-Encoding": "br, gzip" });
      assert.equal(r.status, status, p);
      assert.ok(!r.body.toString().includes("secret"), `${p} leaked the file outside`);
      if (body !== null) assert.equal(r.body.toString(), body, p);
    }
    const head = await get(port, "/index.js", { "Accept-Encoding": "br" }, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(head.headers["content-encoding"], "br");
  });
});

describe("our server as a program", () => {
  let dir;
  before(async () => {
    dir = await mkdtemp(path.join(tmpdir(), "frostlark-serve-run-"));
    await writeFile(path.join(dir, "index.html"), "<!doctype html><title>x</title>");
    await writeFile(path.join(dir, "index.js"), "console.log(1);\n");
  });
  after(() => rm(dir, { recursive: true, force: true }));

  /** Runs serve.mjs with args until it prints its address (resolves with it) or ends. */
  function run(args) {
    const child = spawn(process.execPath, [SERVE, ...args], { stdio: ["ignore", "pipe", "pipe"] });
    const out = { stdout: "", stderr: "", child };
    child.stdout.on("data", (d) => (out.stdout += d));
    child.stderr.on("data", (d) => (out.stderr += d));
    out.ended = new Promise((resolve) => child.on("exit", (code) => resolve(code)));
    out.listening = new Promise((resolve) => {
      child.stdout.on("data", () => {
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out.stdout);
        if (m) resolve(Number(m[1]));
      });
      out.ended.then(() => resolve(null));
    });
    return out;
  }

  it("answers a file it cannot read with an error and goes on serving", async () => {
    // Larger than a file can be read whole: stat'ed fine, refused at the read (sparse here).
    await truncate(path.join(dir, "index.js"), 0);
    await writeFile(path.join(dir, "huge.pack"), "");
    await truncate(path.join(dir, "huge.pack"), 2 ** 31 + 1);
    const server = run([dir, "--port", "0"]);
    try {
      const port = await server.listening;
      assert.ok(port, `the server started: ${server.stderr}`);
      for (let round = 0; round < 3; ++round) {
        const r = await get(port, "/huge.pack");
        assert.equal(r.status, 500, `round ${round}`);
        assert.equal((await get(port, "/")).status, 200, `still serving after round ${round}`);
      }
      assert.equal(server.child.exitCode, null, "the server is still running");
      assert.match(server.stderr, /cannot read .*huge\.pack/);
    } finally {
      server.child.kill();
      await server.ended;
      await rm(path.join(dir, "huge.pack"), { force: true });
    }
  });

  it("keeps a bounded record of its latest answers and counts every byte", async () => {
    const site = createSiteServer(dir);
    const { port } = await site.listen(0);
    try {
      const total = ANSWERS_KEPT + 25;
      for (let i = 0; i < total; ++i) await get(port, `/missing-${i}`);
      assert.equal(site.stats.answers.length, ANSWERS_KEPT);
      // The oldest went first: the record runs from the 26th answer to the last.
      assert.equal(site.stats.answers[0].path, "/missing-25");
      assert.equal(site.stats.answers.at(-1).path, `/missing-${total - 1}`);
      assert.equal(site.stats.bytes, total * Buffer.byteLength("not found\n"));
    } finally {
      await site.close();
    }
  });

  it("says in one line that a port is bad or busy", async () => {
    const busy = createServer(() => {});
    await new Promise((resolve) => busy.listen(0, "127.0.0.1", resolve));
    try {
      const cases = [
        // --port, exit code, the line
        ["abc", 2, /^serve: --port abc is not a port number \(0 to 65535\)$/],
        ["70000", 2, /^serve: --port 70000 is not a port number/],
        ["-1", 2, /^serve: --port -1 is not a port number/],
        ["8.5", 2, /^serve: --port 8\.5 is not a port number/],
        [String(busy.address().port), 1, /^serve: cannot listen on 127\.0\.0\.1:\d+: the port is in use \(EADDRINUSE\)$/],
      ];
      for (const [port, code, line] of cases) {
        const server = run([dir, "--port", port, "--host", "127.0.0.1"]);
        const exited = await Promise.race([server.ended, new Promise((r) => setTimeout(() => r("running"), 10000))]);
        if (exited === "running") server.child.kill();
        assert.equal(exited, code, `--port ${port}: ${server.stderr}`);
        const lines = server.stderr.trimEnd().split("\n");
        assert.equal(lines.length, 1, `--port ${port}: one line, not ${server.stderr}`);
        assert.match(lines[0], line, `--port ${port}`);
      }
    } finally {
      await new Promise((resolve) => busy.close(resolve));
    }
  });
});
