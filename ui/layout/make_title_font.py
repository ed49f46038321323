#!/usr/bin/env python3
"""Builds the banner title's font: the installed WenQuanYi Micro Hei cut down to the title's Chinese
characters and printable ASCII, renamed so that it never stands in for the whole font.

FreeType's auto-hinter measures a CJK font's blue zones on a fixed set of reference characters; they
stay in the subset, so the title is hinted, and so drawn, exactly as with the full font.

usage: make_title_font.py <installed font> <title_text.h> <output .ttf> <family>
"""
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# FreeType's CJK blue-zone reference characters (afblue.dat) and the standard character 田.
AUTOHINTER_REFERENCE = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人以個大有主些因它想意生當看着者自著裡过还进進過道還她将將年得情最样樣通即吗吧听呢品响嗎师師收断"
    "斷明眼間间际陈限除陳随際隨事前學或政斯新沒没然特现球第經谁起例別别制动動增指朝期构物确种調调費费都田"
)


def title_text(header: str) -> str:
    """The title's literals as title_text.h holds them, so that the font follows the one copy of the
    text. The product's name joins them as a macro; it is ASCII, which the font keeps whole anyway."""
    with open(header, encoding="utf-8") as file:
        match = re.search(r"kTitleText\[\] = ([^;]+);", file.read())
    if match is None:
        sys.exit(f"make_title_font.py: no kTitleText in {header}")
    return "".join(re.findall(r'"([^"]*)"', match.group(1)))


def main(source: str, header: str, output: str, family: str) -> None:
    font = TTFont(source, fontNumber=0, lazy=False)
    options = subset.Options()
    options.drop_tables += ["FFTM"]  # a FontForge time stamp that fontTools cannot cut down
    subsetter = subset.Subsetter(options)
    codepoints = {ord(c) for c in title_text(header) + AUTOHINTER_REFERENCE} | set(range(0x20, 0x7F))
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4])
