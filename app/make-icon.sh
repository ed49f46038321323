#!/usr/bin/env bash
# Renders quillomat.ico, the Windows icon of quillomat.exe, from the globe's SVG source: each size
# drawn on its own, so that 16 and 32 pixels stay crisp, and 256 for large icon views.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert. Run it after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=()
for size in 16 24 32 48 256; do
    rsvg-convert --width "$size" --height "$size" ../assets/quillomat-icon.svg -o "$work/icon-$size.png"
    pictures+=("$work/icon-$size.png")
done
convert "${pictures[@]}" quillomat.ico
