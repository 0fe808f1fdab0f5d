#!/usr/bin/env python3
"""Makes pomrin.html: the whole game in one page that plays offline, from
disk or any static server. It embeds the module (with its WebAssembly), the
front, the pictures and the Japanese faces subset to the characters of the
game's own texts. The subset faces are derived fonts under the IPA Font
License: they carry names of their own, and the licence text ships in the
page and beside it."""
import argparse
import base64
import io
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
TEXT_FOLDERS = ["shell", "chapter1", "chapter2", "minigames", "story", "web/page"]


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


def html_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def script_safe(code):
    # Nothing in an embedded script may end its element early.
    return re.sub(r"</(script)", r"<\\/\1", code, flags=re.IGNORECASE)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--module", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    page_dir = args.root / "web" / "page"

    text = game_characters(args.root)
    # The faces are added from the page's script as binary data: no data
    # address to fetch and decode on the way to the first paint.
    faces = []
    for path, family in FACES:
        data = base64.b64encode(subset_face(path, family, text)).decode("ascii")
        faces.append(f'["{family}","{data}"]')
    faces_js = ("for (const [family, data] of [" + ",".join(faces) + "]) {\n"
                "  const text = atob(data);\n"
                "  const bytes = new Uint8Array(text.length);\n"
                "  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);\n"
                "  document.fonts.add(new FontFace(family, bytes));\n}")

    pictures = {}
    for svg in sorted((args.root / "assets").glob("*.svg")):
        source = re.sub(r">\s+<", "><", svg.read_text(encoding="utf-8").strip())
        pictures[svg.name] = "data:image/svg+xml;charset=utf-8," + urllib.parse.quote(source, safe=" =:/;,.-_'()")
    pictures_js = "window.POMRIN_PICTURES = {" + ",".join(
        f'"{name}":"{uri}"' for name, uri in pictures.items()) + "};"

    licence = licence_text()
    parts = {
        "/*FONTS*/": faces_js,
        "/*STYLE*/": (page_dir / "style.css").read_text(encoding="utf-8"),
        "/*LICENCE*/": html_escape(licence),
        "/*PICTURES*/": script_safe(pictures_js),
        "/*MODULE*/": script_safe(args.module.read_text(encoding="utf-8")),
        "/*FRONT*/": script_safe((page_dir / "front.js").read_text(encoding="utf-8")),
    }
    page = (page_dir / "page.html").read_text(encoding="utf-8")
    # Each mark is replaced once, in one pass, so no embedded text is read again.
    page = re.sub("|".join(re.escape(mark) for mark in parts), lambda m: parts[m.group(0)], page)
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "pomrin.html").write_text(page, encoding="utf-8")
    (args.out / "IPA_Font_License.txt").write_text(licence, encoding="utf-8")


if __name__ == "__main__":
    main()
