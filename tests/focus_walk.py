#!/usr/bin/python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Walks Tab and Shift+Tab round the shown panel of the main window in a real X window, and tells
which control each key press moved the focus to, from the screen alone.

    focus_walk.py WINDOW MENU_HEIGHT MODE

WINDOW is the X window holding the menu bar of MENU_HEIGHT pixels over the 96 dpi client area.
The focus must stand on the panel's first control. A stop is the control, from the table below,
whose pixels changed with the press, besides the control the focus left: every control shows its
focus (a frame, a caret, a selection). A press that changes no other control is a stop outside
the panel's order, one that nothing on the screen shows, and is reported as None. The walk
goes round once forwards and once backwards; it prints what it saw and exits 1 when that is not
the order below.
"""
import os
import subprocess
import sys
import tempfile
import time

# Each focus stop of each mode in its Tab order, with its place in the client area under the
# menu bar in twips (the panel's place plus the control's, and a frame's in mode 3): left, top,
# width, height. An option group takes one stop: the Tab key enters it at its first button.
STOPS = {
    1: [
        ("txt_체력", 2040, 1800, 1335, 345),
        ("txt_마력", 2040, 2280, 1335, 360),
        ("txt_현재경험치", 2040, 2760, 1335, 360),
        ("cmd_체력계산", 1320, 3720, 1095, 495),
        ("cmd_마력계산", 3600, 3720, 1095, 495),
        ("txt_나중체력", 5880, 1800, 1335, 360),
        ("txt_나중마력", 5880, 2280, 1335, 360),
        ("txt_남은경험치", 5880, 2760, 1335, 375),
    ],
    2: [
        ("txt_obj_순수체력", 2280, 1800, 1215, 360),
        ("txt_obj_순수마력", 2280, 2400, 1215, 360),
        ("txt_obj_목표체력", 5280, 1800, 1215, 360),
        ("txt_obj_목표마력", 5280, 2400, 1215, 360),
        ("txt_obj_해야할경험치", 4440, 3360, 2055, 360),
        ("cmd_obj_체력계산", 1440, 4440, 1215, 495),
        ("cmd_obj_마력계산", 3240, 4440, 1335, 495),
        ("cmd_obj_체마계산", 5040, 4440, 1455, 495),
    ],
    3: [
        ("opt_point_warrior", 1080, 2160, 735, 255),
        ("txt_point_unit", 6360, 2760, 1335, 270),
        ("txt_point_sub_current_str", 2160, 3600, 615, 270),
        ("txt_point_sub_current_int", 2160, 3960, 615, 270),
        ("txt_point_sub_current_wis", 2160, 4320, 615, 270),
        ("txt_point_current_con", 2160, 4680, 615, 270),
        ("txt_point_sub_current_dex", 2160, 5040, 615, 270),
        ("txt_point_sub_object_str", 4560, 3600, 615, 270),
        ("txt_point_sub_object_int", 4560, 3960, 615, 270),
        ("txt_point_sub_object_wis", 4560, 4320, 615, 270),
        ("txt_point_sub_object_con", 4560, 4680, 615, 270),
        ("txt_point_sub_object_dex", 4560, 5040, 615, 270),
        ("txt_point_hp", 6480, 3480, 1335, 270),
        ("txt_point_exp", 5520, 4560, 2295, 270),
        ("cmd_point_cal", 6000, 5160, 1215, 495),
    ],
    4: [
        ("opt_ability_gradiator", 960, 2160, 1095, 255),
        ("txt_ability_ability", 5040, 2760, 615, 255),
        ("txt_ability_exp", 3720, 3360, 1695, 270),
        ("cmd_ability", 3480, 4560, 1215, 375),
    ],
    5: [
        ("opt_AEXP_검투사", 1560, 1920, 975, 255),
        ("txt_AEXP_현재어빌", 3480, 2520, 615, 255),
        ("txt_AEXP_목표어빌", 3480, 3000, 615, 270),
        ("txt_AEXP_AEXP", 3720, 3480, 1455, 270),
        ("cmd_AEXP_계산", 3360, 5040, 1455, 375),
        ("txt_AEXP_목표어빌경험치", 3600, 4200, 1575, 270),
    ],
}


def shot(window, path):
    """Saves the window's pixels."""
    subprocess.run(["import", "-window", window, path], check=True)


def changed(before, after, menu, stops):
    """The names of the stops whose rectangles hold a pixel that differs between two shots."""
    diff = subprocess.run(
        ["convert", before, after, "-compose", "difference", "-composite", "-colorspace", "gray",
         "-threshold", "0", "-depth", "8", "pgm:-"], capture_output=True, check=True).stdout
    # A binary PGM: "P5", width, height, the largest value, then one byte a pixel.
    fields = diff.split(maxsplit=4)
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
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
    stops = STOPS[mode]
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
