#!/usr/bin/env bash
# Renders the pictures that the program loads from the SVG sources beside them: each picture at its
# size and at twice it (the "@2x" twin for high-DPI screens), the icon at 48 and 96 pixels. The
# banner and the logo, the largest pictures shown at start, are kept as uncompressed BMP, which
# reads in a fraction of the time a PNG takes to decode.
# Needs rsvg-convert (librsvg2-bin), ImageMagick's convert, and the fonts the SVGs name (DejaVu Sans,
# WenQuanYi Micro Hei).
set -euo pipefail
cd "$(dirname "$0")"

for picture in banner logo share; do
    rsvg-convert --zoom 1 "$picture.svg" -o "$picture.png"
    rsvg-convert --zoom 2 "$picture.svg" -o "$picture@2x.png"
done
for picture in banner banner@2x logo logo@2x; do
    convert "$picture.png" "BMP3:$picture.bmp"
    rm "$picture.png"
done
rsvg-convert --width 48 --height 48 quillomat-icon.svg -o quillomat-icon-48.png
rsvg-convert --width 96 --height 96 quillomat-icon.svg -o quillomat-icon-96.png
