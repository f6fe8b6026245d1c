#!/usr/bin/python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""The contrast of each caption and box text with what is behind it, read from a screenshot.

    contrast.py SHOT LEFT TOP MODE [BOX...]

SHOT is a screenshot at 96 dpi whose window client area begins at LEFT, TOP; MODE is the main
window's mode it shows (0: the About window). Every label, option button and command button of
that window or mode with a caption is measured, and each BOX named (one that holds text). Within
each control's place, as tests/windows.json writes it, the commonest colour is the background
and the ink is the colour, among those of at least two pixels, that stands out from it most. Prints each control's contrast (WCAG's ratio) and exits 1 if one is under 4.5.
"""
import os
import subprocess
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from written_out import WINDOWS, place_of  # noqa: E402

MEASURED = {"label", "option button", "command button"}


def luminance(rgb):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (channel(v) for v in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def ratio(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Picture:
    """A screenshot's pixels, read through ImageMagick as a binary PPM."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        fields = data.split(maxsplit=4)  # P6, width, height, 255, the pixels
        self.width, self.pixels = int(fields[1]), fields[4]

    def colours(self, left, top, width, height):
        found = Counter()
        for y in range(top, top + height):
            row = self.pixels[3 * (y * self.width + left):3 * (y * self.width + left + width)]
            found.update(zip(row[0::3], row[1::3], row[2::3]))
        return found


def contrast(image, left, top, width, height):
    colours = image.colours(left, top, width, height)
    background = colours.most_common(1)[0][0]
    # Thin glyphs at 96 dpi are drawn mostly in their anti-aliased greys: the text's own colour
    # may cover only a couple of pixels, but a stray one is not a stroke.
    strokes = [colour for colour, count in colours.items() if count >= 2]
    return max(ratio(background, colour) for colour in strokes)


def main():
    shot, left, top, mode = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    controls = WINDOWS["aboutWindow"]["controls"] if mode == 0 else WINDOWS["main"]["controls"]
    names = [c["name"] for c in controls if c["kind"] in MEASURED and c["caption"].strip()]
    if mode == 1:
        names.append(WINDOWS["main"]["modeLabel"]["name"])
    image = Picture(shot)
    faint = []
    for name in names + sys.argv[5:]:
        shown, x, y, width, height = place_of(name, "about" if mode == 0 else "main")
        if shown != mode:
            continue
        kind = next((c["kind"] for c in controls if c["name"] == name), "label")
        # Inside the control's own border; an option button's caption after its indicator.
        inset = {"command button": 4, "text box": 3}.get(kind, 0)
        indent = 20 if kind == "option button" else 0
        found = contrast(image, left + x // 15 + inset + indent, top + y // 15 + inset,
                         width // 15 - 2 * inset - indent, height // 15 - 2 * inset)
        print(f"{name} {found:.2f}:1")
        if found < 4.5:
            faint.append(f"{name} {found:.2f}:1")
    if faint:
        print("FAIL: under 4.5:1: " + ", ".join(faint))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
