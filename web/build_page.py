#!/usr/bin/env python3
"""Makes pomrin.html: the whole game in one page that plays offline, from
disk or any static server. It embeds the module (its JavaScript and its
WebAssembly), the title as the module first shows it, the front, the
pictures and the Japanese faces subset to the characters of the game's own
texts, with smaller cuts of them holding only the title's characters. The
subset faces are derived fonts under the IPA Font License: they carry names
of their own, and the licence text ships in the page and beside it.

With --site it also makes the folder to host: a page carrying only the
title, which fetches the module, the faces, the pictures and the licence
from files beside it once the title is painted; a web app manifest with
icons drawn from the game's own icon; and a service worker that keeps every
file for play without a network.

The page is all ASCII, which the browser reads fastest: every other
character is written as an escape of the language around it."""
import argparse
import base64
import gzip
import hashlib
import io
import json
import pathlib
import re
import shutil
import subprocess
import urllib.parse

from fontTools import subset
from fontTools.ttLib import TTFont

# The faces the designs name, as the desktop picks them, with the family
# name each subset carries.
FACES = [
    ("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf", "Pomrin PMincho"),
    ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "Pomrin Gothic"),
    ("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", "Pomrin PGothic"),
]
LICENCE = pathlib.Path("/usr/share/doc/fonts-ipafont-gothic/copyright")
# Where the game's texts are: every screen, the run time, the page and its front.
TEXT_FOLDERS = ["shell", "campaign", "title", "chapter1", "chapter2", "minigames", "story", "web/page", "web/page/front"]
# The characters FreeType's automatic hinting measures a whole face by (the
# standard characters and blue zones of its CJK and Latin scripts). A cut of
# a face keeps those the whole face has, so its glyphs come out hinted, and
# drawn, exactly as the whole face's.
HINTING_REFERENCES = ("田囗他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
                      "个为人以個大有主些因它想意生當看着者自著裡过还进進過道還THEZOCQSLUfijkdbhxzroescpqgjy0")


def game_characters(root):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in TEXT_FOLDERS:
        for path in sorted((root / folder).iterdir()):
            if path.suffix in (".cpp", ".h", ".js", ".html"):
                chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x20)
    return "".join(sorted(chars))


def subset_face(path, family, text):
    font = TTFont(path)
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.name_languages = [0x409]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    # A derived font must not carry the original's name.
    names = font["name"]
    postscript = family.replace(" ", "") + "-Subset"
    for record_id, value in ((1, family), (3, postscript), (4, family), (6, postscript)):
        names.setName(value, record_id, 3, 1, 0x409)
        names.setName(value, record_id, 1, 0, 0)
    names.names = [n for n in names.names if n.nameID in (0, 1, 2, 3, 4, 5, 6, 13, 14)]
    for record in names.names:
        if record.nameID == 5:
            record.string = str(record.toUnicode()) + "; subset for ポムリン学園"
    out = io.BytesIO()
    options.flavor = "woff2"
    subset.save_font(font, out, options)
    return out.getvalue()


def licence_text():
    """The IPA Font License (Japanese and English) as Debian ships it."""
    lines = LICENCE.read_text(encoding="utf-8").splitlines()
    start = max(i for i, line in enumerate(lines) if line == "License: IPA-1")
    text = ["ポムリン学園のページには、IPAフォント（IPAゴシック、IPA Pゴシック、IPA P明朝）から",
            "ゲームの文字だけを取り出した派生フォント Pomrin Gothic、Pomrin PGothic、",
            "Pomrin PMincho が含まれます。これらは IPAフォントライセンスv1.0 の下で頒布されます。",
            "Copyright: 2020-2021 Japanese Character Information Technology Promotion Council (CITPC)",
            "Source: https://moji.or.jp/ipafont/", ""]
    for line in lines[start + 1:]:
        if line.startswith("License:"):
            break
        text.append("" if line.strip() == "." else line[1:])
    return "\n".join(text).rstrip() + "\n"


def script_safe(code):
    # Nothing in an embedded script may end its element early.
    return re.sub(r"</(script)", r"<\\/\1", code, flags=re.IGNORECASE)


def non_ascii(text, escape):
    return re.sub(r"[^\x00-\x7f]", lambda m: escape(m.group(0)), text)


def ascii_html(text):
    return non_ascii(text, lambda c: f"&#x{ord(c):x};")


def ascii_css(text):
    return non_ascii(text, lambda c: f"\\{ord(c):06x}")


def ascii_script(code):
    # As UTF-16 units, which strings, templates and patterns all take.
    def units(c):
        data = c.encode("utf-16-be")
        return "".join(f"\\u{data[i] << 8 | data[i + 1]:04x}" for i in range(0, len(data), 2))
    return script_safe(non_ascii(code, units))


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings_in(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item)


def unicode_range(text):
    """The characters as a CSS unicode-range, runs joined."""
    runs = []
    for c in sorted({ord(c) for c in text}):
        if runs and runs[-1][1] == c - 1:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs)


def faces_of(text):
    return [(family, subset_face(path, family, text)) for path, family in FACES]


def embedded(faces):
    return [[family, base64.b64encode(data).decode()] for family, data in faces]


def packed(data):
    """Gzip, which the page unpacks with the browser's own DecompressionStream, in base64."""
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode()


def svg_address(svg):
    source = re.sub(r">\s+<", "><", svg.read_text(encoding="utf-8").strip())
    return "data:image/svg+xml;charset=utf-8," + urllib.parse.quote(source, safe=" =:/;,.-_'()")


def picture_table(root):
    return {svg.name: svg_address(svg) for svg in sorted((root / "assets").glob("*.svg"))}


# The front's files, in the order the page reads them; each is one concern.
# They share one scope: the page's script wraps them in a single function.
FRONT_FILES = ["drawing.js", "window.js", "front.js", "focus.js", "dialogs.js", "fault.js", "replay.js", "startup.js"]


def front_script(page_dir):
    """The page's front: each screen drawn from its design table as a window
    with its title bar and close box, its controls as the page's own elements,
    message boxes as modal dialogs shown over the screens as they stood when
    each one opened, and `pomrin.replay(text)` driving the same elements as the
    player. The game itself is the module (PomrinModule); the title is drawn
    before it is ready, from the build's snapshot of it."""
    parts = [(page_dir / "front" / name).read_text(encoding="utf-8") for name in FRONT_FILES]
    # V8 compiles every function with the script instead of at its first
    # call: drawing the title calls most of them.
    return "//# allFunctionsCalledOnLoad\n'use strict';\n(() => {\n" + "\n".join(parts) + "})();\n"


# The site's name and colours, for the manifest.
NAME = "ポムリン学園"
BACKGROUND = "#4d6f8f"
ICON_SIZES = (192, 512)


def write_site(site, root, page_for, game, licence):
    """The folder to host: the page, the files it fetches, the manifest,
    the icons and the service worker; nothing else, as the worker keeps
    every file there."""
    shutil.rmtree(site, ignore_errors=True)
    site.mkdir(parents=True)
    files = {
        "module": "pomrin_module.js",
        "wasm": "pomrin_module.wasm",
        "pictures": "pictures.json",
        "licence": "IPA_Font_License.txt",
        "faces": [[family, f"{family.replace(' ', '')}.woff2"] for family, _ in game["faces"]],
        "worker": "service-worker.js",
    }
    (site / files["module"]).write_bytes(game["module"])
    (site / files["wasm"]).write_bytes(game["wasm"])
    (site / files["pictures"]).write_text(json.dumps(game["pictures"]), encoding="utf-8")
    (site / files["licence"]).write_text(licence, encoding="utf-8")
    for (_, data), (_, name) in zip(game["faces"], files["faces"]):
        (site / name).write_bytes(data)
    icon = root / "assets" / "icon.svg"
    (site / "icon.svg").write_bytes(icon.read_bytes())
    icons = [{"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"}]
    for size in ICON_SIZES:
        name = f"icon-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(site / name), str(icon)],
                       check=True)
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png"})
    manifest = {
        "id": "./", "name": NAME, "short_name": NAME, "lang": "ja",
        "description": "24週間、7つの能力を鍛え、3人の相手とデートする学園恋愛シミュレーション",
        "start_url": "./", "scope": "./", "display": "standalone",
        "background_color": BACKGROUND, "theme_color": BACKGROUND, "icons": icons,
    }
    (site / "manifest.webmanifest").write_text(json.dumps(manifest, ensure_ascii=False, indent=1), encoding="utf-8")
    head = ('<link rel="icon" type="image/svg+xml" href="icon.svg">'
            '<link rel="apple-touch-icon" href="icon-192.png">'
            '<link rel="manifest" href="manifest.webmanifest">')
    (site / "index.html").write_text(page_for(head, {"files": files}), encoding="ascii")
    # The worker keeps every file; its set is named by their contents.
    kept = sorted(p.name for p in site.iterdir() if p.name != files["worker"])
    version = hashlib.sha256(b"".join((site / name).read_bytes() for name in kept)).hexdigest()[:16]
    worker = (root / "web" / "page" / "worker.js").read_text(encoding="utf-8")
    worker = worker.replace("/*VERSION*/", version).replace("/*FILES*/", json.dumps(["./"] + kept))
    (site / files["worker"]).write_text(worker, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--module", required=True, type=pathlib.Path)
    parser.add_argument("--wasm", required=True, type=pathlib.Path)
    parser.add_argument("--title", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--site", type=pathlib.Path)
    args = parser.parse_args()
    page_dir = args.root / "web" / "page"
    template = (page_dir / "page.html").read_text(encoding="utf-8")
    pictures = picture_table(args.root)

    # The title, drawn before the module is ready: its pictures, and faces cut
    # to what it shows and to the page's own words around it.
    snapshot = json.loads(args.title.read_text(encoding="utf-8"))
    named = set(strings_in(snapshot))
    shown = "".join(sorted(named)) + template
    text = game_characters(args.root)
    references = "".join(c for c in HINTING_REFERENCES if c in text)
    title = {
        "snapshot": snapshot,
        "pictures": {name: uri for name, uri in pictures.items() if name in named},
        "faces": embedded(faces_of(shown + references)),
        "unicodeRange": unicode_range(shown),
    }
    # What the game needs once the title is painted: its module, the
    # pictures, the whole faces and the faces' licence.
    licence = licence_text()
    game = {
        "module": args.module.read_bytes(),
        "wasm": args.wasm.read_bytes(),
        "pictures": pictures,
        "faces": faces_of(text),
    }

    def page_for(head, data):
        parts = {
            "<!--HEAD-->": head,
            "/*STYLE*/": ascii_css((page_dir / "style.css").read_text(encoding="utf-8")),
            "/*TITLE*/": script_safe(json.dumps(title)),
            "/*FRONT*/": ascii_script(front_script(page_dir)),
            "/*GAME*/": script_safe(json.dumps(data)),
        }
        # Each mark is replaced once, in one pass, so no embedded text is read again.
        return re.sub("|".join(re.escape(mark) for mark in parts), lambda m: parts[m.group(0)], ascii_html(template))

    # The single page keeps it all as data, read only once the title is painted.
    page = page_for(f'<link rel="icon" type="image/svg+xml" href="{svg_address(args.root / "assets" / "icon.svg")}">', {
        "module": packed(game["module"]),
        "wasm": packed(game["wasm"]),
        "pictures": packed(json.dumps(pictures).encode()),
        "faces": embedded(game["faces"]),
        "licence": packed(licence.encode()),
    })
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "pomrin.html").write_text(page, encoding="ascii")
    (args.out / "IPA_Font_License.txt").write_text(licence, encoding="utf-8")
    if args.site:
        write_site(args.site, args.root, page_for, game, licence)


if __name__ == "__main__":
    main()
