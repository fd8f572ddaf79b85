#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture under images/ from the drawings under src/ (and kerbo.svg).
# Needs rsvg-convert (librsvg2-bin) and ImageMagick. Run it after changing a drawing and
# commit the rendered files with it.
set -euo pipefail
cd "$(dirname "$0")"
out=images
mkdir -p "$out"

png() { rsvg-convert --format=png "$1" -o "$out/$2"; }
selected() { rsvg-convert --format=png --stylesheet=src/tool-selected.css "$1" -o "$out/$2"; }
# One-image .ico files, 32-bit with alpha.
ico() {
    local tmp; tmp=$(mktemp --suffix=.png)
    rsvg-convert --format=png "$1" -o "$tmp"
    convert "$tmp" "$out/$2"
    rm -f "$tmp"
}

png src/icon-16.svg kerbo-icon16x16.png
# The sizes trays draw their icons at, each from the drawing made for the nearest grid.
sized() { rsvg-convert --format=png --width="$2" --height="$2" "$1" -o "$out/kerbo-icon$2x$2.png"; }
sized src/icon-24.svg 22
sized src/icon-24.svg 24
sized kerbo.svg 32
sized kerbo.svg 48
ico src/icon-24.svg kerbo-icon24x24.ico
ico kerbo.svg kerbo-icon32x32.ico

png src/panel.svg kerbo-panel-bg.png
png src/esc-button.svg ui_esc_button.png

for tool in drawing:pen arrow:arrow rect:rect text:text select:select crop:crop; do
    name=${tool%%:*} src=src/${tool#*:}.svg
    png "$src" "ui_${name}_button.png"
    selected "$src" "ui_${name}_button_hover.png"
done
png src/crop-cancel.svg ui_crop_button_cancel.png
png src/undo.svg ui_undo_button.png
png src/redo.svg ui_redo_button.png

# The crop grip is a colour picture plus a grey mask that becomes its alpha channel. Both are
# plain RGB without alpha, and stored without PNG compression so the resource compiler's own
# compression has something to work on.
for grip in resize:ui_resize.png resize-alpha:ui_resize_a.png; do
    tmp=$(mktemp --suffix=.png)
    rsvg-convert --format=png "src/${grip%%:*}.svg" -o "$tmp"
    convert "$tmp" -background black -alpha remove -alpha off -type TrueColor \
        -define png:compression-level=0 -define png:exclude-chunks=date,time \
        "PNG24:$out/${grip#*:}"
    rm -f "$tmp"
done

png src/delete.svg delete-icon.png
png src/go.svg go-icon.png
