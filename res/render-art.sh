#!/bin/sh
# Renders every PNG in this folder from its SVG source: the bitmaps at 1x,
# 2x and 3x (banner.png, banner@2x.png, banner@3x.png), for screens that
# scale, and the program icon in each of its sizes.
#
#   res/render-art.sh
#
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and optipng
# (Debian: apt-get install librsvg2-bin imagemagick optipng). Text is set in
# Liberation Sans (fonts-liberation), which must be installed for the banners.
# The output carries no time stamps or other metadata, so the same tools give
# the same files.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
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

# icons: vardex.ico from the icon's PNGs up to 256 px
icons() {
    (cd "$here" && convert icon_16.png icon_24.png icon_32.png icon_48.png icon_64.png \
        icon_128.png icon_256.png -strip "$tmp/vardex.ico")
    mv "$tmp/vardex.ico" "$here/vardex.ico"
}

# bitmap NAME W H: NAME.png at W x H, NAME@2x.png and NAME@3x.png at two and
# three times that, each drawn from the source at its own size
bitmap() {
    opaque "$1.svg" "$1.png" "$2" "$3"
    for scale in 2 3; do
        opaque "$1.svg" "$1@${scale}x.png" $(($2 * scale)) $(($3 * scale))
    done
}

# alpha SRC OUT SIZE: 32-bit RGBA
alpha() {
    rsvg-convert -w "$3" -h "$3" "$here/$1" -o "$tmp/out.png"
    convert "$tmp/out.png" -strip -define png:color-type=6 -define png:bit-depth=8 "$tmp/rgba.png"
    optipng -quiet -nc -nb -strip all -o5 "$tmp/rgba.png"
    mv "$tmp/rgba.png" "$here/$2"
}

bitmap banner       600 85
bitmap about_banner 376 48
# Every language's flag that has a source.
for flag in "$here"/flag_*.svg; do
    name=$(basename "$flag" .svg)
    bitmap "$name" 31 22
done

# The program icon: pixel-fitted sources for the small sizes, icon.svg above
# them. It needs no 2x renders: a screen that scales takes its larger sizes.
alpha icon_16.svg icon_16.png  16
alpha icon_24.svg icon_24.png  24
alpha icon_32.svg icon_32.png  32
alpha icon_48.svg icon_48.png  48
for size in 64 128 256; do
    alpha icon.svg "icon_$size.png" "$size"
done
# The same sizes in one file, the icon of vardex-calc.exe on Windows.
icons

echo "render-art.sh: done"
