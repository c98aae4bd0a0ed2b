// serve.mjs: the web version's own server (scripts/web runs it; the end-to-end tests import
// it). Serves a built site folder over HTTP:
//   - a precompressed copy beside a file (name.br, name.gz) when the browser's
//     Accept-Encoding takes it (brotli first), with Content-Encoding and Vary: Accept-Encoding;
//   - the right Content-Type (wasm as application/wasm, so it compiles while it streams);
//   - Cache-Control: packs are named by their digest and never change (a year, immutable);
//     everything else is checked each time (no-cache) against its ETag (304 when unchanged);
//   - nothing outside the folder: a symbolic link inside it that leads out is not followed;
//   - a file that cannot be read (removed meanwhile, no permission, too large) is answered
//     with 404 or 500, and the server goes on serving.
// It keeps a record of its latest answers (stats.answers, the last ANSWERS_KEPT of them) and
// counts every body byte sent (stats.bytes).
//
//   node platforms/web/serve.mjs SITE [--port 8080] [--host 127.0.0.1]
import { createServer } from "node:http";
import { stat, readFile, realpath } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".pack": "application/octet-stream",
};
const IMMUTABLE = /^\/packs\/[^/]+\.[0-9a-f]{16}\.pack$/;
/** The answers stats.answers keeps, the latest ones; older ones are dropped. */
export const ANSWERS_KEPT = 1000;
const COPIES = [
  ["br", ".br"],
  ["gzip", ".gz"],
];

async function fileStat(file) {
  try {
    const s = await stat(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

/** True when file, its links followed, lies inside the folder whose real path is root. */
async function inside(root, file) {
  try {
    const real = await realpath(file);
    return real === root || real.startsWith(root + path.sep);
  } catch {
    return false;
  }
}

/** The port a command line names: an integer 0-65535, else null. */
export function portNumber(text) {
  if (!/^\d{1,5}$/.test(String(text))) return null;
  const port = Number(text);
  return port <= 65535 ? port : null;
}

/** The encodings of an Accept-Encoding header that we have files for, best first. */
export function acceptedEncodings(header) {
  const q = {};
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    if (!name) continue;
    const qp = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    q[name] = qp ? Number(qp.slice(2)) : 1;
  }
  const ok = (e) => (e in q ? q[e] > 0 : "*" in q && q["*"] > 0);
  return COPIES.filter(([e]) => ok(e));
}

/**
 * A server for the site in root. options.fault(pathname) may return what to do to one answer
 * instead of serving it whole: { status } (an error), { truncate: bytes }, { corrupt: true }
 * (a flipped byte), { drop: true } (the connection cut without an answer) or { slowMs } (whole,
 * but spread over that many milliseconds, as on a slow line). stats counts
 * what went out: bytes (bodies, all of them) and the latest ANSWERS_KEPT answers.
 */
export function createSiteServer(root, options = {}) {
  const site = { root: path.resolve(root) };
  const stats = { bytes: 0, answers: [] };
  const answered = (answer) => {
    stats.answers.push(answer);
    if (stats.answers.length > ANSWERS_KEPT) stats.answers.splice(0, stats.answers.length - ANSWERS_KEPT);
  };
  const server = createServer((req, res) => {
    answer(req, res).catch((e) => {
      // Whatever went wrong with one request, the server goes on serving the others.
      console.error(`serve: ${req.method} ${req.url}: ${e && e.message}`);
      if (!res.headersSent) {
        res.writeHead(500, { "Content-Type": "text/plain" });
        res.end("server error\n");
      } else {
        res.destroy();
      }
    });
  });
  async function answer(req, res) {
    const send = (status, headers, body) => {
      res.writeHead(status, headers);
      const length = body && req.method !== "HEAD" ? body.length : 0;
      stats.bytes += length;
      answered({ path: pathname, status, bytes: length, encoding: headers["Content-Encoding"] || "" });
      res.end(req.method === "HEAD" ? undefined : body);
    };
    let pathname = "/";
    try {
      pathname = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch {
      return send(400, {}, null);
    }
    if (req.method !== "GET" && req.method !== "HEAD") return send(405, { Allow: "GET, HEAD" }, null);
    const name = pathname.endsWith("/") ? pathname + "index.html" : pathname;
    const file = path.join(site.root, path.normalize(name));
    if (file !== site.root && !file.startsWith(site.root + path.sep)) return send(403, {}, null);
    const type = TYPES[path.extname(file)] || "application/octet-stream";

    const fault = options.fault ? options.fault(pathname) : null;
    if (fault && fault.drop) {
      answered({ path: pathname, status: 0, bytes: 0, encoding: "" });
      req.socket.destroy();
      return;
    }
    if (fault && fault.status) return send(fault.status, { "Content-Type": "text/plain", "Cache-Control": "no-store" }, Buffer.from("fault\n"));

    // The best precompressed copy the browser takes, else the file itself.
    const notFound = () => send(404, { "Content-Type": "text/plain" }, Buffer.from("not found\n"));
    const root = await realpath(site.root).catch(() => null);
    const base = root && (await inside(root, file)) ? await fileStat(file) : null;
    if (!base) return notFound();
    const accepted = acceptedEncodings(req.headers["accept-encoding"]).map(([e]) => e);
    let chosen = null;
    let compressible = false;
    for (const [encoding, ext] of COPIES) {
      const s = await fileStat(file + ext);
      if (!s || !(await inside(root, file + ext))) continue;
      compressible = true;
      if (!chosen && accepted.includes(encoding)) chosen = { file: file + ext, encoding, s };
    }
    // A fault cuts or alters the file itself, as it would arrive decoded.
    if (!chosen || fault) chosen = { file, encoding: "", s: base };
    const headers = {
      "Content-Type": type,
      "Cache-Control": IMMUTABLE.test(pathname) ? "public, max-age=31536000, immutable" : "no-cache",
      ETag: `"${chosen.s.size.toString(16)}-${Math.floor(chosen.s.mtimeMs).toString(16)}${chosen.encoding ? "-" + chosen.encoding : ""}"`,
      "X-Content-Type-Options": "nosniff",
    };
    if (compressible) headers.Vary = "Accept-Encoding";
    if (chosen.encoding) headers["Content-Encoding"] = chosen.encoding;
    if (!fault && req.headers["if-none-match"] === headers.ETag) return send(304, headers, null);
    let body;
    try {
      body = await readFile(chosen.file);
    } catch (e) {
      // Stat'ed but not readable: removed meanwhile (a site being rebuilt), no permission, or
      // too large to hold.
      if (e.code === "ENOENT") return notFound();
      console.error(`serve: cannot read ${chosen.file}: ${e.message}`);
      return send(500, { "Content-Type": "text/plain", "Cache-Control": "no-store" }, Buffer.from("cannot read the file\n"));
    }
    if (fault && fault.truncate !== undefined) body = body.subarray(0, fault.truncate);
    if (fault && fault.corrupt) {
      body = Buffer.from(body);
      body[body.length >> 1] ^= 0xff;
    }
    headers["Content-Length"] = String(body.length);
    if (fault) headers["Cache-Control"] = "no-store";
    if (fault && fault.slowMs > 0 && req.method !== "HEAD") {
      res.writeHead(200, headers);
      stats.bytes += body.length;
      answered({ path: pathname, status: 200, bytes: body.length, encoding: "" });
      const pieces = 20;
      const step = Math.ceil(body.length / pieces);
      for (let i = 0; i < pieces && !res.destroyed; ++i) {
        res.write(body.subarray(i * step, (i + 1) * step));
        await new Promise((r) => setTimeout(r, fault.slowMs / pieces));
      }
      res.end();
      return;
    }
    send(200, headers, body);
  }
  return {
    server,
    stats,
    /** Serves another folder from now on (a new version of the site). */
    setRoot(dir) {
      site.root = path.resolve(dir);
    },
    listen(port = 0, host = "127.0.0.1") {
      return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, host, () => resolve(server.address()));
      });
    },
    close() {
      server.closeAllConnections?.();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : fallback;
  };
  const root = args[0];
  if (!root || root.startsWith("--")) {
    console.error("usage: serve.mjs SITE [--port 8080] [--host 127.0.0.1]");
    process.exit(2);
  }
  try {
    await readFile(path.join(root, "index.html"));
  } catch {
    console.error(`serve: ${root} holds no index.html (build it: scripts/web --build-only)`);
    process.exit(1);
  }
  const portText = option("--port", "8080");
  const port = portNumber(portText);
  if (port === null) {
    console.error(`serve: --port ${portText} is not a port number (0 to 65535)`);
    process.exit(2);
  }
  const host = option("--host", "127.0.0.1");
  const site = createSiteServer(root);
  const { address, port: bound } = await site.listen(port, host).catch((e) => {
    const why = { EADDRINUSE: "the port is in use", EACCES: "no permission for that port", EADDRNOTAVAIL: "no such address here" }[e.code];
    console.error(`serve: cannot listen on ${host}:${port}: ${why || e.message}${why ? ` (${e.code})` : ""}`);
    process.exit(1);
  });
  console.log(`web: serving ${root} on http://${address}:${bound}/ (Ctrl+C stops)`);
}
