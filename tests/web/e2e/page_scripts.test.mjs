// page_scripts.test.mjs: the page's own scripts outside the browser: the plain SHA-256 that
// a page without the browser's digest (one not served securely) checks the packs with.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFile } from "node:fs/promises";

const web = new URL("../../../platforms/web/", import.meta.url);

/** What a script of the page defines, evaluated as the page's script would. */
async function pageScript(file, name) {
  const text = await readFile(new URL(file, web), "utf8");
  return new Function(`${text}\nreturn ${name};`)();
}

describe("the page's SHA-256", () => {
  it("matches node's digest at every padding boundary and on real-sized input", async () => {
    const { sha256, plain } = await pageScript("sha256.js", "frostlarkSha256");
    // Lengths around the 55/56 and 63/64 byte edges of padding, several blocks, a large one.
    const lengths = [0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4096, 1 << 20];
    for (const n of lengths) {
      const bytes = new Uint8Array(n);
      for (let i = 0; i < n; ++i) bytes[i] = (i * 131 + (i >> 8) * 7 + 3) & 255;
      const want = createHash("sha256").update(bytes).digest("hex");
      assert.equal(plain(bytes), want, `plain, ${n} bytes`);
      assert.equal(await sha256(bytes), want, `sha256, ${n} bytes`);
    }
    assert.equal(plain(new TextEncoder().encode("abc")),
      "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  });

});
