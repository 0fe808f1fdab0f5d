#!/usr/bin/python3
"""Writes presentation/face_metrics.h: the vertical metrics of the IPA faces
the game draws in, per em, read from the font files with fontTools.

    /usr/bin/python3 presentation/face_metrics.py > presentation/face_metrics.h

The desktop's text engine sets a face's lines from the ascent the font
gives and the descent that reaches below the baseline on Windows (OS/2
winDescent), with the line gap of its horizontal header; the table keeps
those three numbers, so both fronts work out the same line height."""
from fontTools.ttLib import TTFont

FACES = [  # (the design's face, the file the desktop picks for it)
    ("Mincho", "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf"),
    ("Gothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"),
    ("PGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"),
]


def main():
    print("// Made by presentation/face_metrics.py from the IPA font files; do not edit.")
    print("#pragma once")
    print()
    print("namespace pomrin::presentation {")
    print()
    print("// A face's vertical metrics in font units, and its units per em.")
    print("struct FaceMetrics {")
    print("    int unitsPerEm, ascent, descent, lineGap;")
    print("};")
    print()
    for face, path in FACES:
        font = TTFont(path)
        em = font["head"].unitsPerEm
        ascent = font["hhea"].ascent
        descent = font["OS/2"].usWinDescent
        gap = font["hhea"].lineGap
        print(f"inline constexpr FaceMetrics k{face}Metrics{{{em}, {ascent}, {descent}, {gap}}};  // {path.split('/')[-1]}")
    print()
    print("}  // namespace pomrin::presentation")


main()
