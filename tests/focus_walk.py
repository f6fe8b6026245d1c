#!/usr/bin/python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Walks Tab and Shift+Tab round the shown panel of the main window in a real X window, and tells
which control each key press moved the focus to, from the screen alone.

    focus_walk.py WINDOW MENU_HEIGHT MODE

WINDOW is the X window holding the menu bar of MENU_HEIGHT pixels over the 96 dpi client area.
The focus must stand on the panel's first control. A stop is the control, from windows.json,
whose pixels changed with the press, besides the control the focus left: every control shows its
focus (a frame, a caret, a selection). A press that changes no other control is a stop outside
the panel's order, one that nothing on the screen shows, and is reported as None. The walk
goes round once forwards and once backwards; it prints what it saw and exits 1 when that is not
the order written out there.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from written_out import stops_of


def shot(window, path):
    """Saves the window's pixels."""
    subprocess.run(["import", "-window", window, path], check=True)


def changed(before, after, menu, stops):
    """The names of the stops whose rectangles hold a pixel that differs between two shots."""
    diff = subprocess.run(
        ["convert", before, after, "-compose", "difference", "-composite", "-colorspace", "gray",
         "-threshold", "0", "-depth", "8", "pgm:-"], capture_output=True, check=True).stdout
    # A binary PGM: "P5", width, height, the largest value, one blank, then one byte a pixel.
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+\d+\s", diff)
    width, height, pixels = int(header[1]), int(header[2]), diff[header.end():]
    names = []
    for name, left, top, w, h in stops:
        x0, y0 = left // 15, menu + top // 15
        x1, y1 = min(width, (left + w) // 15), min(height, menu + (top + h) // 15)
        if any(any(pixels[y * width + x0:y * width + x1]) for y in range(y0, y1)):
            names.append(name)
    return names


def press(keys):
    subprocess.run(["xdotool", "key", "--delay", "60", keys], check=True)


def walk(window, menu, stops, keys, steps, folder):
    """Presses the keys `steps` times from the first stop; returns the stops reached."""
    seen = []
    here = stops[0][0]
    before, after = f"{folder}/before.png", f"{folder}/after.png"
    shot(window, before)
    for _ in range(steps):
        press(keys)
        reached = None
        # A caret blinks: a box with nothing else to show its focus may be caught with its caret
        # off, so it is looked at again for a second and a half.
        deadline = time.monotonic() + 1.5
        time.sleep(0.15)
        while True:
            shot(window, after)
            moved = [name for name in changed(before, after, menu, stops) if name != here]
            if len(moved) == 1:
                reached = moved[0]
                break
            if len(moved) > 1:
                reached = "+".join(moved)
                break
            if time.monotonic() > deadline:
                break
            time.sleep(0.3)
        seen.append(reached)
        # The next press is judged against the screen as the focus stands now.
        os.replace(after, before)
        here = reached if reached in {s[0] for s in stops} else here
    return seen


def main():
    window, menu, mode = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    stops = stops_of(mode)
    names = [s[0] for s in stops]
    n = len(names)
    ok = True
    for keys, expected in (("Tab", names[1:] + names[:1]),
                           ("shift+Tab", list(reversed(names)))):
        with tempfile.TemporaryDirectory() as folder:
            seen = walk(window, menu, stops, keys, n, folder)
        if seen == expected:
            print(f"ok: mode {mode}, {keys}: {seen}")
        else:
            print(f"FAIL: mode {mode}, {keys} stops at {seen}, not {expected}")
            ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
