#!/usr/bin/env python3
"""make_site.py: turns a web build's index.js and index.wasm and the generated asset tree into
the site a browser loads:

  packs/<pack>.<digest>.pack   the asset tree in packs by when the game needs them: "core"
                               (what the main menu and the level select draw and sound),
                               "music", "play" (what only the play screen draws and
                               sounds), "scene-<n>" (a scene's picture and objects;
                               each needs "play") and "promo-<title>-<size>" (one picture
                               of the main menu's promotion popup, fetched when it opens)
  index.html                   the page (shell.html) with the packs' manifest and the
                               page's scripts (sha256.js, pack_loader.js) written in: one
                               document with its script inline
  sw.js                        the service worker (sw.js) with this version's files and
                               each one's SHA-256 and size
  manifest.webmanifest, icon-192.png, icon-512.png, icon-maskable-192.png,
  icon-maskable-512.png, screenshot-phone.png, screenshot-menu.png
                               what a phone needs to install the game
  *.br, *.gz                   precompressed copies of the page, script, wasm and worker

The version is a digest of everything served, so a change anywhere gives a new service-worker
cache. Packs are named by their own SHA-256 (also in the manifest, checked by the page and
the worker before use); the worker also knows the digest and size of every file it
precaches. Pack format: "FLPK", file count (u32 LE), then per file its name
length (u16 LE), name (UTF-8) and size (u32 LE), then the files' bytes in the same order.
The packs' pictures are made smaller (the asset tree keeps its own): the JPEGs become WebP at
quality 82, which the page decodes in the browser as it unpacks a pack and hands to the game
as pixels under the picture's own name (--webp); the PNGs are recompressed losslessly with
optipng (the same pixels in fewer bytes). Each is kept in --picture-cache under the SHA-256
of its original and the way it was made; entries no longer used are pruned.

  make_site.py --assets DIR --site DIR --shell shell.html --worker sw.js [--scripts DIR]
               [--picture-cache DIR] [--webp jpeg|png|jpeg,png|none]

A "/*{{{ INLINE name.js }}}*/" in the shell is replaced by that file of --scripts (by default
the folder of this program, platforms/web).
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import threading
import time
import zlib

SCENE_FILE = re.compile(r"^(?:PA_LvlBG_(\d+)\.jpg|Level(\d+)_obj_\d+\.png)$")
MUSIC = {"BGSound.mp3"}
# What only the play screen draws and sounds (its panels, popups and effects): a pack of its
# own, fetched quietly after the first frame, that every scene pack needs.
PLAY = {
    "CloseNormal.png", "CompToolPar.plist", "GameWon.mp3", "HO_RightTapSnd.mp3",
    "HO_WrongTapSnd.mp3", "HintCir.png", "InfoPop.png", "LC_Btn1.png", "LC_Popup.png",
    "LC_StarB.png", "LC_StarF.png", "PA_BtmPanel.png", "PA_HintPanel.png", "PA_LevelP.png",
    "PA_ObjPanel.png", "PA_ScorePanel.png", "PA_TimeP.png", "PSnd1.mp3", "PauseBtn.png",
    "UI_Menu.png", "UI_Next.png", "UI_Replay.png", "UI_Resume.png", "WrongC.png",
}
# The promotion popup's pictures (four titles in a phone and a tablet size): each a pack of
# its own, fetched only when the popup opens, in the one size the device shows.
PROMO_PICTURE = re.compile(r"^P(\d+)_Size(\d+)\.png$")
# Every scene's hit areas use this object picture: it belongs to the core.
SHARED_SCENE_FILES = {"Level1_obj_8.png"}
LEFT_OUT = re.compile(r"\.LICENSE$")
COMPRESSED = ("index.html", "index.js", "index.wasm", "sw.js", "manifest.webmanifest")
# Packs worth sending compressed (the core's fonts, lists and particle files shrink; JPEG,
# PNG and MP3 hardly do, so the scene and music packs go as they are).
COMPRESSED_PACKS = ("core",)
INLINE = re.compile(r"^([ \t]*)/\*\{\{\{ INLINE ([A-Za-z0-9_.-]+\.js) \}\}\}\*/", re.MULTILINE)
ICON_SOURCE = "MS_Magnify.png"
MENU_BACKGROUND = "MS_BG.png"


def fail(text):
    print(f"make_site: {text}", file=sys.stderr)
    sys.exit(1)


def pack_of(name):
    if name in MUSIC:
        return "music"
    if name in PLAY:
        return "play"
    promo = PROMO_PICTURE.match(name)
    if promo:
        return f"promo-{promo.group(1)}-{promo.group(2)}"
    if name in SHARED_SCENE_FILES:
        return "core"
    m = SCENE_FILE.match(os.path.basename(name))
    if m and "/" not in name:
        return f"scene-{int(m.group(1) or m.group(2))}"
    return "core"


def asset_files(root):
    out = []
    for folder, _dirs, files in os.walk(root):
        for f in files:
            rel = os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")
            if not LEFT_OUT.search(rel):
                out.append(rel)
    return sorted(out)


# The packs' pictures in fewer bytes: a PNG recompressed losslessly (optipng: the same
# pixels), or made a WebP that the page decodes in the browser as it unpacks the pack (a
# scene's JPEG at WEBP_QUALITY, a PNG losslessly); the asset tree keeps its own. Each result
# is kept in the picture cache under the SHA-256 of the original and the way it was made,
# so a later site build reuses it; the entries this build did not use are pruned.
WEBP_QUALITY = 82
CACHE_ENTRY = re.compile(r"^[0-9a-f]{64}\.[a-z0-9-]+\.(?:png|webp)$")


class PictureCache:
    def __init__(self, folder):
        self.folder = folder
        self.used = set()
        self.lock = threading.Lock()
        os.makedirs(folder, exist_ok=True)

    def made(self, original, way, ext, make):
        """The bytes make(source, target) writes for original, through the cache; None when
        make fails (its reason printed)."""
        name = f"{hashlib.sha256(original).hexdigest()}.{way}.{ext}"
        kept = os.path.join(self.folder, name)
        with self.lock:
            self.used.add(name)
        for _ in range(2):
            if not os.path.exists(kept):
                work = f"{kept}.{os.getpid()}.{threading.get_ident()}.tmp"
                source = work + ".in"
                with open(source, "wb") as f:
                    f.write(original)
                try:
                    if not make(source, work + "." + ext):
                        return None
                    if not os.path.exists(work + "." + ext):  # nothing smaller made: the original
                        os.replace(source, work + "." + ext)
                    os.replace(work + "." + ext, kept)
                finally:
                    for f in (source, work + "." + ext):
                        if os.path.exists(f):
                            os.remove(f)
            try:
                with open(kept, "rb") as f:
                    return f.read()
            except FileNotFoundError:
                continue  # pruned meanwhile by another site's build: made again
        return None

    def prune(self):
        """Removes the entries this build did not use, and leftovers of a build cut short an
        hour ago or more (a site built beside this one may be making its own); the count
        removed."""
        removed = 0
        for name in os.listdir(self.folder):
            path = os.path.join(self.folder, name)
            if ".tmp" in name:
                try:
                    if time.time() - os.path.getmtime(path) < 3600:
                        continue
                except FileNotFoundError:
                    continue
            elif name in self.used or not CACHE_ENTRY.match(name):
                continue
            try:
                os.remove(path)
                removed += 1
            except FileNotFoundError:
                pass
        return removed


def run_tool(args, what):
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        print(f"make_site: {what}: {done.stderr.strip() or 'exit ' + str(done.returncode)}", file=sys.stderr)
    return done.returncode == 0


def jpeg_whole(data):
    """True when the JPEG reaches its end marker after an image scan (the game's own check:
    a JPEG cut short is refused by name there, so it is never converted into a whole-looking
    WebP here)."""
    if data[:2] != b"\xff\xd8":
        return False
    at, scanned = 2, False
    while at + 1 < len(data):
        if data[at] != 0xFF:
            if not scanned:
                return False
            at = data.find(b"\xff", at)
            if at < 0:
                return False
            continue
        m = at + 1
        while m < len(data) and data[m] == 0xFF:
            m += 1
        if m >= len(data):
            return False
        marker = data[m]
        if marker == 0x00 or 0xD0 <= marker <= 0xD7 or marker == 0x01:
            at = m + 1
            continue
        if marker == 0xD9:
            return scanned
        if m + 2 >= len(data):
            return False
        length = (data[m + 1] << 8) | data[m + 2]
        if length < 2 or m + 1 + length > len(data):
            return False
        scanned = scanned or marker == 0xDA
        at = m + 1 + length
    return False


def site_picture(path, original, cache, webp):
    """The bytes the pack holds for the picture at path (a PNG or a JPEG)."""
    png = path.lower().endswith(".png")
    if not png and "jpeg" in webp and not jpeg_whole(original):
        print(f"make_site: {path} is not a whole JPEG: packed as it is (the game names it)", file=sys.stderr)
        return original
    if png and "png" in webp:
        way, args = "lossless", ["-lossless", "-exact", "-z", "6"]
    elif not png and "jpeg" in webp:
        way, args = f"q{WEBP_QUALITY}", ["-q", str(WEBP_QUALITY)]
    else:
        way = None
    if way:
        made = cache.made(original, f"webp-{way}", "webp", lambda src, dst: run_tool(
            ["cwebp", "-quiet", "-metadata", "none", *args, src, "-o", dst], f"cwebp could not convert {path}"))
        if made is not None:
            return made if len(made) < len(original) else original
        # Left as it is: the game reports a picture cwebp cannot read as it does today.
        print(f"make_site: {path} is packed as it is", file=sys.stderr)
        return original
    if not png:
        return original
    made = cache.made(original, "optipng", "png", lambda src, dst: run_tool(
        ["optipng", "-quiet", "-o2", "-out", dst, src], f"optipng could not recompress {path}"))
    if made is None:
        fail(f"optipng could not recompress {path}")
    return made if len(made) < len(original) else original


def pack_sources(root, names, cache, webp):
    """Each name's bytes for the packs: the pictures made smaller (in parallel, through the
    cache), the rest as the asset tree has them."""
    tools = ["optipng"] + (["cwebp"] if webp else [])
    for tool in tools:
        if shutil.which(tool) is None:
            fail(f"{tool} is missing (Debian package {'webp' if tool == 'cwebp' else tool})")
    pictures = [n for n in names if n.lower().endswith((".png", ".jpg", ".jpeg"))]

    def one(name):
        path = os.path.join(root, name)
        with open(path, "rb") as f:
            return site_picture(path, f.read(), cache, webp)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        out = dict(zip(pictures, pool.map(one, pictures)))
    for name in names:
        if name not in out:
            with open(os.path.join(root, name), "rb") as f:
                out[name] = f.read()
    return out


def build_pack(sources, names):
    head = [b"FLPK", struct.pack("<I", len(names))]
    bodies = []
    sizes = {}
    for name in names:
        data = sources[name]
        raw = name.encode("utf-8")
        head.append(struct.pack("<H", len(raw)) + raw + struct.pack("<I", len(data)))
        bodies.append(data)
        sizes[name] = len(data)
    return b"".join(head + bodies), sizes


# --- PNG, just enough for the icons: 8-bit RGB/RGBA, not interlaced ------------------------
def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG")
    pos, idat, width = 8, [], 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _c, _f, interlace = struct.unpack(">IIBBBBB", chunk)
            if depth != 8 or colour not in (2, 6) or interlace:
                fail(f"{path}: only 8-bit RGB(A) without interlacing is read here")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat.append(chunk)
        pos += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    pixels = []
    for line in rows:
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            pixels.append(tuple(px) if channels == 4 else (px[0], px[1], px[2], 255))
    return width, height, pixels


def write_png(path, width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels[y * width + x])

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def menu_colour(root):
    """The average colour of the main menu's sky (the top tenth of its background)."""
    w, h, px = read_png(os.path.join(root, MENU_BACKGROUND))
    band = px[:w * max(1, h // 10)]
    return tuple(sum(p[i] for p in band) // len(band) for i in range(3))


# How much of an icon the magnifier takes: nearly all of one shown as it is ("any"), and
# the middle of a masked one ("maskable": a launcher may cut it to a circle of 80%).
ICON_FILL = {"any": 0.92, "maskable": 0.72}


def icon(root, size, background, path, fill):
    """The magnifier of the main menu on the menu's sky, scaled to size (area average)."""
    sw, sh, src = read_png(os.path.join(root, ICON_SOURCE))
    inner = size * fill
    scale = max(sw, sh) / inner
    off = (size - inner) / 2
    out = []
    for y in range(size):
        for x in range(size):
            # Area average over the source pixels under this one.
            x0, x1 = (x - off) * scale, (x + 1 - off) * scale
            y0, y1 = (y - off) * scale, (y + 1 - off) * scale
            acc = [0.0, 0.0, 0.0, 0.0]
            count = 0
            for sy in range(max(0, int(y0)), min(sh, max(int(y0) + 1, int(y1 + 0.999)))):
                for sx in range(max(0, int(x0)), min(sw, max(int(x0) + 1, int(x1 + 0.999)))):
                    p = src[sy * sw + sx]
                    a = p[3] / 255
                    for i in range(3):
                        acc[i] += p[i] * a
                    acc[3] += a
                    count += 1
            if count == 0:
                out.append(background)
                continue
            alpha = acc[3] / count
            colour = [acc[i] / acc[3] if acc[3] else 0 for i in range(3)]
            out.append(tuple(int(round(colour[i] * alpha + background[i] * (1 - alpha))) for i in range(3)))
    write_png(path, size, size, out)


def inline_scripts(shell, folder):
    """The shell with each INLINE placeholder replaced by its script's text, indented as the
    placeholder is."""
    def script(m):
        indent, path = m.group(1), os.path.join(folder, m.group(2))
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError as e:
            fail(f"cannot read the page's script {path}: {e.strerror}")
        if re.search(r"</script", text, re.IGNORECASE):
            fail(f"{path} holds a </script, which would end the page's script early")
        if "{{{" in text:
            fail(f"{path} holds a placeholder of its own")
        return "\n".join(indent + line if line else line for line in text.rstrip("\n").split("\n"))
    return INLINE.sub(script, shell)


def compress(path):
    for ext, cmd in ((".br", ["brotli", "-f", "-q", "11", "-o"]), (".gz", None)):
        out = path + ext
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            continue
        if cmd:
            if shutil.which("brotli") is None:
                fail("brotli is missing (Debian package brotli)")
            subprocess.run(cmd + [out, path], check=True)
        else:
            with open(out, "wb") as f:
                subprocess.run(["gzip", "-9", "-n", "-c", path], stdout=f, check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--site", required=True)
    ap.add_argument("--shell", required=True)
    ap.add_argument("--worker", required=True)
    ap.add_argument("--scripts", default=os.path.dirname(os.path.abspath(__file__)),
                    help="the folder of the page's scripts (default: this program's)")
    ap.add_argument("--screenshot", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                         "..", "..", "docs", "main-menu.png"),
                    help="a wide picture of the game for the install sheet (default: docs/main-menu.png; '' for none)")
    ap.add_argument("--phone-screenshot", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                               "screenshot-phone.png"),
                    help="the install sheet's picture of the game on a phone held sideways (default: "
                    "screenshot-phone.png beside this program; '' for none)")
    ap.add_argument("--picture-cache", help="where the recompressed and converted pictures are kept, by "
                    "the SHA-256 of each original (default: picture-cache beside the site)")
    ap.add_argument("--webp", default="jpeg",
                    help="the pictures shipped as WebP, decoded by the browser: 'jpeg' (lossy), 'png' "
                    "(lossless), both ('jpeg,png') or 'none' (default: %(default)s)")
    args = ap.parse_args()
    if not args.picture_cache:
        args.picture_cache = os.path.join(os.path.dirname(os.path.abspath(args.site)), "picture-cache")
    webp = {w for w in args.webp.split(",") if w and w != "none"}
    if webp - {"jpeg", "png"}:
        fail(f"--webp {args.webp}: give jpeg, png, jpeg,png or none")
    root, site = args.assets, args.site
    for f in ("index.js", "index.wasm"):
        if not os.path.isfile(os.path.join(site, f)):
            fail(f"{site} has no {f}: link the game first")
    if not os.path.isfile(os.path.join(root, MENU_BACKGROUND)):
        fail(f"{root} is not a generated asset tree (no {MENU_BACKGROUND})")

    groups = {}
    for name in asset_files(root):
        groups.setdefault(pack_of(name), []).append(name)
    packs_dir = os.path.join(site, "packs")
    os.makedirs(packs_dir, exist_ok=True)
    manifest_packs = {}
    keep = set()
    cache = PictureCache(args.picture_cache)
    sources = pack_sources(root, [n for names in groups.values() for n in names], cache, webp)
    pruned = cache.prune()
    for pack_id in sorted(groups, key=lambda p: (p != "core", p != "music", p != "play", len(p), p)):
        body, sizes = build_pack(sources, groups[pack_id])
        digest = hashlib.sha256(body).hexdigest()
        file = f"{pack_id}.{digest[:16]}.pack"
        keep.add(file)
        target = os.path.join(packs_dir, file)
        if not os.path.exists(target):
            with open(target + ".tmp", "wb") as f:
                f.write(body)
            os.replace(target + ".tmp", target)
        if pack_id in COMPRESSED_PACKS:
            compress(target)
        manifest_packs[pack_id] = {"url": f"packs/{file}", "sha256": digest, "size": len(body),
                                   "files": sorted(sizes)}
        if pack_id.startswith("scene-") and "play" in groups:
            manifest_packs[pack_id]["needs"] = ["play"]
    for stale in os.listdir(packs_dir):
        if re.sub(r"\.pack\..*$", ".pack", stale) not in keep:  # a pack or its copies
            os.remove(os.path.join(packs_dir, stale))

    with open(args.shell, encoding="utf-8") as f:
        shell = inline_scripts(f.read(), args.scripts)
    with open(args.worker, encoding="utf-8") as f:
        worker = f.read()
    version = hashlib.sha256()
    for f in ("index.js", "index.wasm"):
        with open(os.path.join(site, f), "rb") as fh:
            version.update(hashlib.sha256(fh.read()).digest())
    for p in manifest_packs.values():
        version.update(p["sha256"].encode())
    version.update(shell.encode())
    version.update(worker.encode())
    version = version.hexdigest()[:16]

    sky = menu_colour(root)
    colour = "#%02x%02x%02x" % sky
    icons = []
    for purpose, fill in ICON_FILL.items():
        for size in (192, 512):
            name = f"icon-{size}.png" if purpose == "any" else f"icon-{purpose}-{size}.png"
            icon(root, size, sky, os.path.join(site, name), fill)
            icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose})
    screenshots = []
    # The install sheet's pictures: a phone's (form factor "narrow", the phone held
    # sideways, made by the runner: frostlark-sim --frame 1688x780) and a wide one.
    for given, file, form, label in (
            (args.phone_screenshot, "screenshot-phone.png", "narrow", "The main menu on a phone held sideways"),
            (args.screenshot, "screenshot-menu.png", "wide", "The main menu on its snowy sky")):
        if not given:
            continue
        try:
            with open(given, "rb") as f:
                head = f.read(24)
        except OSError as e:
            fail(f"cannot read the screenshot {given}: {e.strerror}")
        if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
            fail(f"the screenshot {given} is not a PNG")
        shot_w, shot_h = struct.unpack(">II", head[16:24])
        if min(shot_w, shot_h) < 320 or max(shot_w, shot_h) > 3840 or max(shot_w, shot_h) > 2.3 * min(shot_w, shot_h):
            fail(f"the screenshot {given} is {shot_w} x {shot_h}: an install sheet takes 320 to 3840 pixels "
                 "a side, the long side at most 2.3 times the short")
        shutil.copyfile(given, os.path.join(site, file))
        screenshots.append({"src": file, "sizes": f"{shot_w}x{shot_h}", "type": "image/png",
                            "form_factor": form, "label": label})
    app_manifest = {
        "id": "./",
        "name": "Frostlark",
        "short_name": "Frostlark",
        "description": "Find the hidden objects in snowy winter scenes.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": colour,
        "background_color": colour,
        "icons": icons,
        "screenshots": screenshots,
    }
    with open(os.path.join(site, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(app_manifest, f, indent=1)

    packs_json = {"version": version, "packs": manifest_packs}
    preload = ['<link rel="preload" href="index.js" as="script">',
               '<link rel="preload" href="index.wasm" as="fetch" type="application/wasm" crossorigin>']
    if "core" in manifest_packs:
        preload.append(f'<link rel="preload" href="{manifest_packs["core"]["url"]}" as="fetch" crossorigin>')
    page = (shell.replace("{{{ SCRIPT }}}", '<script async src="index.js"></script>')
            .replace("{{{ PRELOAD }}}", "\n".join(preload))
            .replace("/*{{{ PACKS }}}*/null", json.dumps(packs_json, separators=(",", ":")))
            .replace("{{{ THEME }}}", colour))
    if "{{{" in page:
        fail(f"{args.shell} has a placeholder left: {page[page.index('{{{'):][:40]}")
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    shell_files = ["./", "index.js", "index.wasm", "manifest.webmanifest", "icon-192.png", "icon-512.png"]
    # What the worker checks each file against before it keeps or serves it: every pack and
    # every file it precaches ("./" is index.html).
    digests = {p["url"]: {"sha256": p["sha256"], "size": p["size"]} for p in manifest_packs.values()}
    for name in shell_files:
        with open(os.path.join(site, "index.html" if name == "./" else name), "rb") as fh:
            data = fh.read()
        digests[name] = {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data)}
    precache = shell_files + [manifest_packs[p]["url"] for p in ("core", "music", "play") if p in manifest_packs]
    worker = (worker.replace('"{{{ VERSION }}}"', json.dumps(version))
              .replace("/*{{{ PRECACHE }}}*/[]", json.dumps(precache))
              .replace("/*{{{ DIGESTS }}}*/{}", json.dumps(digests)))
    if "{{{" in worker:
        fail(f"{args.worker} has a placeholder left")
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    for f in COMPRESSED:
        compress(os.path.join(site, f))

    # Leftovers of the earlier single-file build.
    for old in ("index.data", "index.data.br", "index.data.gz"):
        if os.path.exists(os.path.join(site, old)):
            os.remove(os.path.join(site, old))
    total = {p: v["size"] for p, v in manifest_packs.items()}
    scenes = sum(v for p, v in total.items() if p.startswith("scene-"))
    promos = sum(v for p, v in total.items() if p.startswith("promo-"))
    print(f"make_site: version {version}, core {total.get('core', 0) // 1024} KiB, music "
          f"{total.get('music', 0) // 1024} KiB, play {total.get('play', 0) // 1024} KiB, "
          f"{sum(p.startswith('scene-') for p in total)} scene packs {scenes // 1024} KiB, "
          f"{sum(p.startswith('promo-') for p in total)} promotion pictures {promos // 1024} KiB, "
          f"index.wasm.br {os.path.getsize(os.path.join(site, 'index.wasm.br')) // 1024} KiB, "
          f"{len(cache.used)} pictures in the cache ({pruned} unused pruned)")


if __name__ == "__main__":
    main()
