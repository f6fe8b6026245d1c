#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""The web page in a browser engine, served on 127.0.0.1.

    web_test.py PAGE_FOLDER NATIVE_CLICKS SCREENSHOT_FOLDER [chromium|webkit|firefox]

Debian's Chromium, headless, runs every check below. WebKitGTK (Safari's engine, through
WebKitWebDriver, under a display) and Firefox ESR (headless, over WebDriver BiDi) run the checks
that do not need Chromium's own protocol (CHECKS): the cases, random clicks, places, focus
orders, keys, menus, the About window, a notice, the phone's column, text spacing, About on a
phone, runs of spaces, pasting, the faults once found and use offline; Firefox runs axe-core
and a finger as its pointer too.

Every button's answers are compared with the desktop's calculators (NATIVE_CLICKS), for a table
of cases typed into the boxes and for random clicks; the windows' places, focus orders, maximum
lengths, menus and dialogs are compared with the layout written out below; then the page is used
offline and on a phone's screen. Each check reports what it compared; any failure fails the run.
"""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import FIRST_ANSWER, Browser, Firefox, Server, WebKit, judge  # noqa: E402

PAGE, NATIVE, SHOTS = sys.argv[1:4]
ENGINE = sys.argv[4] if len(sys.argv) > 4 else "chromium"
# Headless Firefox's document never has the system's focus: it sends no focus events, and a
# focused button takes no Space. What rests on them is checked in the other two engines.
FOCUSED = ENGINE != "firefox"
TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# ---- What the page must show, written out here, not read from the program ----------------------

# The boxes in the calculators' order of boxes, and the one caption they change.
BOXES = [
    "txt_체력", "txt_마력", "txt_현재경험치", "txt_나중체력", "txt_나중마력", "txt_남은경험치",
    "txt_obj_순수체력", "txt_obj_순수마력", "txt_obj_목표체력", "txt_obj_목표마력",
    "txt_obj_해야할경험치", "txt_point_unit", "txt_point_sub_current_str",
    "txt_point_sub_current_int", "txt_point_sub_current_wis", "txt_point_current_con",
    "txt_point_sub_current_dex", "txt_point_sub_object_str", "txt_point_sub_object_int",
    "txt_point_sub_object_wis", "txt_point_sub_object_con", "txt_point_sub_object_dex",
    "txt_point_hp", "txt_point_exp", "txt_ability_ability", "txt_ability_exp",
    "txt_AEXP_현재어빌", "txt_AEXP_목표어빌", "txt_AEXP_AEXP", "txt_AEXP_목표어빌경험치",
]
CAPTIONS = ["Label6"]

STATS = ["txt_point_sub_current_str", "txt_point_sub_current_int", "txt_point_sub_current_wis",
         "txt_point_current_con", "txt_point_sub_current_dex", "txt_point_sub_object_str",
         "txt_point_sub_object_int", "txt_point_sub_object_wis", "txt_point_sub_object_con",
         "txt_point_sub_object_dex"]
# Each calculate button: its number in the calculators' order, its mode (0-based) and the boxes
# it reads, in their reading order.
BUTTONS = {
    "cmd_체력계산": (0, 0, ["txt_체력", "txt_현재경험치"]),
    "cmd_마력계산": (1, 0, ["txt_마력", "txt_현재경험치"]),
    "cmd_obj_체력계산": (2, 1, ["txt_obj_순수체력", "txt_obj_목표체력"]),
    "cmd_obj_마력계산": (3, 1, ["txt_obj_순수마력", "txt_obj_목표마력"]),
    "cmd_obj_체마계산": (4, 1, ["txt_obj_순수체력", "txt_obj_목표체력", "txt_obj_순수마력",
                            "txt_obj_목표마력"]),
    "cmd_point_cal": (5, 2, ["txt_point_unit", *STATS, "txt_point_hp"]),
    "cmd_ability": (6, 3, ["txt_ability_ability"]),
    "cmd_AEXP_계산": (7, 4, ["txt_AEXP_현재어빌", "txt_AEXP_목표어빌", "txt_AEXP_AEXP"]),
}
# The result boxes of each mode, which only the program writes.
RESULTS = [["txt_나중체력", "txt_나중마력", "txt_남은경험치"], ["txt_obj_해야할경험치"],
           ["txt_point_exp"], ["txt_ability_exp"], ["txt_AEXP_목표어빌경험치"]]
# The option buttons: what each one selects, a class (mode 3) or a second class (modes 4, 5).
OPTIONS = {
    "opt_point_warrior": ("class", 0), "opt_point_rogue": ("class", 1),
    "opt_point_wizard": ("class", 2), "opt_point_priest": ("class", 3),
    "opt_point_monk": ("class", 4),
    "opt_ability_gradiator": ("second", 1), "opt_ability_archer": ("second", 2),
    "opt_ability_summoner": ("second", 3), "opt_ability_bard": ("second", 4),
    "opt_ability_druid": ("second", 5),
    "opt_AEXP_검투사": ("second", 1), "opt_AEXP_궁사": ("second", 2), "opt_AEXP_소환사": ("second", 3),
    "opt_AEXP_바드": ("second", 4), "opt_AEXP_수인": ("second", 5),
}

# The windows as designed, written out once for every platform's tests (tests/windows.json).
sys.path.insert(0, os.path.join(TOP, "tests"))
from written_out import WINDOWS  # noqa: E402
# The mode menu's items: item, caption, the panel it shows, the mode label's caption.
CAPTION = WINDOWS["main"]["caption"]
MODES = [(m["item"], m["itemCaption"], m["panel"], m["modeCaption"]) for m in WINDOWS["main"]["modes"]]
PANELS = {m["panel"]: tuple(m["place"]) for m in WINDOWS["main"]["modes"]}
FOCUS_ORDERS = [m["focusOrder"] for m in WINDOWS["main"]["modes"]]


def _layout_row(control):
    """A control as the checks below take it: panel, name, kind, place in twips, inner frame or
    None, whether it sizes itself to its content, maximum length typed (0: none), locked."""
    container = control["container"]
    frame = None if container in PANELS else container
    panel = container if frame is None else next(
        c["container"] for c in WINDOWS["main"]["controls"] if c["name"] == frame)
    return (panel, control["name"], control["kind"], tuple(control["place"]), frame,
            control.get("autoSize", False), control.get("maxLength", 0), control.get("locked", False))


# Every control of the panels.
LAYOUT = [_layout_row(control) for control in WINDOWS["main"]["controls"]]
ABOUT_LAYOUT = [(c["name"], tuple(c["place"])) for c in WINDOWS["aboutWindow"]["controls"]]
ABOUT_TEXTS = {c["name"]: c["caption"] for c in WINDOWS["aboutWindow"]["controls"]
               if c["name"] in ("lblTitle", "lblVersion", "cmdOK", "lblDescription")}
# What a screen reader calls each box: its label's caption without the " :" after it, with the
# caption of the frame it sits in first. The same names as the desktop's.
NAMES = WINDOWS["spokenNames"]
# The named groups of each mode: (role, name, members), members in their order.
GROUPS = [
    [], [],
    [("radiogroup", "당신의 직업을 선택하세요", FOCUS_ORDERS[2][:5]),
     ("group", "현재포인트", STATS[:5]), ("group", "목표포인트", STATS[5:])],
    [("radiogroup", "당신의 2차직업을 선택하세요", FOCUS_ORDERS[3][:5])],
    [("radiogroup", None, FOCUS_ORDERS[4][:5])],
]
# The screens the page is tried on: a small phone, two common ones, a desktop.
SCREENS = [(320, 568, "phone-320"), (360, 640, "phone-360"), (390, 844, "phone-390"),
           (1280, 800, "desktop")]
PHONES = [screen for screen in SCREENS if screen[0] < 400]
# Where the About window first stands, from the top-left corner of the screen (the viewport), in
# twips; and its two lines: index, left, top, width, thickness in pixels.
ABOUT_FIRST_PLACE = tuple(WINDOWS["aboutWindow"]["firstPlace"])
ABOUT_LINES = [(1, 90, 2445, 5654 - 90, 1), (0, 105, 2460, 5654 - 105, 2)]
REFUSAL = "목표체력이나 목표마력이 현재체력 또는 현재마력보다 낮을 수는 없습니다"


def designed_overlaps():
    """The pairs of controls whose places in the layout above cross (the layout has a few)."""
    places = {}
    for owner, name, _, (left, top, width, height), container in (row[:5] for row in LAYOUT):
        if container:
            frame = next(r[3] for r in LAYOUT if r[1] == container)
            left, top = left + frame[0], top + frame[1]
        places[name] = (owner, left, top, width, height, container)
    pairs = set()
    for a, (pa, la, ta, wa, ha, ca) in places.items():
        for b, (pb, lb, tb, wb, hb, cb) in places.items():
            if a < b and pa == pb and a != cb and b != ca and \
                    la < lb + wb and lb < la + wa and ta < tb + hb and tb < ta + ha:
                pairs.add(frozenset({a, b}))
    return pairs

# The cases the calculator tests name, typed into the boxes: button, options chosen first, texts.
CASES = [
    ("체력계산", "cmd_체력계산", [], {"txt_체력": "1000", "txt_현재경험치": "2000000"}),
    ("마력계산, a comma ends the number", "cmd_마력계산", [], {"txt_마력": "1,000", "txt_현재경험치": "500"}),
    ("체력계산 from nothing", "cmd_체력계산", [], {}),
    ("hex and octal", "cmd_체력계산", [], {"txt_체력": "&H3E8", "txt_현재경험치": "&O7654321"}),
    ("blanks and exponents", "cmd_마력계산", [], {"txt_마력": " 5 0 0", "txt_현재경험치": "2.5E5"}),
    ("pure HP beyond the double range", "cmd_체력계산", [], {"txt_체력": "1e999"}),
    ("experience below the double range", "cmd_마력계산", [], {"txt_현재경험치": "-1e999"}),
    ("a fraction", "cmd_체력계산", [], {"txt_체력": ".5", "txt_현재경험치": "9999999999"}),
    ("a negative pure HP", "cmd_체력계산", [], {"txt_체력": "-4.5e7", "txt_현재경험치": "3"}),
    ("mode 1 past the closed form", "cmd_마력계산", [], {"txt_마력": ".5", "txt_현재경험치": "1.05e17"}),
    ("to target HP", "cmd_obj_체력계산", [], {"txt_obj_순수체력": "1000", "txt_obj_목표체력": "1120"}),
    ("to target MP", "cmd_obj_마력계산", [], {"txt_obj_순수마력": "500", "txt_obj_목표마력": "600"}),
    ("to target MP, not on a step", "cmd_obj_마력계산", [], {"txt_obj_순수마력": "500", "txt_obj_목표마력": "610"}),
    ("to both targets", "cmd_obj_체마계산", [],
     {"txt_obj_순수체력": "1000", "txt_obj_목표체력": "1120", "txt_obj_순수마력": "500", "txt_obj_목표마력": "600"}),
    ("both targets refused", "cmd_obj_체마계산", [],
     {"txt_obj_순수체력": "1000", "txt_obj_목표체력": "900", "txt_obj_순수마력": "500", "txt_obj_목표마력": "600"}),
    ("target HP beyond 32 bits", "cmd_obj_체력계산", [], {"txt_obj_목표체력": "3e9"}),
    ("a long climb", "cmd_obj_체마계산", [],
     {"txt_obj_순수체력": "-1407e8", "txt_obj_목표체력": "-139e9", "txt_obj_순수마력": "-4e8", "txt_obj_목표마력": "4.04e8"}),
    ("a long climb that overflows", "cmd_obj_체력계산", [], {"txt_obj_순수체력": "-1e300", "txt_obj_목표체력": "1e300"}),
    # Before any class is chosen.
    ("a unit that rounds to zero", "cmd_point_cal", [],
     {"txt_point_unit": "0.4", "txt_point_sub_current_str": "100", "txt_point_sub_object_str": "103",
      "txt_point_hp": "17000"}),
    ("stat points before any class", "cmd_point_cal", [],
     {"txt_point_unit": "1", "txt_point_sub_object_str": "5", "txt_point_hp": "17000"}),
    ("stat points, warrior", "cmd_point_cal", ["opt_point_warrior"],
     {"txt_point_unit": "2", "txt_point_sub_current_str": "100", "txt_point_sub_object_str": "103"}),
    ("stat points, rogue, dex", "cmd_point_cal", ["opt_point_rogue"],
     {"txt_point_unit": "1", "txt_point_sub_object_dex": "1", "txt_point_hp": "13000"}),
    ("stat points lowered, refused", "cmd_point_cal", ["opt_point_monk"],
     {"txt_point_unit": "1", "txt_point_sub_current_con": "150", "txt_point_sub_object_con": "149"}),
    ("a stat beyond a byte", "cmd_point_cal", ["opt_point_wizard"],
     {"txt_point_unit": "1", "txt_point_sub_current_str": "256"}),
    ("a unit that rounds to zero, priest", "cmd_point_cal", ["opt_point_priest"],
     {"txt_point_unit": "0.4", "txt_point_sub_current_str": "100", "txt_point_sub_object_str": "103"}),
    ("a stat past the class's cap", "cmd_point_cal", ["opt_point_warrior"],
     {"txt_point_unit": "1", "txt_point_sub_object_wis": "150"}),
    ("a climb of stat points that overflows", "cmd_point_cal", ["opt_point_warrior"],
     {"txt_point_unit": "200", "txt_point_sub_object_str": "200", "txt_point_hp": "3.5e302"}),
    ("one ability level, no class", "cmd_ability", [], {"txt_ability_ability": "1"}),
    ("one ability level, archer", "cmd_ability", ["opt_ability_archer"], {"txt_ability_ability": "1"}),
    ("an ability level beyond a byte", "cmd_ability", ["opt_ability_bard"], {"txt_ability_ability": "-1"}),
    ("ability experience to a target", "cmd_AEXP_계산", ["opt_AEXP_검투사"],
     {"txt_AEXP_현재어빌": "1", "txt_AEXP_목표어빌": "10", "txt_AEXP_AEXP": "1000"}),
    ("ability experience, no class", "cmd_AEXP_계산", [], {"txt_AEXP_현재어빌": "1", "txt_AEXP_목표어빌": "2"}),
    ("ability experience, levels beyond a byte", "cmd_AEXP_계산", ["opt_AEXP_수인"],
     {"txt_AEXP_현재어빌": "-1", "txt_AEXP_AEXP": "-5"}),
    ("ability experience beyond the double range", "cmd_AEXP_계산", ["opt_AEXP_궁사"],
     {"txt_AEXP_현재어빌": "1", "txt_AEXP_목표어빌": "2", "txt_AEXP_AEXP": "1e999"}),
    ("ability experience, target below current", "cmd_AEXP_계산", ["opt_AEXP_소환사"],
     {"txt_AEXP_현재어빌": "10", "txt_AEXP_목표어빌": "2"}),
    ("ability experience, Korean text", "cmd_AEXP_계산", ["opt_AEXP_바드"],
     {"txt_AEXP_현재어빌": "일", "txt_AEXP_목표어빌": "5", "txt_AEXP_AEXP": "순수체력"}),
]

# ---- The run ------------------------------------------------------------------------------------

failures = []
checked = {"comparisons": 0}


def expect(condition, message):
    checked["comparisons"] += 1
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}", flush=True)
    return condition


def near(a, b):
    return abs(a - b) <= 0.5  # within a pixel: every place is a whole or half pixel


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.frame = None  # (width, height): WebKit's stand-in for a phone's screen

    def open(self):
        if self.frame:
            # The page alone in a frame of the phone's size, which a window cannot be made.
            self.driver.switch_to.default_content()
            width, height = self.frame
            self.driver.get(f"data:text/html,<body style='margin:0'><iframe src='{self.url}'"
                            f" width='{width}' height='{height}' style='border:0'></iframe>")
            self.driver.switch_to.frame(0)
        else:
            self.driver.get(self.url)
        for _ in range(400):
            if self.driver.execute_script("return document.documentElement.dataset.ready"):
                return
            time.sleep(0.025)
        seen = self.driver.execute_script("return [location.href, document.title]")
        raise RuntimeError(f"the page at {self.url} never became ready: {seen}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def by_id(self, name):
        return self.driver.find_element("id", name)

    def text(self, name):
        """What an element shows, as a user reads it."""
        return self.js("return document.getElementById(arguments[0]).innerText.trim()", name)

    def active(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def open_dialog(self):
        return self.js("const d = document.querySelector('dialog[open]'); return d && d.id")

    def choose_menu(self, menu, item):
        self.by_id(menu).click()
        self.by_id(item).click()

    def show_mode(self, mode):
        self.choose_menu("mode", MODES[mode][0])

    def refuse(self, button):
        """Mode 2 with a target HP below the current one, and this button pressed: a notice."""
        self.show_mode(1)
        self.by_id("txt_obj_순수체력").send_keys("5")
        self.by_id("txt_obj_목표체력").send_keys("4")
        self.by_id(button).click()
        time.sleep(0.05)

    def press(self, button, typed):
        """Texts typed into their boxes, then the button clicked with no class chosen; the
        desktop calculators' assignments for that click."""
        for box, text in typed.items():
            self.by_id(box).clear()
            self.by_id(box).send_keys(text)
        self.by_id(button).click()
        return native([(button, -1, 0, typed)])[0][1]

    def keys(self, *keys):
        if ENGINE == "firefox":
            self.driver.keys([["press", key] for key in keys])
        else:
            ActionChains(self.driver).send_keys(*keys).perform()

    def hover(self, name):
        """The mouse moved over an element, and left resting there."""
        if ENGINE == "firefox":
            self.driver.call("hover", id=name)
        else:
            ActionChains(self.driver).move_to_element(self.by_id(name)).perform()

    def chord(self, modifier, key):
        if ENGINE == "firefox":
            self.driver.keys([["down", modifier], ["press", key], ["up", modifier]])
        else:
            ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def alt(self, key):
        self.chord(Keys.ALT, key)

    def rect(self, name, within=None):
        """An element's place relative to its container's, in CSS pixels."""
        return self.js("""
            const find = (name) => arguments[1]
                ? document.getElementById(arguments[1]).querySelector(`[data-name="${name}"]`)
                : document.getElementById(name);
            let node = find(arguments[0]);
            if (node.type === 'radio') node = node.parentElement;
            const box = node.getBoundingClientRect();
            const parent = node.offsetParent.getBoundingClientRect();
            return [box.left - parent.left, box.top - parent.top, box.width, box.height];
        """, name, within)


def native(clicks):
    """The desktop calculators' answers: per click, the notices and the assignments by name."""
    lines = []
    for button, selected_class, second, texts in clicks:
        number, _, order = BUTTONS[button]
        hexes = [texts.get(box, "").encode().hex() or "-" for box in order]
        lines.append(" ".join([str(number), str(selected_class), str(second), *hexes]))
    answer = subprocess.run([NATIVE], input="\n".join(lines) + "\n", capture_output=True,
                            text=True, check=True).stdout.splitlines()
    outcomes, notices, assigned = [], [], {}
    for line in answer:
        if line == ".":
            outcomes.append((notices, assigned))
            notices, assigned = [], {}
            continue
        kind, *fields = line.split(" ")
        text = lambda h: "" if h == "-" else bytes.fromhex(h).decode()  # noqa: E731
        if kind == "N":
            notices.append((text(fields[0]), text(fields[1]), fields[2]))
        elif kind == "B":
            assigned[BOXES[int(fields[0])]] = text(fields[1])
        else:
            assigned[CAPTIONS[int(fields[0])]] = text(fields[1])
    if len(outcomes) != len(clicks):
        raise RuntimeError("the native driver answered fewer clicks than it was asked")
    return outcomes


SENTINEL = "\u2063untouched"


def compare(name, mode, typed, shown_notices, shown, expected):
    """What the page showed after a click against the native answer."""
    notices, assigned = expected
    expect(shown_notices == notices, f"{name}: notices {shown_notices} where the calculators give {notices}")
    for box in [*RESULTS[mode], *(CAPTIONS if mode == 0 else [])]:
        want = assigned.get(box, SENTINEL)
        expect(shown[box] == want, f"{name}: {box} shows {shown[box]!r} where the calculators give {want!r}")
    for box, text in typed.items():
        want = assigned.get(box, text)
        expect(shown[box] == want, f"{name}: input {box} holds {shown[box]!r}, not {want!r}")


# The page's side of a click, shared by the checks: read or write a box or a caption, and wait
# for a click's answer, closing each notice with OK as it comes and reading what they said.
PRELUDE = """
    const byId = (id) => document.getElementById(id);
    const textOf = (id) => { const n = byId(id); return n.tagName === 'INPUT' ? n.value : n.textContent; };
    const setText = (id, text) => {
      const n = byId(id);
      if (n.tagName === 'INPUT') n.value = text; else n.textContent = text;
    };
    const pause = () => new Promise((resolve) => setTimeout(resolve, 0));
    const settle = async (boxes) => {
      const notices = [];
      for (;;) {
        await pause();
        if (!byId('notice').open) break;
        notices.push([byId('notice-text').textContent, byId('notice-title').textContent,
                      byId('notice-icon').dataset.icon]);
        byId('notice-ok').click();
      }
      await pause();
      return [notices, Object.fromEntries(boxes.map((id) => [id, textOf(id)]))];
    };
"""
MARK_RESULTS = PRELUDE + "for (const id of arguments[0]) setText(id, arguments[1]);"
READ_BOXES = PRELUDE + "return Object.fromEntries(arguments[0].map((id) => [id, textOf(id)]));"
SETTLE = PRELUDE + "settle(arguments[0]).then(arguments[arguments.length - 1]);"

def check_cases(page):
    """The table of cases, typed into the boxes with the keyboard and clicked with the mouse."""
    page.open()
    clicks, shown_all = [], []
    selected = {"class": -1, "second": 0}
    mode_now = 0
    for name, button, options, typed in CASES:
        _, mode, order = BUTTONS[button]
        if mode != mode_now:
            page.show_mode(mode)
            mode_now = mode
        for option in options:
            page.by_id(option).click()
            kind, value = OPTIONS[option]
            selected[kind] = value
        for box in order:
            if box == "txt_point_hp" and box not in typed:
                continue  # the class option filled it; the calculators read it as it stands
            element = page.by_id(box)
            element.clear()
            if typed.get(box):
                element.send_keys(typed[box])
        texts = page.js(READ_BOXES, order)
        page.js(MARK_RESULTS, RESULTS[mode] + (CAPTIONS if mode == 0 else []), SENTINEL)
        page.by_id(button).click()
        notices, shown = page.driver.execute_async_script(SETTLE, BOXES + CAPTIONS)
        notices = [tuple(notice) for notice in notices]
        clicks.append((button, selected["class"], selected["second"], texts))
        shown_all.append((name, mode, {b: texts[b] for b in order}, notices, shown))
    for (name, mode, typed, notices, shown), expected in zip(shown_all, native(clicks)):
        compare(name, mode, typed, notices, shown, expected)
    print(f"ok: {len(CASES)} cases typed and clicked", flush=True)


def random_text(draw, length):
    pieces = ["0", "1", "2", "5", "7", "9", ".", "-", "+", "e", "E", " ", "&H", "&O", "F", "a",
              "체", ",", "00", "1e3", "e-", "9e9", "-1e", "&h1", "255", "256", ".5"]
    text = ""
    while len(text) < draw.randint(0, length):
        text += draw.choice(pieces)
    return text[:length]


BATCH = PRELUDE + """
    const [clicks, marks, sentinel, boxes, done] = [arguments[0], arguments[1], arguments[2],
                                                    arguments[3], arguments[arguments.length - 1]];
    (async () => {
      const results = [];
      for (const click of clicks) {
        for (const option of click.options) byId(option).click();
        for (const [id, text] of Object.entries(click.texts)) setText(id, text);
        for (const id of marks[click.mode]) setText(id, sentinel);
        byId(click.button).click();
        results.push(await settle(boxes));
      }
      done(results);
    })();"""

def check_random_clicks(page, count=400, batch=100):
    """Random texts that fit their boxes, for every button, a batch a script call."""
    page.open()
    draw = random.Random(20261225)
    maximum = {row[1]: row[6] for row in LAYOUT}
    selected = {"class": -1, "second": 0}
    by_mode = [[], [], *([option for option in OPTIONS if option.startswith(prefix)]
                         for prefix in ("opt_point", "opt_ability", "opt_AEXP"))]
    page.driver.set_script_timeout(120)
    compared = 0
    for start in range(0, count, batch):
        plan, clicks = [], []
        for _ in range(batch):
            button = draw.choice(list(BUTTONS))
            _, mode, order = BUTTONS[button]
            options = [draw.choice(by_mode[mode])] if by_mode[mode] and draw.random() < 0.4 else []
            for option in options:
                kind, value = OPTIONS[option]
                selected[kind] = value
            texts = {box: random_text(draw, maximum[box]) for box in order}
            if options and OPTIONS[options[0]][0] == "class" and draw.random() < 0.5:
                del texts["txt_point_hp"]  # as the option filled it
            plan.append({"button": button, "mode": mode, "options": options, "texts": texts})
            clicks.append([button, selected["class"], selected["second"], texts])
        names = [f"random click {c['button']} {c['options']} {c['texts']}" for c in plan]
        compared += compare_batch(page, plan, clicks, names)
    print(f"ok: {compared} random clicks compared", flush=True)


def compare_batch(page, plan, clicks, names):
    """Clicks written into the boxes and pressed by a script, all in one call, each compared
    with the calculators' answer; returns how many."""
    marks = [RESULTS[m] + (CAPTIONS if m == 0 else []) for m in range(5)]
    results = page.driver.execute_async_script(BATCH, plan, marks, SENTINEL, BOXES + CAPTIONS)
    # A box the click did not type keeps what the option wrote into it.
    for click, (_, shown) in zip(clicks, results):
        for box in BUTTONS[click[0]][2]:
            click[3].setdefault(box, shown[box])
    for name, click, (notices, shown), expected in zip(names, plan, results, native(clicks)):
        compare(name, click["mode"], {}, [tuple(n) for n in notices], shown, expected)
    return len(results)


def check_cases_at_once(page):
    """The table of cases again, written into the boxes by a script: quicker than typing, for a
    second screen."""
    page.open()
    selected = {"class": -1, "second": 0}
    plan, clicks = [], []
    for name, button, options, typed in CASES:
        _, mode, order = BUTTONS[button]
        for option in options:
            kind, value = OPTIONS[option]
            selected[kind] = value
        texts = {box: typed.get(box, "") for box in order
                 if box in typed or box != "txt_point_hp"}
        plan.append({"button": button, "mode": mode, "options": options, "texts": texts})
        clicks.append([button, selected["class"], selected["second"], texts])
    compare_batch(page, plan, clicks, [case[0] for case in CASES])
    print(f"ok: {len(CASES)} cases at once", flush=True)


def check_layout(page):
    page.open()
    expect(page.js("return document.title") == CAPTION, "the page's title is the main window's caption")
    client = page.js("const r = document.getElementById('client').getBoundingClientRect(); return [r.width, r.height]")
    expect(near(client[0], 8790 / 15) and near(client[1], 6495 / 15), f"the client area is {client}")
    label = page.rect("lbl_mode")
    expect(all(near(a, b / 15) for a, b in zip(label, (360, 240, 6495, 495))), f"lbl_mode at {label}")
    for mode, (item, caption, panel, mode_caption) in enumerate(MODES):
        page.show_mode(mode)
        expect(page.text("lbl_mode") == mode_caption, f"mode {mode + 1}'s label caption")
        visible = page.js("return [...document.querySelectorAll('.panel')].filter((p) => !p.hidden).map((p) => p.id)")
        expect(visible == [panel], f"mode {mode + 1} shows {visible}")
        at = page.rect(panel)
        expect(all(near(a, b / 15) for a, b in zip(at, PANELS[panel])), f"panel {panel} at {at}")
        for row in LAYOUT:
            owner, name, kind, place, container, auto = row[:6]
            if owner != panel:
                continue
            at = page.rect(name)
            want = [v / 15 for v in place]
            fits = near(at[0], want[0]) and near(at[1], want[1]) and (
                auto or (near(at[2], want[2]) and near(at[3], want[3])))
            expect(fits, f"{name} at {[round(v, 1) for v in at]} where the layout has {want}")
            parent = page.js("const n = document.getElementById(arguments[0]); return (n.type === 'radio' ? n.parentElement : n).parentElement.closest('.frame, .panel').id", name)
            expect(parent == (container or panel), f"{name} lies in {parent}, not {container or panel}")
    # Labels name their boxes for a screen reader.
    unnamed = page.js("""return [...document.querySelectorAll('input[type=text]')]
        .filter((box) => !box.labels.length || !box.labels[0].textContent.trim()).map((b) => b.id)""")
    expect(unnamed == [], f"boxes without a label: {unnamed}")
    print("ok: the main window's places", flush=True)


def check_focus_and_keys(page):
    page.open()
    expect(page.active() == "txt_체력", f"the caret starts in {page.active()}")
    for mode, order in enumerate(FOCUS_ORDERS):
        page.show_mode(mode)
        page.js("document.getElementById(arguments[0]).focus()", order[0])
        seen = [page.active()]
        for _ in order:
            page.keys(Keys.TAB)
            seen.append(page.active())
        expect(seen == order + [order[0]], f"mode {mode + 1}'s Tab order is {seen}")
        page.chord(Keys.SHIFT, Keys.TAB)
        expect(page.active() == order[-1], f"Shift+Tab in mode {mode + 1} goes to {page.active()}")
    # The maximum lengths, by typing past them; result boxes take nothing typed.
    page.open()
    mode_of = {panel: m for m, (_, _, panel, _) in enumerate(MODES)}
    for owner, name, kind, _, _, _, maximum, locked in LAYOUT:
        if kind != "text box":
            continue
        page.show_mode(mode_of[owner])
        box = page.by_id(name)
        box.click()
        box.send_keys("1" * (maximum + 3 if maximum else 15))
        value = box.get_attribute("value")
        if locked:
            expect(value == "", f"the result box {name} took typed text: {value!r}")
        else:
            expect(value == "1" * maximum if maximum else len(value) == 15,
                   f"{name} holds {len(value)} characters typed past its maximum of {maximum}")
    # Enter and Escape press no button of the main window; Space presses the focused one.
    page.open()
    page.by_id("txt_체력").send_keys("1000")
    page.by_id("txt_현재경험치").send_keys("2000000")
    for name in ["txt_체력", "txt_현재경험치", "cmd_체력계산", "txt_나중체력"]:
        page.js("document.getElementById(arguments[0]).focus()", name)
        page.keys(Keys.ENTER)
        page.keys(Keys.ESCAPE)
    expect(page.by_id("txt_나중체력").get_attribute("value") == "", "Enter or Escape pressed a button")
    if FOCUSED:
        page.js("document.getElementById('cmd_체력계산').focus()")
        page.keys(Keys.SPACE)
        expect(page.by_id("txt_나중체력").get_attribute("value") != "", "Space on a button presses it")
    # The menus by their access keys and the arrow keys; focus goes back where it was.
    page.open()
    captions = [page.text(m) for m in ("mode", "help")]
    expect(captions == ["모드변경(M)", "도움말(H)"], f"the menus read {captions}")
    underlined = page.js("return [...document.querySelectorAll('.menu-button u')].map((u) => u.textContent)")
    expect(underlined == ["M", "H"], f"the access keys shown are {underlined}")
    page.alt("m")
    items = page.js("return [...document.querySelectorAll('#mode-items .menu-item')].map((i) => [i.id, i.textContent])")
    expect(items == [[item, caption] for item, caption, _, _ in MODES], f"the mode menu holds {items}")
    expect(page.active() == MODES[0][0], f"Alt+M puts the focus on {page.active()}")
    page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
    expect(page.text("lbl_mode") == MODES[2][3], "Alt+M, down, down, Enter shows mode 3")
    expect(page.active() == FOCUS_ORDERS[2][0], f"the caret follows into mode 3: {page.active()}")
    page.alt("m")
    page.keys(Keys.ESCAPE)
    expect(page.js("return [...document.querySelectorAll('.menu-popup')].every((p) => p.hidden)"), "Escape closes the menu")
    expect(page.active() == FOCUS_ORDERS[2][0], f"Escape puts the focus back, on {page.active()}")
    page.alt("m")
    page.keys(Keys.ARROW_RIGHT)
    expect(page.active() == "maker", f"Right from the mode menu goes to the help menu: {page.active()}")
    page.keys(Keys.ESCAPE)
    page.by_id("mode").click()
    page.by_id("lbl_mode").click()
    expect(page.js("return [...document.querySelectorAll('.menu-popup')].every((p) => p.hidden)"),
           "a click outside the open menu closes it")
    page.alt("h")
    expect(page.active() == "maker" and page.text("maker") == "만든사람", "Alt+H opens the help menu")
    page.keys(Keys.ENTER)
    expect(page.open_dialog() == "frmAbout", "Enter on 만든사람 opens the About window")
    # Option buttons: the arrow keys move within a group and choose, around its ends; choosing
    # one clears the others of its panel only.
    page.open()
    checked = lambda: page.js("return [...document.querySelectorAll('input[type=radio]')]"  # noqa: E731
                              ".filter((r) => r.checked).map((r) => r.id)")
    page.show_mode(2)
    page.js("document.getElementById('opt_point_warrior').focus()")
    page.keys(Keys.ARROW_RIGHT)
    expect(page.active() == "opt_point_rogue" and checked() == ["opt_point_rogue"],
           f"Right from 전사 chooses {checked()}, the focus on {page.active()}")
    hp_rogue = page.by_id("txt_point_hp").get_attribute("value")
    page.keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
    expect(page.active() == "opt_point_monk" and checked() == ["opt_point_monk"],
           f"Left twice from 도적 goes round to {checked()}")
    expect(page.by_id("txt_point_hp").get_attribute("value") not in ("", hp_rogue),
           "the option chosen by the keys fills the pure HP box")
    page.show_mode(3)
    page.by_id("opt_ability_archer").click()
    page.show_mode(4)
    expect(checked() == ["opt_point_monk", "opt_ability_archer"],
           f"a choice in one panel leaves the others' options: {checked()}")
    page.by_id("opt_AEXP_바드").click()
    expect(checked() == ["opt_point_monk", "opt_ability_archer", "opt_AEXP_바드"],
           f"each panel keeps its own choice: {checked()}")
    print("ok: focus orders, maximum lengths and keys", flush=True)


def check_about(page):
    page.open()
    for close in ("enter", "escape", "click"):
        page.choose_menu("help", "maker")
        expect(page.open_dialog() == "frmAbout", "만든사람 opens the About window")
        expect(not page.js("return document.getElementById('frmAbout').matches(':modal')"), "the About window is modeless")
        expect(page.text("frmAbout-caption") == "Orvane", "the About window's caption")
        texts = page.js("""const d = document.getElementById('frmAbout'); const t = {};
            for (const n of d.querySelectorAll('[data-name]')) t[n.dataset.name] = n.textContent;
            return t;""")
        for name, text in ABOUT_TEXTS.items():
            expect(texts.get(name) == text, f"the About window's {name} reads {texts.get(name)!r}")
        expect(page.active() == "cmdOK", f"the About window opens with the focus on {page.active()}")
        page.keys(Keys.TAB)
        expect(page.active() == "picIcon", f"Tab from 확인 goes to {page.active()}")
        page.keys(Keys.TAB)
        expect(page.active() == "cmdOK", f"Tab from the picture goes to {page.active()}")
        if close == "enter":
            page.keys(Keys.ENTER)
        elif close == "escape":
            page.keys(Keys.ESCAPE)
        else:
            page.by_id("cmdOK").click()
        expect(page.open_dialog() is None, f"{close} closes the About window")
    page.choose_menu("help", "maker")
    for name, place in ABOUT_LAYOUT:
        at = page.rect(name, "frmAbout")
        want = [v / 15 for v in place]
        fits = near(at[0], want[0]) and near(at[1], want[1]) and near(at[2], want[2]) and near(at[3], want[3])
        expect(fits, f"the About window's {name} at {[round(v, 1) for v in at]} where the layout has {want}")
    size = page.js("const r = document.querySelector('#frmAbout .client').getBoundingClientRect(); return [r.width, r.height]")
    expect(near(size[0], 5730 / 15) and near(size[1], 3555 / 15), f"the About window's client area is {size}")
    print("ok: the About window", flush=True)


def check_notice(page):
    page.open()
    page.show_mode(1)
    typed = {"txt_obj_순수체력": "1000", "txt_obj_목표체력": "900", "txt_obj_순수마력": "500", "txt_obj_목표마력": "600"}
    for box, text in typed.items():
        page.by_id(box).send_keys(text)
    page.js("document.getElementById('cmd_obj_체마계산').focus()")
    if FOCUSED:
        page.keys(Keys.SPACE)
    else:
        page.js("document.getElementById('cmd_obj_체마계산').click()")
    time.sleep(0.05)
    expect(page.open_dialog() == "notice", "the refusal opens a notice")
    expect(page.js("return document.getElementById('notice').matches(':modal')"), "the notice is modal")
    expect(page.text("notice-text") == REFUSAL, f"the notice reads {page.text('notice-text')!r}")
    expect(page.text("notice-title") == "Orvane", "the notice's title is the application's")
    expect(page.text("notice-ok") == "확인", "the notice's button")
    expect(page.active() == "notice-ok", f"the notice opens with the focus on {page.active()}")
    if FOCUSED:
        page.keys(Keys.ENTER)
    else:
        page.by_id("notice-ok").click()
    time.sleep(0.05)
    expect(page.open_dialog() is None, "Enter closes the notice")
    expect(page.active() == "cmd_obj_체마계산", f"the focus goes back to {page.active()}")
    kept = {box: page.by_id(box).get_attribute("value") for box in typed}
    expect(kept == typed, f"the boxes hold {kept} after the notice")
    expect(page.by_id("txt_obj_해야할경험치").get_attribute("value") == "", "a refusal writes no result")
    print("ok: a notice", flush=True)


def overlaps(page):
    """Pairs of visible controls of the current panel whose boxes cross."""
    return page.js("""
        const panel = [...document.querySelectorAll('.panel')].find((p) => !p.hidden);
        const nodes = [...panel.querySelectorAll('[data-name]')].map((n) => n.type === 'radio' ? n.parentElement : n);
        const named = (n) => n.querySelector('input[type=radio]') ? n.querySelector('input').id : n.id;
        const pairs = [];
        for (let i = 0; i < nodes.length; ++i) for (let j = i + 1; j < nodes.length; ++j) {
          const [a, b] = [nodes[i], nodes[j]];
          if (a.contains(b) || b.contains(a)) continue;
          const [r, s] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
          if (r.left < s.right - 0.5 && s.left < r.right - 0.5 && r.top < s.bottom - 0.5 && s.top < r.bottom - 0.5)
            pairs.push([named(a), named(b)]);
        }
        const window = document.getElementById('main').getBoundingClientRect();
        return {pairs, right: window.right, left: window.left, width: document.documentElement.clientWidth};""")


def check_screens(page):
    """Each mode, the About window and a notice, at a desktop's width and at a phone's. No two
    controls cross but where the layout has them cross, at either width."""
    allowed = designed_overlaps()
    os.makedirs(SHOTS, exist_ok=True)
    driver = page.driver
    for width, height, label in ((900, 700, "desktop"), (360, 640, "phone")):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1 if width > 400 else 2,
            "mobile": width < 400})
        page.open()
        for mode in range(5):
            page.show_mode(mode)
            found = overlaps(page)
            crossing = [p for p in found["pairs"] if frozenset(p) not in allowed]
            expect(crossing == [], f"{label}, mode {mode + 1}: controls over one another: {crossing}")
            expect(found["left"] >= 0 and found["right"] <= found["width"] + 0.5,
                   f"{label}, mode {mode + 1}: the window runs from {found['left']} to {found['right']} on a screen {found['width']} wide")
            driver.save_screenshot(os.path.join(SHOTS, f"{label}-mode{mode + 1}.png"))
        page.choose_menu("help", "maker")
        fits = page.js("const r = document.getElementById('frmAbout').getBoundingClientRect(); return r.left >= 0 && r.right <= document.documentElement.clientWidth + 0.5")
        expect(fits, f"{label}: the About window fits the screen")
        driver.save_screenshot(os.path.join(SHOTS, f"{label}-about.png"))
        page.by_id("cmdOK").click()
        page.refuse("cmd_obj_체마계산")
        driver.save_screenshot(os.path.join(SHOTS, f"{label}-notice.png"))
        page.by_id("notice-ok").click()
    # The window keeps its places on a screen just as wide as it and the page's margins, and
    # turns into the column one pixel narrower, whether the page opens at that width or is
    # resized to it.
    emulate(page, 1280, 800)
    page.open()
    window_width = page.js("return document.getElementById('main').getBoundingClientRect().width")
    needed = page.js("const r = document.getElementById('main').getBoundingClientRect();"
                     "return Math.ceil(r.right + parseFloat(getComputedStyle(document.body).marginRight))")
    for opened in (True, False):
        for screen, column in ((needed, False), (needed - 1, True), (needed, False)):
            emulate(page, screen, 800)
            if opened:
                page.open()
            time.sleep(0.05)
            shown = page.js("return document.getElementById('main').getBoundingClientRect().width")
            expect(shown == (screen if column else window_width),
                   f"on a screen {screen} px wide ({'opened' if opened else 'resized'}) the window is"
                   f" {shown} px wide, at its places {window_width} px")
    # The user may still zoom.
    viewport = page.js("return document.querySelector('meta[name=viewport]').content")
    expect("user-scalable=no" not in viewport and "maximum-scale" not in viewport, f"the viewport {viewport!r} stops zooming")
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    print("ok: desktop and phone screens", flush=True)


def check_offline(page, server):
    """Opened once over http, the page answers with the server gone."""
    page.open()
    # The worker installs while the page stays, as a player's first visit lets it: a page
    # reloaded again and again while it installs has once left WebKit's install unfinished.
    page.driver.set_script_timeout(60)
    state = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const states = () => navigator.serviceWorker.getRegistration().then((r) => r ? ["
        "  r.installing && r.installing.state, r.waiting && r.waiting.state, r.active && r.active.state] : 'none');"
        "const late = setTimeout(() => states().then(done), 45000);"
        "navigator.serviceWorker.ready.then(() => { clearTimeout(late); done('ready'); });")
    controlled = False
    for attempt in range(100):
        if page.js("return !!navigator.serviceWorker.controller"):
            controlled = True
            break
        if attempt % 20 == 19:
            page.driver.refresh()
            page.open()
        time.sleep(0.05)
    # Its registration's state: ready, or what was installing, waiting and active.
    expect(controlled, f"the service worker never took the page over (its registration: {state})")
    sent = page.js("return performance.getEntriesByType('resource').map((e) => e.name).filter((n) => !n.startsWith(location.origin))")
    expect(sent == [], f"the page asked elsewhere for {sent}")
    storage = page.js("return [localStorage.length, sessionStorage.length, document.cookie]")
    expect(storage == [0, 0, ""], f"the page stored {storage}")
    server.stop()
    try:
        page.open()
        page.by_id("txt_체력").send_keys("1000")
        page.by_id("txt_현재경험치").send_keys("2000000")
        page.by_id("cmd_체력계산").click()
        expected = native([("cmd_체력계산", -1, 0, {"txt_체력": "1000", "txt_현재경험치": "2000000"})])[0][1]
        shown = page.by_id("txt_나중체력").get_attribute("value")
        expect(shown == expected["txt_나중체력"], f"offline, 체력계산 shows {shown!r}")
        # A link to the page with a query opens it offline too.
        page.url = server.url + "?from=link"
        page.open()
        expect(page.js("return document.title") == CAPTION, "offline, the page with a query does not open")
    finally:
        page.url = server.url
        server.start()
    print("ok: offline", flush=True)


def check_new_release(page, server):
    """A new release put where the old one was replaces it, its cache too."""
    page.open()
    keys = "caches.keys().then(arguments[arguments.length - 1])"
    old = page.driver.execute_async_script(keys)
    expect(len(old) == 1 and old[0].startswith("orvane-"), f"the page keeps its files in {old}")
    if not old:
        return
    release = tempfile.mkdtemp(prefix="orvane-release-")
    try:
        folder = os.path.join(release, "page")
        shutil.copytree(PAGE, folder)
        with open(os.path.join(folder, "page.css"), "a", encoding="utf-8") as css:
            css.write("\n/* the next release */\n")
        # The build's own step writes the new release's service worker.
        with open(os.path.join(PAGE, "sw.js"), encoding="utf-8") as worker:
            kept = re.search(r"const FILES = \[(.*)\];", worker.read()).group(1)
        files = [name.strip(" '") for name in kept.split(",") if name.strip(" '") != "./"]
        subprocess.run([shutil.which("cmake"), f"-DPAGE={folder}",
                        f"-DTEMPLATE={os.path.join(TOP, 'web', 'sw.js.in')}",
                        f"-DVERSION={old[0].split('-')[1]}", f"-DFILES={';'.join(files)}",
                        "-P", os.path.join(TOP, "web", "worker.cmake")], check=True)
        server.stop()
        server.folder = folder
        server.start()
        # The browser looks for a new service worker a while after a page has loaded, and not
        # when another load comes first: the page stays put while it does.
        page.open()
        now = old
        for _ in range(150):
            now = page.driver.execute_async_script(keys)
            if now != old and len(now) == 1:
                break
            time.sleep(0.1)
        page.open()
        expect(len(now) == 1 and now != old, f"after a new release the page keeps {now}, not one new cache")
        css = page.driver.execute_async_script(
            "fetch('page.css').then((r) => r.text()).then(arguments[arguments.length - 1])")
        expect("the next release" in css, "the new release's files are served")
    finally:
        server.stop()
        server.folder = PAGE
        server.start()
        shutil.rmtree(release, ignore_errors=True)
    print("ok: a new release replaces the old", flush=True)


def check_file_page(page):
    """The page opened straight from its folder, without a server."""
    page.url = "file://" + os.path.abspath(os.path.join(PAGE, "index.html"))
    page.open()
    page.by_id("txt_마력").send_keys("500")
    page.by_id("txt_현재경험치").send_keys("500")
    page.by_id("cmd_마력계산").click()
    expected = native([("cmd_마력계산", -1, 0, {"txt_마력": "500", "txt_현재경험치": "500"})])[0][1]
    expect(page.by_id("txt_나중마력").get_attribute("value") == expected["txt_나중마력"], "from file://, 마력계산 answers")
    print("ok: from file://", flush=True)


# MiniBrowser's window, toolbar and all, is never narrower than this many pixels.
WEBKIT_NARROWEST = 447


def emulate(page, width, height, touch=None):
    """The page on a screen this size: a phone's, touch and all, below 400 pixels (in Chromium;
    elsewhere the size alone). touch: whether a finger is the pointer, if not as the width says."""
    touch = width < 400 if touch is None else touch
    if ENGINE == "firefox":
        page.driver.set_viewport(width, height)
    elif ENGINE == "webkit":
        page.frame = (width, height) if width < WEBKIT_NARROWEST else None
        page.driver.switch_to.default_content()
        if not page.frame:
            page.driver.set_window_size(width, height)
    else:
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2 if touch else 1,
            "mobile": touch})
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})


def plain_screen(page):
    if ENGINE == "firefox":
        page.driver.set_viewport(1280, 900)
    elif ENGINE == "webkit":
        page.frame = None
        page.driver.switch_to.default_content()
        page.driver.set_window_size(1280, 900)
    else:
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# Where each control of the shown panel is on the page, its touch target (an option's whole
# label), its text size, and the label bound to it.
PLACES = """
    const out = {};
    for (const id of arguments[0]) {
      const node = document.getElementById(id);
      const target = node.type === 'radio' ? node.parentElement : node;
      const r = target.getBoundingClientRect();
      const label = node.labels && node.labels.length && node.type !== 'radio' ? node.labels[0] : null;
      const l = label && label.getBoundingClientRect();
      out[id] = {left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX,
                 bottom: r.bottom + scrollY, font: parseFloat(getComputedStyle(target).fontSize),
                 label: label && {text: label.textContent, left: l.left, right: l.right,
                                  bottom: l.bottom + scrollY}};
    }
    return out;"""
# Every element of the main window and the open dialogs that shows text, with its text size.
SMALL_TEXT = """
    const small = [];
    const shown = (n) => n.getClientRects().length > 0 && getComputedStyle(n).visibility !== 'hidden';
    for (const node of document.querySelectorAll('#main *, dialog[open] *')) {
      const text = [...node.childNodes].some((c) => c.nodeType === 3 && c.textContent.trim()) ||
                   (node.tagName === 'INPUT' && node.type !== 'radio');
      if (text && shown(node) && !node.closest('.spoken') &&
          parseFloat(getComputedStyle(node).fontSize) < 16) small.push(node.id || node.className || node.tagName);
    }
    return small;"""


def spoken(caption):
    return caption.rstrip(" ").removesuffix(":").rstrip(" ")


def check_phone(page, phones=PHONES):
    """On a phone each panel is one column: its controls in their focus order, every box under
    its label, text a phone need not zoom into, targets a thumb hits, nothing wider than the
    screen, the calculate buttons on the first screen or one short scroll below it."""
    for width, height, label in phones:
        emulate(page, width, height)
        page.open()
        for mode, order in enumerate(FOCUS_ORDERS):
            page.show_mode(mode)
            where = f"{label}, mode {mode + 1}"
            wide = page.js("return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            expect(wide[0] <= wide[1], f"{where}: the page is {wide[0]} px wide on a screen {wide[1]} px wide")
            places = page.js(PLACES, order)
            for a, b in zip(order, order[1:]):
                pa, pb = places[a], places[b]
                after = pb["top"] >= pa["bottom"] - 0.5 or (abs(pb["top"] - pa["top"]) < 1 and pb["left"] >= pa["right"])
                expect(after, f"{where}: {b} does not come after {a} ({pa} / {pb})")
            for name in order:
                at = places[name]
                size = (at["right"] - at["left"], at["bottom"] - at["top"])
                expect(size[0] >= 44 and size[1] >= 44, f"{where}: {name} is {size[0]:.1f} x {size[1]:.1f} px")
                expect(at["font"] >= 16, f"{where}: {name}'s text is {at['font']} px")
                if name in NAMES:
                    lab = at["label"]
                    under = lab and lab["bottom"] <= at["top"] + 0.5 and lab["left"] < at["right"] and at["left"] < lab["right"]
                    expect(under and NAMES[name].endswith(spoken(lab["text"])),
                           f"{where}: {name} is not under its label: {lab} / {at}")
            for a in order:
                for b in order:
                    pa, pb = places[a], places[b]
                    apart = pb["left"] >= pa["right"] + 4 or pa["left"] >= pb["right"] + 4 or \
                        pb["top"] >= pa["bottom"] + 4 or pa["top"] >= pb["bottom"] + 4
                    expect(a == b or apart, f"{where}: {a} and {b} touch")
            small = page.js(SMALL_TEXT)
            expect(small == [], f"{where}: text under 16 px in {small}")
            buttons = [name for name in order if name.startswith("cmd_")]
            lowest = max(places[name]["bottom"] for name in buttons)
            expect(lowest <= 1.5 * height, f"{where}: the calculate buttons end {lowest:.0f} px down a screen {height} px tall")
        page.by_id("mode").click()
        items = page.js("return [...document.querySelectorAll('#mode, #help, #mode-items .menu-item')].map((n) => { const r = n.getBoundingClientRect(); return [n.id, r.width, r.height, parseFloat(getComputedStyle(n).fontSize)]; })")
        for name, w, h, font in items:
            expect(w >= 44 and h >= 44 and font >= 16, f"{label}: the menu's {name} is {w:.1f} x {h:.1f} px at {font} px")
        page.keys(Keys.ESCAPE)
        page.choose_menu("help", "maker")
        about = page.js("const r = document.getElementById('frmAbout').getBoundingClientRect(); const ok = document.getElementById('cmdOK').getBoundingClientRect(); return [r.left, r.right, ok.width, ok.height, document.documentElement.clientWidth]")
        expect(about[0] >= 0 and about[1] <= about[4] + 0.5 and about[2] >= 44 and about[3] >= 44,
               f"{label}: the About window from {about[0]} to {about[1]}, its OK {about[2]} x {about[3]}")
        expect(page.js(SMALL_TEXT) == [], f"{label}: text under 16 px in the About window: {page.js(SMALL_TEXT)}")
        page.by_id("cmdOK").click()
        page.refuse("cmd_obj_체력계산")
        expect(page.open_dialog() == "notice" and page.js(SMALL_TEXT) == [],
               f"{label}: text under 16 px in a notice: {page.js(SMALL_TEXT)}")
        page.by_id("notice-ok").click()
        driver = page.driver
        for mode in range(5):
            page.show_mode(mode)
            driver.save_screenshot(os.path.join(SHOTS, f"{ENGINE}-{label}-column-mode{mode + 1}.png"))
    # The same answers in the column as at the window's places.
    emulate(page, *phones[min(1, len(phones) - 1)][:2])
    check_cases_at_once(page)
    check_random_clicks(page, count=200)
    plain_screen(page)
    print("ok: the phone's column", flush=True)


def accessible(page, name):
    element = page.by_id(name)
    return element.aria_role, element.accessible_name


def check_names(page):
    """What a screen reader hears: each box by its label's caption, the frames and the option
    buttons as named groups, the menus with the current mode marked, results as they come."""
    page.open()
    for mode in range(5):
        page.show_mode(mode)
        for box in [b for b in BOXES if b in FOCUS_ORDERS[mode]]:
            role, name = accessible(page, box)
            expect(role == "textbox" and name == NAMES[box], f"the box {box} is a {role} named {name!r}, not {NAMES[box]!r}")
        for role, name, members in GROUPS[mode]:
            found = page.js("""const [role, members] = arguments;
                const groups = [...document.querySelectorAll(`[role=${role}]`)].filter((g) => members.every((m) => g.contains(document.getElementById(m))));
                return groups.map((g) => g.id || (g.querySelector('[data-name]') || g).id);""", role, members)
            expect(len(found) == 1, f"mode {mode + 1}: {len(found)} {role}s hold {members}")
            if found:
                got = page.js("""const [role, members] = arguments;
                    const g = [...document.querySelectorAll(`[role=${role}]`)].find((g) => members.every((m) => g.contains(document.getElementById(m))));
                    g.id = g.id || `${role}-of-${members[0]}`; return g.id;""", role, members)
                seen = accessible(page, got)
                expect(seen[1] == (name or ""), f"mode {mode + 1}: the {role} of {members[0]}… is named {seen[1]!r}, not {name!r}")
        checked = page.js("return [...document.querySelectorAll('#mode-items [role=menuitemradio]')].map((i) => i.getAttribute('aria-checked'))")
        expect(checked == ["true" if m == mode else "false" for m in range(5)], f"mode {mode + 1}: the mode menu marks {checked}")
    roles = page.js("return [document.querySelector('#main h1').textContent, [...document.querySelectorAll('h1')].length, getComputedStyle(document.querySelector('#main h1')).fontSize]")
    expect(roles[:2] == [CAPTION, 1], f"the page's one heading reads {roles}")
    menus = page.js("return [...document.querySelectorAll('[role=menubar] > *')].map((n) => n.getAttribute('role'))")
    expect(menus == ["menuitem", "menuitem"], f"the menu bar holds {menus}")
    page.by_id("mode").click()
    expect(accessible(page, "mode-items") == ("menu", "모드변경(M)"), f"the mode menu is {accessible(page, 'mode-items')}")
    page.keys(Keys.ESCAPE)
    # A result is read out; a label's new caption renames its box.
    page.show_mode(0)
    typed = {"txt_마력": "500", "txt_현재경험치": "2000000"}
    expected = page.press("cmd_마력계산", typed)
    said = page.js("const n = document.getElementById('spoken'); return [n.getAttribute('aria-live'), n.textContent]")
    for box in ("txt_나중마력", "txt_남은경험치"):
        expect(f"{spoken(expected['Label6']) if box == 'txt_남은경험치' else NAMES[box]} {expected[box]}" in said[1],
               f"the result of {box} is not read out: {said}")
    expect(said[0] == "polite", f"results are read out as {said[0]}")
    renamed = accessible(page, "txt_남은경험치")[1]
    expect(renamed == spoken(expected["Label6"]), f"after 마력계산 the left experience's box is named {renamed!r}")
    print("ok: names, groups and menus for a screen reader", flush=True)


AXE_RUN = """
    const done = arguments[arguments.length - 1];
    axe.run(document, {rules: {'target-size': {enabled: true}}, resultTypes: ['violations']})
      .then((r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' '))])),
            (e) => done([['axe failed', String(e), []]]));"""


def check_judges(page):
    """axe-core, every rule it runs by default with target-size, on every mode, the open mode
    menu, the About window and a notice, at a phone's widths and a desktop's."""
    with open(judge("axe-core/axe.min.js"), encoding="utf-8") as script:
        axe = script.read()
    version = None
    for width, height, label in [screen for screen in SCREENS if screen[0] != 320]:
        emulate(page, width, height)
        page.open()
        page.js(axe)
        version = page.js("return axe.version")

        def judged(what):
            found = page.driver.execute_async_script(AXE_RUN)
            for rule, impact, nodes in found:
                expect(False, f"axe, {label}, {what}: {rule} ({impact}) on {nodes}")
            checked["comparisons"] += 0 if found else 1

        for mode in range(5):
            page.show_mode(mode)
            judged(f"mode {mode + 1}")
        page.by_id("mode").click()
        judged("the open mode menu")
        page.keys(Keys.ESCAPE)
        page.choose_menu("help", "maker")
        judged("the About window")
        page.by_id("cmdOK").click()
        page.refuse("cmd_obj_체력계산")
        expect(page.open_dialog() == "notice", f"{label}: the refusal opens a notice")
        judged("a notice")
        page.by_id("notice-ok").click()
    plain_screen(page)
    print(f"ok: axe-core {version}", flush=True)


def check_about_modeless(page):
    """The About window beside the main window, which stays fully usable."""
    emulate(page, 1280, 800)
    page.open()
    page.choose_menu("help", "maker")
    client = page.js("const r = document.querySelector('#frmAbout .client').getBoundingClientRect(); return [r.left, r.top]")
    expect(near(client[0], ABOUT_FIRST_PLACE[0] / 15) and near(client[1], ABOUT_FIRST_PLACE[1] / 15),
           f"the About window's client area first stands at {client}")
    for index, left, top, width, thickness in ABOUT_LINES:
        at = page.js("""const line = document.querySelector(`#frmAbout [data-name=Line1][data-index="${arguments[0]}"]`);
            const r = line.getBoundingClientRect(), c = line.parentElement.getBoundingClientRect();
            return [r.left - c.left, r.top - c.top, r.width, r.height];""", index)
        want = [left / 15, top / 15, width / 15, thickness]
        expect(all(near(a, b) for a, b in zip(at, want)), f"Line1({index}) at {at}, not {want}")
    typed = {"txt_체력": "1000", "txt_현재경험치": "2000000"}
    expected = page.press("cmd_체력계산", typed)
    shown = page.by_id("txt_나중체력").get_attribute("value")
    expect(shown == expected["txt_나중체력"], f"with About open, 체력계산 shows {shown!r}")
    expect(page.open_dialog() == "frmAbout", "the About window stays open while the main window is used")
    page.alt("m")
    page.keys(Keys.ARROW_DOWN, Keys.ENTER)
    expect(page.text("lbl_mode") == MODES[1][3], "with About open, the mode menu still changes the mode")
    # The main window may cover it; choosing it again brings it to the front, once.
    on_top = "const r = document.querySelector('#frmAbout .client').getBoundingClientRect(); const hit = document.elementFromPoint(r.left + 20, r.top + 60); return document.getElementById('frmAbout').contains(hit)"
    page.by_id("lbl_mode").click()
    expect(not page.js(on_top), "a click on the main window brings it over the About window")
    page.choose_menu("help", "maker")
    count = page.js("return [document.querySelectorAll('#frmAbout').length, document.querySelectorAll('dialog[open]').length]")
    expect(count == [1, 1], f"choosing 만든사람 again gives {count} About windows")
    expect(page.js(on_top) and page.active() == "cmdOK", f"choosing 만든사람 again brings it to the front, focus on {page.active()}")
    page.keys(Keys.ESCAPE)
    expect(page.open_dialog() is None, "Escape closes the modeless About window")
    plain_screen(page)
    print("ok: the About window is modeless", flush=True)


def check_page_faults(page):
    """Faults once found in the page's handling of menus, notices and their order."""
    emulate(page, 1280, 800)
    page.open()
    # Up on the first item of an open menu goes round to the last.
    page.alt("m")
    page.keys(Keys.ARROW_UP)
    expect(page.active() == MODES[-1][0], f"Up on the first item goes to {page.active()}")
    page.keys(Keys.ESCAPE)
    # Choosing the current mode again leaves the caret where it was.
    page.by_id("txt_현재경험치").click()
    page.choose_menu("mode", MODES[0][0])
    expect(page.active() == "txt_현재경험치", f"choosing the current mode again moves the caret to {page.active()}")
    # A notice opens over the program's window.
    page.refuse("cmd_obj_체력계산")
    over = page.js("const n = document.getElementById('notice').getBoundingClientRect(), m = document.getElementById('main').getBoundingClientRect(); return [n.left >= m.left && n.right <= m.right && n.top >= m.top && n.bottom <= m.bottom, Math.abs((n.left + n.right) - (m.left + m.right)) / 2]")
    expect(over[0] and over[1] <= 1, f"the notice does not open over the main window: {over}")
    page.by_id("notice-ok").click()
    # Results are written only once every notice is closed: a refused click that also writes
    # its result box leaves the box as it was while its first notice is open.
    chosen = None
    for name, button, options, typed in [case for case in CASES if BUTTONS[case[1]][1] == 2]:
        page.open()
        page.show_mode(2)
        for option in options:
            page.by_id(option).click()
        for box in BUTTONS[button][2]:
            if box in typed:
                page.js("document.getElementById(arguments[0]).value = arguments[1]", box, typed[box])
        texts = page.js(READ_BOXES, BUTTONS[button][2])
        kind = OPTIONS[options[0]][1] if options else -1
        notices, assigned = native([(button, kind, 0, texts)])[0]
        if notices and "txt_point_exp" in assigned:
            chosen = name
            page.js("document.getElementById('txt_point_exp').value = arguments[0]", SENTINEL)
            page.by_id(button).click()
            time.sleep(0.05)
            held = page.js("return [document.getElementById('notice').open, document.getElementById('txt_point_exp').value]")
            expect(held == [True, SENTINEL], f"{name}: with its first notice open the result box holds {held}")
            break
    expect(chosen is not None, "no case of mode 3 both gives a notice and writes its result")
    # A long result shows its first digits, even in a box scrolled to the end of the last one.
    page.open()
    page.js("const box = document.getElementById('txt_남은경험치');"
            "box.value = '9'.repeat(60); box.scrollLeft = box.scrollWidth")
    scrolled = page.js("return document.getElementById('txt_남은경험치').scrollLeft")
    expect(scrolled > 0, f"the result box could not be scrolled: {scrolled}")
    page.js("document.getElementById('txt_체력').value = '1';"
            "document.getElementById('txt_현재경험치').value = '1e24'")
    page.by_id("cmd_체력계산").click()
    time.sleep(0.1)
    shown = page.js("const box = document.getElementById('txt_남은경험치');"
                    "return [box.value, box.scrollLeft, box.scrollWidth > box.clientWidth]")
    expect(shown[2] and shown[1] == 0, f"a long result is shown scrolled: {shown}")
    plain_screen(page)
    print("ok: menus, notices and their order", flush=True)


def check_ready_stamp(page):
    """The page says it is ready only once a click answers: a click tried at every turn of its
    event loop from the start answers no later than the stamp."""
    driver = page.driver
    script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_ANSWER})
    try:
        page.open()
        for _ in range(200):
            times = page.js("return [window.orvaneFirstAnswer, window.orvaneStamped]")
            if times[0]:
                break
            time.sleep(0.01)
        expect(times[0] and (times[1] is None or times[1] >= times[0]),
               f"the page is stamped ready at {times[1]} ms, its first click answers at {times[0]}")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
    print("ok: the ready stamp", flush=True)


# From before the first script: at the first turn of the event loop at which the mode menu is
# drawn and the page is not yet stamped ready, the stat points' mode and the About window are
# chosen from the menus, and what each shows at once is kept.
EARLY_CHOICES = """(() => {
  const channel = new MessageChannel();
  const probe = () => {
    const item = document.getElementById('point_cal');
    if (!item) { channel.port2.postMessage(0); return; }
    const ready = !!document.documentElement.dataset.ready;
    item.click();
    const button = document.getElementById('cmd_point_cal');
    document.getElementById('maker').click();
    const about = document.getElementById('frmAbout');
    window.orvaneEarly = { ready, shown: !!button && button.getClientRects().length > 0,
                           about: !!about && about.open,
                           ok: !!about && about.contains(document.activeElement) };
  };
  channel.port1.onmessage = probe;
  probe();
})();"""


def check_early_choices(page):
    """A mode or the About window chosen before the page is ready shows at once, drawn when it
    is asked for: the page draws its other windows only after its first panel."""
    driver = page.driver
    script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": EARLY_CHOICES})
    try:
        page.open()
        early = None
        for _ in range(200):
            early = page.js("return window.orvaneEarly")
            if early:
                break
            time.sleep(0.01)
        expect(early is not None and not early["ready"],
               f"the menus were chosen from before the page was ready: {early}")
        if early:
            expect(early["shown"], "the stat points' mode chosen early shows its 계산 button")
            expect(early["about"] and early["ok"], f"About chosen early opens, its OK focused: {early}")
            # Once ready, the page leaves the focus where the user put it.
            expect(page.active() == "cmdOK", f"once the page is ready the focus is on {page.active()}, not About's OK")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
    page.open()
    print("ok: windows chosen before the page is ready", flush=True)


def png_size(path):
    with open(path, "rb") as image:
        head = image.read(24)
    expect(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_installable(server):
    """What a phone needs to install the page, and what a search engine reads before any script
    runs; the page served compressed."""
    import json
    import urllib.request
    with open(os.path.join(PAGE, "manifest.webmanifest"), encoding="utf-8") as file:
        manifest = json.load(file)
    for key in ("name", "short_name", "start_url", "background_color", "theme_color"):
        expect(manifest.get(key), f"the manifest has no {key}")
    expect(manifest.get("display") == "standalone", f"the manifest's display is {manifest.get('display')}")
    sizes = {}
    for icon in manifest["icons"]:
        if icon["type"] == "image/png":
            got = png_size(os.path.join(PAGE, icon["src"]))
            expect(icon["sizes"] == f"{got[0]}x{got[1]}", f"{icon['src']} is {got}, not {icon['sizes']}")
            sizes.setdefault(icon.get("purpose", "any"), set()).add(got[0])
    expect({192, 512} <= sizes.get("any", set()) and 512 in sizes.get("maskable", set()),
           f"the manifest's PNG icons are {sizes}")
    with open(os.path.join(PAGE, "index.html"), encoding="utf-8") as file:
        html = file.read()
    expect('<html lang="ko">' in html, "the page's language is not Korean")
    expect(f"<title>{CAPTION}</title>" in html, "the page's static title is not the main window's caption")
    description = re.search(r'<meta name="description" content="([^"]+)">', html)
    expect(description and re.search("[가-힣]", description.group(1)), "the page has no description")
    expect(re.search(r'<meta name="theme-color" content="#[0-9a-f]{6}">', html), "the page has no theme colour")
    touch = re.search(r'<link rel="apple-touch-icon" href="([^"]+)">', html)
    expect(touch and png_size(os.path.join(PAGE, touch.group(1))) == (180, 180), "the page has no 180 px apple-touch-icon")
    blocking = [tag for tag in re.findall(r"<script[^>]*>", html) if "defer" not in tag and "async" not in tag]
    expect(blocking == [], f"scripts that hold up the first paint: {blocking}")
    for name in ("", "orvane.js", "orvane.wasm", "page.js", "page.css", "manifest.webmanifest"):
        request = urllib.request.Request(server.url + name, headers={"Accept-Encoding": "gzip"})
        with urllib.request.urlopen(request) as answer:
            expect(answer.headers.get("Content-Encoding") == "gzip", f"{name or 'the page'} is served uncompressed")
    print("ok: installable, described, compressed", flush=True)


# ---- Every player's setup: touch screens either way up, the reader's own text spacing, forced
# colours, the About window on a phone, pasted text, and faults once found ----------------------

# WCAG 2.2's text spacing (1.4.12), as a reader's style sets it.
TEXT_SPACING = ("* { line-height: 1.5 !important; letter-spacing: 0.12em !important;"
                " word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }")
# Every shown control, frame caption and notice text whose text runs out of its box.
SPILLED_TEXT = """
    return [...document.querySelectorAll('#main [data-kind], #main .frame-caption,'
                                         + ' dialog[open] [data-kind], dialog[open] .notice-text')]
      .filter((n) => n.getClientRects().length > 0 && n.tagName !== 'INPUT' && n.tagName !== 'IMG' &&
                     getComputedStyle(n).display !== 'inline' &&
                     (n.scrollWidth > n.clientWidth + 1 || n.scrollHeight > n.clientHeight + 1))
      .map((n) => n.id || n.dataset.name || n.className);"""
IS_COLUMN = "return document.documentElement.classList.contains('phone')"


def check_text_spacing(page):
    """With the reader's text spacing, no text is cut or runs into another control, at a
    desktop's width and a phone's; without it, the desktop keeps the window at its places."""
    allowed = designed_overlaps()
    for width, height, label in ((1280, 800, "desktop"), (360, 740, "phone")):
        emulate(page, width, height)
        page.open()
        page.show_mode(2)
        expect(page.js(IS_COLUMN) == (width < 400), f"{label}: the column is {page.js(IS_COLUMN)} before any spacing")
        page.js("const s = document.createElement('style'); s.id = 'spacing'; s.textContent = arguments[0];"
                "document.head.append(s)", TEXT_SPACING)
        time.sleep(0.1)
        for mode in range(5):
            page.show_mode(mode)
            time.sleep(0.05)
            spilled = page.js(SPILLED_TEXT)
            expect(spilled == [], f"{label}, text spacing, mode {mode + 1}: text cut in {spilled}")
            crossing = [p for p in overlaps(page)["pairs"] if frozenset(p) not in allowed]
            expect(crossing == [], f"{label}, text spacing, mode {mode + 1}: controls over one another: {crossing}")
        page.choose_menu("help", "maker")
        time.sleep(0.05)
        expect(page.js(SPILLED_TEXT) == [], f"{label}, text spacing: About's text cut in {page.js(SPILLED_TEXT)}")
        page.by_id("cmdOK").click()
        page.refuse("cmd_obj_체력계산")
        expect(page.js(SPILLED_TEXT) == [], f"{label}, text spacing: a notice's text cut in {page.js(SPILLED_TEXT)}")
        page.by_id("notice-ok").click()
        page.js("document.getElementById('spacing').remove()")
        time.sleep(0.1)
        expect(page.js(IS_COLUMN) == (width < 400), f"{label}: the column is {page.js(IS_COLUMN)} once the spacing is gone")
    plain_screen(page)
    print("ok: text spacing", flush=True)


def check_touch_screens(page):
    """Where a finger is the pointer, the column, either way up, a phone's or a tablet's, its
    targets 44 px and its text 16 px; with a mouse on the same width, the window. Turning the
    screen keeps what was typed, the option chosen and the focus."""
    for width, height, touch in ((844, 390, True), (390, 844, True), (768, 1024, True),
                                 (1024, 768, True), (1280, 800, False), (1024, 768, False)):
        where = f"{width} x {height} {'touch' if touch else 'mouse'}"
        emulate(page, width, height, touch)
        page.open()
        expect(page.js(IS_COLUMN) == touch, f"{where}: the column is {page.js(IS_COLUMN)}")
        if not touch:
            continue
        for mode, order in enumerate(FOCUS_ORDERS):
            page.show_mode(mode)
            places = page.js(PLACES, order)
            small = [name for name in order if places[name]["right"] - places[name]["left"] < 44
                     or places[name]["bottom"] - places[name]["top"] < 44 or places[name]["font"] < 16]
            expect(small == [], f"{where}, mode {mode + 1}: targets under 44 px or text under 16 px: {small}")
            expect(page.js(SMALL_TEXT) == [], f"{where}, mode {mode + 1}: text under 16 px in {page.js(SMALL_TEXT)}")
        sizes = page.js("return ['mode', 'help'].map((id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.width, r.height]; })")
        expect(all(w >= 44 and h >= 44 for w, h in sizes), f"{where}: the menu buttons are {sizes}")
    # A finger becoming the pointer while the page is open (a tablet's keyboard taken off).
    emulate(page, 1024, 768, False)
    page.open()
    emulate(page, 1024, 768, True)
    time.sleep(0.1)
    expect(page.js(IS_COLUMN), "a finger that becomes the pointer while the page is open gets no column")
    # A phone turned from upright to sideways and back.
    emulate(page, 390, 844, True)
    page.open()
    page.show_mode(2)
    page.by_id("opt_point_rogue").click()
    page.by_id("txt_point_unit").send_keys("2")
    for width, height in ((844, 390), (390, 844)):
        emulate(page, width, height, True)
        time.sleep(0.1)
        kept = page.js("return [document.getElementById('txt_point_unit').value, document.getElementById('opt_point_rogue').checked, document.activeElement.id]")
        expect(kept == ["2", True, "txt_point_unit"], f"turned to {width} x {height}, the page keeps {kept}")
    plain_screen(page)
    print("ok: touch screens either way up", flush=True)


def check_touch_in_firefox(_):
    """Firefox with a finger as its primary pointer: the column at any width, either way up."""
    browser = Firefox(prefs={"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1})
    server = Server(PAGE)
    try:
        page = Page(browser.driver, server.url)
        for width, height in ((844, 390), (390, 844), (1024, 768)):
            browser.driver.set_viewport(width, height)
            page.open()
            expect(page.js(IS_COLUMN), f"Firefox with touch at {width} x {height}: no column")
    finally:
        browser.close()
        server.stop()
    print("ok: Firefox with touch", flush=True)


EDGE = """
    const d = document.getElementById(arguments[0]), s = getComputedStyle(d);
    return [parseFloat(s.borderTopWidth), parseFloat(s.borderLeftWidth), s.borderTopStyle, s.borderTopColor,
            getComputedStyle(document.body).backgroundColor];"""


def check_forced_colours(page):
    """Forced colours (Windows' high contrast) leave every dialog's edge visible."""
    driver = page.driver
    for width, height, label in ((390, 844, "phone"), (1280, 800, "desktop")):
        emulate(page, width, height)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "forced-colors", "value": "active"}]})
        try:
            page.open()
            expect(page.js("return matchMedia('(forced-colors: active)').matches"), "forced colours are not on")
            page.refuse("cmd_obj_체력계산")
            for dialog in ("notice", "frmAbout"):
                if dialog == "frmAbout":
                    page.by_id("notice-ok").click()
                    page.choose_menu("help", "maker")
                edge = page.js(EDGE, dialog)
                expect(edge[0] >= 1 and edge[1] >= 1 and edge[2] != "none" and edge[3] != edge[4],
                       f"{label}, forced colours: the {dialog} dialog's edge is {edge}")
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    plain_screen(page)
    print("ok: forced colours", flush=True)


# Whether a control can be touched: scrolled to, the point at its middle is its own.
TOUCHABLE = """
    const node = document.getElementById(arguments[0]);
    const target = node.type === 'radio' ? node.parentElement : node;
    target.scrollIntoView({block: 'center'});
    const r = target.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return !!hit && (target === hit || target.contains(hit));"""


def check_about_on_phone(page):
    """On a phone with the About window open, the mode menu and every control of the shown panel
    can still be touched and used, and reached from the keyboard."""
    emulate(page, 360, 740)
    page.open()
    page.choose_menu("help", "maker")
    for mode in (0, 2):
        page.show_mode(mode)
        hidden = [name for name in ["mode", "help", *FOCUS_ORDERS[mode]] if not page.js(TOUCHABLE, name)]
        expect(hidden == [], f"360 px, About open, mode {mode + 1}: out of reach: {hidden}")
    page.show_mode(0)
    typed = {"txt_체력": "1000", "txt_현재경험치": "2000000"}
    want = page.press("cmd_체력계산", typed)["txt_나중체력"]
    shown = page.by_id("txt_나중체력").get_attribute("value")
    expect(shown == want and page.open_dialog() == "frmAbout",
           f"360 px, About open: 체력계산 shows {shown!r}, the open dialog is {page.open_dialog()}")
    # From the About window, the keyboard reaches the main window's menus.
    page.choose_menu("help", "maker")
    expect(page.active() == "cmdOK", f"만든사람 again puts the focus on {page.active()}")
    if FOCUSED:
        page.alt("m")
        page.keys(Keys.ARROW_DOWN, Keys.ENTER)
        expect(page.text("lbl_mode") == MODES[1][3] and page.active() == FOCUS_ORDERS[1][0],
               f"Alt+M, Down, Enter from the About window: mode label {page.text('lbl_mode')!r}, focus on {page.active()}")
    plain_screen(page)
    print("ok: the About window on a phone", flush=True)


# The widths of the runs of two or more spaces in the About window's labels, each beside the
# width its spaces take one by one elsewhere in the same label.
SPACE_RUNS = """
    const runs = [];
    for (const label of document.querySelectorAll('#frmAbout .label')) {
      const text = label.firstChild;
      if (!text || text.nodeType !== 3) continue;
      const one = text.data.search(/[^ ] [^ ]/) + 1;
      for (const m of text.data.matchAll(/ {2,}/g)) {
        const width = (from, to) => { const r = document.createRange(); r.setStart(text, from); r.setEnd(text, to);
                                      return [...r.getClientRects()].reduce((sum, b) => sum + b.width, 0); };
        runs.push([label.dataset.name, m[0].length, width(m.index, m.index + m[0].length - 1),
                   one > 0 ? width(one, one + 1) : 0]);
      }
    }
    return runs;"""


def check_space_runs(page):
    """The captions' runs of spaces are kept, at a desktop's width and a phone's."""
    for width, height, label in ((1280, 800, "desktop"), (360, 740, "phone")):
        emulate(page, width, height)
        page.open()
        page.choose_menu("help", "maker")
        runs = page.js(SPACE_RUNS)
        expect(runs, f"{label}: the About window shows no run of spaces")
        for name, count, run, one in runs:
            # All but the run's last space, which a line may end on and hang.
            expect(one > 0 and run >= (count - 1.5) * one,
                   f"{label}: {name}'s run of {count} spaces is {run:.1f} px, one space {one:.1f} px")
    plain_screen(page)
    print("ok: runs of spaces", flush=True)


# What each box holds after a paste: the same as the desktop's box (main_window_test).
PASTES = [("4\r\n2", "4 2"), ("4\n2", "4 2"), ("1000\r\n", "1000 "), ("4\t2", "4\t2"),
          ("４２", "４２"), ("1234\r\n567", "1234 5")]
# Pasted by a paste event with the text in it, where the engine's clipboard cannot be written.
PASTE_EVENT = """
    const box = document.getElementById(arguments[0]);
    box.value = ''; box.focus();
    const data = new DataTransfer();
    data.setData('text/plain', arguments[1]);
    box.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    return box.value;"""


def check_paste(page):
    """Pasted text with line breaks, tabs and full-width digits: the desktop's box text and the
    desktop's result."""
    page.open()
    page.by_id("txt_현재경험치").send_keys("2000000")
    if ENGINE == "chromium":
        page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": page.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def paste(name, text):
        if ENGINE == "webkit":
            return page.js(PASTE_EVENT, name, text)
        # From the clipboard, with Ctrl+V, as a user pastes.
        page.driver.execute_async_script("navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1])", text)
        page.js("const box = document.getElementById(arguments[0]); box.value = ''; box.focus()", name)
        page.chord(Keys.CONTROL, "v")
        return page.by_id(name).get_attribute("value")

    clicks, shown = [], []
    for pasted, held in PASTES:
        got = paste("txt_체력", pasted)
        expect(got == held, f"pasting {pasted!r} leaves {got!r}, not {held!r}")
        page.by_id("cmd_체력계산").click()
        shown.append(page.js(READ_BOXES, RESULTS[0]))
        clicks.append(("cmd_체력계산", -1, 0, {"txt_체력": held, "txt_현재경험치": "2000000"}))
    for (pasted, _), seen, (_, expected) in zip(PASTES, shown, native(clicks)):
        for box in RESULTS[0]:
            expect(seen[box] == expected.get(box, ""), f"after pasting {pasted!r}, {box} shows {seen[box]!r}, not {expected.get(box)!r}")
    print(f"ok: {len(PASTES)} pasted texts", flush=True)


def check_faults_found(page):
    """Faults once put into the page, each of which some check must see."""
    emulate(page, 1280, 800)
    page.open()
    # The window last used comes to the front, also when the focus comes back to it: About
    # open, the mode menu opened from the main window and closed with Escape.
    page.choose_menu("help", "maker")
    page.by_id("mode").click()
    page.keys(Keys.ESCAPE)
    on_top = not FOCUSED or page.js("const r = document.querySelector('#frmAbout .client').getBoundingClientRect();"
                     "return document.getElementById('frmAbout').contains(document.elementFromPoint(r.left + 20, r.top + 60))")
    expect(on_top and page.active() == "cmdOK",
           f"after Escape from the mode menu the focus is on {page.active()} and About on top: {on_top}")
    page.by_id("cmdOK").click()
    # A menu that opens under a resting mouse leaves the focus on its first item for the keys:
    # the mouse left over the third item's place, the menu closed and opened again by Alt+M.
    page.open()
    page.by_id("mode").click()
    page.hover(MODES[2][0])
    page.keys(Keys.ESCAPE)
    page.alt("m")
    time.sleep(0.3)
    expect(page.active() == MODES[0][0], f"the menu opened under a resting mouse puts the focus on {page.active()}")
    page.keys(Keys.ESCAPE)
    # A menu opens below the menu bar, at a desktop's width and a phone's.
    for width in (1280, 360):
        emulate(page, width, 800)
        page.open()
        page.by_id("mode").click()
        below = page.js("const p = document.getElementById('mode-items').getBoundingClientRect(), b = document.querySelector('.menubar').getBoundingClientRect(); return [p.top, b.bottom]")
        expect(below[0] >= below[1] - 0.5, f"{width} px: the mode menu opens at {below[0]}, the menu bar ends at {below[1]}")
        page.keys(Keys.ESCAPE)
    # Every box opens the full keyboard: signs, exponents, &H and &O must be typed.
    modes = page.js("return [...document.querySelectorAll('input.box')].map((b) => b.inputMode)")
    expect(len(modes) == len(BOXES) and set(modes) == {"text"}, f"the boxes' keyboards: {sorted(set(modes))}")
    # A screen reader hears each result box by its name and caption.
    emulate(page, 1280, 800)
    page.open()
    typed = {"txt_마력": "5", "txt_현재경험치": "315000"}
    expected = page.press("cmd_마력계산", typed)
    said = page.js("return document.getElementById('spoken').textContent")
    want = ", ".join(f"{spoken(expected['Label6']) if box == 'txt_남은경험치' else NAMES[box]} {text}"
                     for box, text in expected.items() if box in BOXES)
    expect(said == want, f"a screen reader is told {said!r}, not {want!r}")
    # A notice opens in the part of the window on the screen: a short screen, scrolled.
    emulate(page, 1280, 300)
    page.open()
    page.show_mode(1)
    page.by_id("txt_obj_순수체력").send_keys("5")
    page.by_id("txt_obj_목표체력").send_keys("4")
    page.js("scrollTo(0, 150); document.getElementById('cmd_obj_체력계산').click()")
    time.sleep(0.05)
    place = page.js("const r = document.getElementById('notice').getBoundingClientRect(),"
                    " m = document.getElementById('main').getBoundingClientRect();"
                    "return [r.top, r.bottom, innerHeight, scrollY, (Math.max(m.top, 0) + Math.min(m.bottom, innerHeight)) / 2]")
    expect(page.open_dialog() == "notice" and place[0] >= 0 and place[1] <= place[2] and
           abs((place[0] + place[1]) / 2 - place[4]) <= 1,
           f"scrolled {place[3]} px on a screen {place[2]} px tall, the notice stands from {place[0]} to"
           f" {place[1]}, not about the middle of the window's part in view, {place[4]}")
    plain_screen(page)
    print("ok: faults once found", flush=True)


def check_weight():
    """The files a first visit fetches, the service worker's among them, gzipped as a static
    host sends them: at most 100 kB. (The service worker asks again for what the page has just
    fetched: each file counts once.)"""
    log = tempfile.mktemp(prefix="orvane-served-")
    server = Server(PAGE, log=log)
    browser = Browser()
    try:
        page = Page(browser.driver, server.url)
        page.open()
        with open(os.path.join(PAGE, "sw.js"), encoding="utf-8") as worker:
            kept = len(re.search(r"const FILES = \[(.*)\];", worker.read()).group(1).split(","))
        filled = "caches.keys().then((k) => k.length ? caches.open(k[0]).then((c) => c.keys()) : []).then((r) => arguments[0](r.length))"
        for _ in range(200):
            if page.driver.execute_async_script(filled) >= kept:
                break
            time.sleep(0.05)
        time.sleep(0.5)
        with open(log, encoding="utf-8") as lines:
            files = {("/index.html" if path == "/" else path): int(size)
                     for path, size in (line.split() for line in lines)}
        total = sum(files.values())
        expect(files and total <= 100_000, f"a first visit fetches {total} bytes: {files}")
        print(f"ok: a first visit fetches {total / 1000:.1f} kB in {len(files)} files", flush=True)
    finally:
        browser.close()
        server.stop()
        if os.path.exists(log):
            os.remove(log)


# What each engine runs: Chromium everything; the others what needs no Chromium protocol.
CHECKS = {
    "chromium": (check_cases, check_random_clicks, check_layout, check_focus_and_keys, check_about,
                 check_notice, check_screens, check_names, check_about_modeless, check_page_faults,
                 check_judges, check_phone, check_ready_stamp, check_early_choices,
                 check_text_spacing, check_touch_screens, check_forced_colours, check_about_on_phone,
                 check_space_runs, check_paste, check_faults_found),
    "webkit": (check_cases, lambda page: check_random_clicks(page, count=200), check_layout,
               check_focus_and_keys, check_about, check_notice, check_about_modeless,
               lambda page: check_phone(page, [(360, 640, "phone-360")]), check_text_spacing,
               check_about_on_phone, check_space_runs, check_paste, check_faults_found),
    "firefox": (check_cases, lambda page: check_random_clicks(page, count=200), check_layout,
                check_focus_and_keys, check_about, check_notice, check_about_modeless,
                lambda page: check_phone(page, [(360, 640, "phone-360")]), check_text_spacing,
                check_about_on_phone, check_space_runs, check_paste, check_faults_found,
                check_judges, check_touch_in_firefox),
}
ENGINES = {"chromium": Browser, "webkit": WebKit, "firefox": Firefox}


def main():
    os.makedirs(SHOTS, exist_ok=True)
    server = Server(PAGE)
    browser = None
    try:
        browser = ENGINES[ENGINE]()
        print(f"{ENGINE} {getattr(browser, 'version', None) or browser.driver.capabilities.get('browserVersion')}", flush=True)
        page = Page(browser.driver, server.url)
        if ENGINE == "webkit":
            # A first visit, then offline, in a browser that has done nothing else yet: after the
            # other checks' many loads, MiniBrowser has once opened about:blank offline instead.
            check_offline(page, server)
        def run(check, *arguments):
            try:
                began = time.monotonic()
                check(*arguments)
                print(f"   {getattr(check, '__name__', 'check')}: {time.monotonic() - began:.1f} s", flush=True)
            except (WebDriverException, RuntimeError) as error:
                expect(False, f"{ENGINE}: {getattr(check, '__name__', 'a check')} stopped: {error}")

        for check in CHECKS[ENGINE]:
            if ENGINE == "webkit":
                # Each check in a MiniBrowser of its own: run as a user other than root, one that
                # has had the others' loads stops answering after a key (seen after the places).
                browser.close()
                browser = ENGINES[ENGINE]()
                page = Page(browser.driver, server.url)
            run(check, page)
        if ENGINE == "chromium":
            errors = [entry["message"] for entry in browser.driver.get_log("browser") if entry["level"] == "SEVERE"]
            expect(errors == [], f"the page reported errors: {errors}")
            check_installable(server)
            check_weight()
            run(check_offline, page, server)
            run(check_new_release, page, server)
            run(check_file_page, page)
        elif ENGINE == "firefox":
            run(check_offline, page, server)
            run(check_file_page, page)
        else:
            browser.close()
            browser = ENGINES[ENGINE]()
            run(check_file_page, Page(browser.driver, server.url))
    finally:
        if browser:
            browser.close()
        server.stop()
    print(f"{checked['comparisons']} comparisons, {len(failures)} failed")
    if checked["comparisons"] == 0:
        print("FAIL: nothing was compared")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
