#!/usr/bin/env python3
"""Makes pomrin.html: the whole game in one page that plays offline, from
disk or any static server. It embeds the module (its JavaScript and its
WebAssembly), the title as the module first shows it, the front, the
pictures and the Japanese faces subset to the characters of the game's own
texts, with smaller cuts of them holding only the title's characters. The
subset faces are derived fonts under the IPA Font License: they carry names
of their own, and the licence text ships in the page and beside it.

The page is all ASCII, which the browser reads fastest: every other
character is written as an escape of the language around it."""
import argparse
import base64
import gzip
import io
import json
import pathlib
import re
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
# Where the game's texts are: every screen, the run time and the page.
TEXT_FOLDERS = ["shell", "campaign", "title", "chapter1", "chapter2", "minigames", "story", "web/page"]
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
    return [[family, base64.b64encode(subset_face(path, family, text)).decode()] for path, family in FACES]


def packed(data):
    """Gzip, which the page unpacks with the browser's own DecompressionStream, in base64."""
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode()


def picture_table(root):
    pictures = {}
    for svg in sorted((root / "assets").glob("*.svg")):
        source = re.sub(r">\s+<", "><", svg.read_text(encoding="utf-8").strip())
        pictures[svg.name] = "data:image/svg+xml;charset=utf-8," + urllib.parse.quote(source, safe=" =:/;,.-_'()")
    return pictures



# The front's files, in the order the page reads them; each is one concern.
# They share one scope: the page's script wraps them in a single function.
FRONT_FILES = ["colours.js", "drawing.js", "window.js", "front.js", "dialogs.js", "replay.js", "startup.js"]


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--module", required=True, type=pathlib.Path)
    parser.add_argument("--wasm", required=True, type=pathlib.Path)
    parser.add_argument("--title", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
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
        "faces": faces_of(shown + references),
        "unicodeRange": unicode_range(shown),
    }
    # What the game needs once the title is painted, kept as data the page
    # reads only then: its module, the pictures, the whole faces and the
    # faces' licence.
    licence = licence_text()
    game = {
        "module": packed(args.module.read_bytes()),
        "wasm": packed(args.wasm.read_bytes()),
        "pictures": packed(json.dumps(pictures).encode()),
        "faces": faces_of(text),
        "licence": packed(licence.encode()),
    }

    parts = {
        "/*STYLE*/": ascii_css((page_dir / "style.css").read_text(encoding="utf-8")),
        "/*TITLE*/": script_safe(json.dumps(title)),
        "/*FRONT*/": ascii_script(front_script(page_dir)),
        "/*GAME*/": script_safe(json.dumps(game)),
    }
    # Each mark is replaced once, in one pass, so no embedded text is read again.
    page = re.sub("|".join(re.escape(mark) for mark in parts), lambda m: parts[m.group(0)], ascii_html(template))
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "pomrin.html").write_text(page, encoding="ascii")
    (args.out / "IPA_Font_License.txt").write_text(licence, encoding="utf-8")


if __name__ == "__main__":
    main()
