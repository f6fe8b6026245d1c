#!/usr/bin/python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""The windows as designed, written out once for the tests of every platform (windows.json), read
for the Python and shell tests.

    written_out.py place NAME...   each control's place in its window's client area, in twips:
                                   "NAME MODE LEFT TOP WIDTH HEIGHT" (MODE 0 for the About window)
    written_out.py title           the main window's caption, as a pattern of a whole window
                                   name for grep -E (its brackets and dots matched as any)
"""
import json
import os
import sys

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "windows.json"),
          encoding="utf-8") as _file:
    WINDOWS = json.load(_file)
_MAIN = {control["name"]: control for control in WINDOWS["main"]["controls"]}
_ABOUT = {control["name"]: control for control in WINDOWS["aboutWindow"]["controls"]}


def place_of(name, window=None):
    """(mode, left, top, width, height): where a control stands in its window's client area,
    its panel's place and its frame's added; mode 0 for the About window. A name both windows
    use (Label1) is the About window's unless window is "main"."""
    if name in _ABOUT and window != "main":
        return (0, *_ABOUT[name]["place"])
    label = WINDOWS["main"]["modeLabel"]
    if name == label["name"]:  # in the client area, above every panel: mode 1 shows it first
        return (1, *label["place"])
    control = _MAIN[name]
    left, top, width, height = control["place"]
    container = control["container"]
    while container in _MAIN:
        frame = _MAIN[container]
        left, top = left + frame["place"][0], top + frame["place"][1]
        container = frame["container"]
    for mode, shown in enumerate(WINDOWS["main"]["modes"], start=1):
        if shown["panel"] == container:
            return (mode, shown["place"][0] + left, shown["place"][1] + top, width, height)
    raise KeyError(name)


def stops_of(mode):
    """The focus stops of a mode in its Tab order, each with its place in the client area:
    (name, left, top, width, height). An option group takes one stop: the Tab key enters it at
    its first button."""
    stops = []
    for name in WINDOWS["main"]["modes"][mode - 1]["focusOrder"]:
        if _MAIN[name]["kind"] == "option button" and stops and stops[-1][0].startswith("opt_"):
            continue
        stops.append((name, *place_of(name)[1:]))
    return stops


if __name__ == "__main__":
    if sys.argv[1:] == ["title"]:
        print("^" + "".join(c if c.isalnum() else "." for c in WINDOWS["main"]["caption"]) + "$")
        sys.exit(0)
    if len(sys.argv) < 3 or sys.argv[1] != "place":
        sys.exit(__doc__)
    for name in sys.argv[2:]:
        print(name, *place_of(name))
