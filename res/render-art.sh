#!/bin/sh
# Renders every PNG in this folder from its SVG source.
#
#   res/render-art.sh              write the PNGs beside their sources
#   res/render-art.sh DIR          also write 2x renders into DIR, for checking
#
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and optipng
# (Debian: apt-get install librsvg2-bin imagemagick optipng). Text is set in
# Liberation Sans (fonts-liberation), which must be installed for the banners.
# The output carries no time stamps or other metadata, so the same tools give
# the same files.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
preview=${1:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for tool in rsvg-convert convert optipng; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render-art.sh: $tool not found" >&2; exit 1; }
done
fc-match "Liberation Sans:bold" 2>/dev/null | grep -q Liberation ||
    echo "render-art.sh: warning: Liberation Sans not installed; the banners will use another font" >&2

# opaque SRC OUT W H: 24-bit RGB without alpha
opaque() {
    rsvg-convert -w "$3" -h "$4" "$here/$1" -o "$tmp/out.png"
    convert "$tmp/out.png" -background white -alpha remove -alpha off -strip \
        -define png:color-type=2 -define png:bit-depth=8 "$tmp/rgb.png"
    optipng -quiet -nc -nb -strip all -o5 "$tmp/rgb.png"
    mv "$tmp/rgb.png" "$here/$2"
}

# alpha SRC OUT SIZE: 32-bit RGBA
alpha() {
    rsvg-convert -w "$3" -h "$3" "$here/$1" -o "$tmp/out.png"
    convert "$tmp/out.png" -strip -define png:color-type=6 -define png:bit-depth=8 "$tmp/rgba.png"
    optipng -quiet -nc -nb -strip all -o5 "$tmp/rgba.png"
    mv "$tmp/rgba.png" "$here/$2"
}

# check SRC OUT W H: 2x render into the preview folder
check() {
    [ -n "$preview" ] || return 0
    mkdir -p "$preview"
    rsvg-convert -w $(($3 * 2)) -h $(($4 * 2)) "$here/$1" -o "$preview/${2%.png}@2x.png"
}

opaque banner.svg       banner.png       600 85;  check banner.svg banner.png 600 85
opaque about_banner.svg about_banner.png 376 48;  check about_banner.svg about_banner.png 376 48
for lang in en de es; do
    opaque "flag_$lang.svg" "flag_$lang.png" 31 22; check "flag_$lang.svg" "flag_$lang.png" 31 22
done

# the program icon: pixel-fitted sources for the small sizes, icon.svg above them
alpha icon_16.svg icon_16.png  16;  check icon_16.svg icon_16.png 16 16
alpha icon_24.svg icon_24.png  24;  check icon_24.svg icon_24.png 24 24
alpha icon_32.svg icon_32.png  32;  check icon_32.svg icon_32.png 32 32
alpha icon_48.svg icon_48.png  48;  check icon_48.svg icon_48.png 48 48
for size in 64 128 256; do
    alpha icon.svg "icon_$size.png" "$size"; check icon.svg "icon_$size.png" "$size" "$size"
done

echo "render-art.sh: done"
