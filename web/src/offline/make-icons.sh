#!/bin/sh
# Renders the program's icon into the page's installable icons (public/icons).
# Run from web/ after the icon changes; needs rsvg-convert (librsvg2-bin).
set -eu
icon=../figures/volterna.svg
out=public/icons
mkdir -p "$out"
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" --output "$out/icon-$size.png" "$icon"
done
cp "$icon" "$out/volterna.svg"
