#!/usr/bin/env bash
# Renders the PNGs that the program loads from the SVG sources beside them: each picture at its
# size and at twice it (the "@2x" twin for high-DPI screens), the icon at 48 and 96 pixels.
# Needs rsvg-convert (librsvg2-bin) and the fonts the SVGs name (DejaVu Sans, WenQuanYi Micro Hei).
set -euo pipefail
cd "$(dirname "$0")"

for picture in banner logo share; do
    rsvg-convert --zoom 1 "$picture.svg" -o "$picture.png"
    rsvg-convert --zoom 2 "$picture.svg" -o "$picture@2x.png"
done
rsvg-convert --width 48 --height 48 quillomat-icon.svg -o quillomat-icon-48.png
rsvg-convert --width 96 --height 96 quillomat-icon.svg -o quillomat-icon-96.png
