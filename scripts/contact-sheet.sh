#!/usr/bin/env bash
# Renders every picture the build wrote (cg/, ui/, en/ui/ and the icon) into one PNG for review,
# grouped by kind, each picture enlarged without smoothing and labelled with its file name:
# walking-screen pictures tenfold as the game shows them, faces doubled, backgrounds fivefold.
#   scripts/contact-sheet.sh [BUILD_DIR] [OUT.png]     (defaults: build, build/contact-sheet.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/contact-sheet.png}
font=$(fc-match -f '%{file}' 'IPAPGothic')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The enlargement of a picture, by its size.
factor() {
  case "$(identify -format '%wx%h' "$1")" in
    75x150) echo 2 ;;
    60x50) echo 5 ;;
    100x30) echo 3 ;;
    *) echo 10 ;;
  esac
}

# One row of the sheet: every picture of a kind, labelled.
row() {  # name, pictures...
  local name=$1 args=() f png label
  shift
  for f in "$@"; do
    label=${f#"$build"/}
    label=${label#icons/hicolor/*/}
    png="$work/${label//\//_}.png"
    convert "$f" -filter point -resize "$(factor "$f")00%" "$png"
    args+=(-label "$label" "$png")
  done
  montage -font "$font" -pointsize 14 -background '#404040' -fill white \
    "${args[@]}" -tile 10x -geometry '+8+8' "$work/row_$name.png"
}

shopt -s nullglob
sizes() { for f in "$@"; do echo "$(identify -format '%wx%h' "$f") $f"; done; }
row road $(sizes "$build"/cg/*.bmp | awk '$1 == "10x10" {print $2}' | sort -V)
row faces $(sizes "$build"/cg/*.bmp | awk '$1 == "75x150" {print $2}')
row backgrounds $(sizes "$build"/cg/*.bmp | awk '$1 == "60x50" {print $2}')
row ui "$build"/ui/*.bmp "$build"/en/ui/*.bmp
row icon "$build"/icons/hicolor/16x16/apps/zandoria.png
convert -background '#404040' "$work"/row_road.png "$work"/row_faces.png \
  "$work"/row_backgrounds.png "$work"/row_ui.png "$work"/row_icon.png -gravity west -append "$out"
echo "$out"
