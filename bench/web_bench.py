#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Figures for the web page in Debian's Chromium, headless, served on 127.0.0.1.

    web_bench.py PAGE_FOLDER [ROUNDS]

Prints what a first visit fetches, gzipped, and all the page's files; the median time from
navigation to the first click that answers, beside a blank page's from the same server in the
same browser, over ROUNDS (30 unless given) interleaved pairs each of first visits (a new
profile each) and return visits (one profile the service worker holds); the
median time of a click of a few buttons, measured in the page (from pressing the button to its
result in its box); and Lighthouse's four scores on a desktop and on a phone. It sets no
limits: a score under 95 (accessibility: under 100) is reported, not failed, as scores move with
the machine's load.
"""
import gzip
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import FIRST_ANSWER, Browser, Server, find_program, judge  # noqa: E402

PAGE = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
CLICKS = [
    ("체력계산", "cmd_체력계산", 0, {"txt_체력": "1000", "txt_현재경험치": "2000000"}),
    ("체/마 계산, a long climb", "cmd_obj_체마계산", 1,
     {"txt_obj_순수체력": "-1407e8", "txt_obj_목표체력": "-139e9", "txt_obj_순수마력": "-4e8",
      "txt_obj_목표마력": "4.04e8"}),
    ("계산 (stat points)", "cmd_point_cal", 2,
     {"txt_point_unit": "2", "txt_point_sub_current_str": "100", "txt_point_sub_object_str": "103",
      "txt_point_hp": "17000"}),
    ("계산하기 (ability experience)", "cmd_AEXP_계산", 4,
     {"txt_AEXP_현재어빌": "1", "txt_AEXP_목표어빌": "99", "txt_AEXP_AEXP": "1000"}),
]
MODE_ITEMS = ["CurrentEXP_to_hpmp", "objectHpMp_to_exp", "point_cal", "ability", "ability_x_y_exp"]

TIME_CLICKS = """
    const [button, texts, times] = arguments;
    for (const [id, text] of Object.entries(texts)) document.getElementById(id).value = text;
    const target = document.getElementById(button);
    // The page's clock ticks in a tenth of a millisecond: a round times many clicks at once.
    const start = performance.now();
    for (let i = 0; i < times; ++i) target.click();
    return (performance.now() - start) / times;"""


# A blank page that answers a click as soon as it is parsed: the floor for the page's own.
BLANK = """<!doctype html><html lang="en"><title>blank</title>
<input id="blank-result" aria-label="result"><button id="blank-button"
onclick="document.getElementById('blank-result').value = '1'">answer</button></html>"""

def after_navigation(driver, url, script, what):
    """Goes to the page and returns the time the script reads there, once it has one."""
    driver.get(url)
    for _ in range(1000):
        found = driver.execute_script(script)
        if found:
            return float(found)
        time.sleep(0.005)
    raise RuntimeError(f"{url} never {what}")


def first_answer(driver, url):
    return after_navigation(driver, url, "return window.orvaneFirstAnswer", "answered a click")


def probing(browser):
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_ANSWER})
    return browser


def until_controlled(driver, load):
    """Loads the page until its service worker holds it, as on a return visit."""
    load()
    for _ in range(100):
        if driver.execute_script("return !!navigator.serviceWorker.controller"):
            return
        time.sleep(0.02)
        load()


def ready_pairs(server, rounds):
    """The first answering click of the page and of the blank page, in interleaved pairs: each
    first visit in a new profile, each return visit in one profile that the page's service worker
    already holds."""
    first = {"page": [], "blank": []}
    for _ in range(rounds):
        for kind, address in (("page", server.url), ("blank", server.url + "blank.html")):
            browser = probing(Browser())
            try:
                first[kind].append(first_answer(browser.driver, address))
            finally:
                browser.close()
    again = {"page": [], "blank": []}
    browser = probing(Browser())
    try:
        driver = browser.driver
        until_controlled(driver, lambda: first_answer(driver, server.url))
        for _ in range(rounds):
            for kind, address in (("page", server.url), ("blank", server.url + "blank.html")):
                again[kind].append(first_answer(driver, address))
    finally:
        browser.close()
    for visit, times in (("first visit", first), ("return visit", again)):
        page, blank = statistics.median(times["page"]), statistics.median(times["blank"])
        print(f"first click that answers, {visit}: median {page:.0f} ms, a blank page {blank:.0f} ms:"
              f" {page / blank:.2f}x over {len(times['page'])} interleaved pairs")


def lighthouse(url):
    """Lighthouse's four scores on a desktop and on a phone, in Debian's Chromium."""
    flags = "--headless=new --disable-gpu --disable-background-networking --disable-component-update" \
            " --disable-sync --no-first-run"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags += " --no-sandbox"
    chromium = find_program(["chromium", "chromium-browser"], "CHROMIUM")
    node = find_program(["node", "nodejs"], "NODE")
    for form, preset in (("desktop", ["--preset=desktop"]), ("mobile", [])):
        with tempfile.TemporaryDirectory(prefix="orvane-lighthouse-") as folder:
            report = os.path.join(folder, "report.json")
            subprocess.run([node, judge("lighthouse/cli/index.js"), url, *preset, "--quiet",
                            f"--chrome-path={chromium}", f"--chrome-flags={flags}",
                            "--only-categories=performance,accessibility,best-practices,seo",
                            "--output=json", f"--output-path={report}"],
                           check=True, env={**os.environ, "TMPDIR": folder}, timeout=180)
            with open(report, encoding="utf-8") as file:
                found = json.load(file)
        scores = {key: round(category["score"] * 100) for key, category in found["categories"].items()}
        low = [key for key, score in scores.items() if score < (100 if key == "accessibility" else 95)]
        print(f"Lighthouse {found['lighthouseVersion']}, {form}: " +
              ", ".join(f"{key} {score}" for key, score in scores.items()) +
              (f" (under the goal: {', '.join(low)})" if low else ""))


def ready_after_navigation(driver, url):
    return after_navigation(driver, url, "return document.documentElement.dataset.ready",
                            "became ready")


def main():
    files = sorted(os.listdir(PAGE))  # the page folder holds the page's files and nothing else
    gzipped = {f: len(gzip.compress(open(os.path.join(PAGE, f), "rb").read(), 9, mtime=0)) for f in files}
    # A first visit fetches what the service worker keeps, and the worker itself; the icons only
    # an install reads come when a phone installs the page.
    with open(os.path.join(PAGE, "sw.js"), encoding="utf-8") as worker:
        kept = re.search(r"const FILES = \[(.*)\];", worker.read()).group(1)
    first = {"sw.js"} | {name.strip(" '") for name in kept.split(",") if name.strip(" '") != "./"}
    print(f"page weight: {sum(gzipped[f] for f in first) / 1000:.1f} kB gzipped on a first visit"
          f" ({len(first)} files), {sum(gzipped.values()) / 1000:.1f} kB with the install icons"
          f" ({len(files)} files)")
    # The page's folder with the blank page beside it, served as scripts/web serves the page.
    served = tempfile.mkdtemp(prefix="orvane-bench-")
    shutil.copytree(PAGE, os.path.join(served, "page"))
    with open(os.path.join(served, "page", "blank.html"), "w", encoding="utf-8") as blank:
        blank.write(BLANK)
    server = Server(os.path.join(served, "page"))
    try:
        ready_pairs(server, ROUNDS)
        lighthouse(server.url)
        first = []
        for _ in range(max(3, ROUNDS // 3)):
            browser = Browser()
            try:
                first.append(ready_after_navigation(browser.driver, server.url))
            finally:
                browser.close()
        print(f"navigation to first usable click, first visit: median {statistics.median(first):.0f} ms"
              f" over {len(first)} new profiles")
        browser = Browser()
        try:
            driver = browser.driver
            until_controlled(driver, lambda: ready_after_navigation(driver, server.url))
            again = [ready_after_navigation(driver, server.url) for _ in range(ROUNDS)]
            print(f"navigation to first usable click, return visit: median {statistics.median(again):.0f} ms"
                  f" over {len(again)} loads")
            for name, button, mode, texts in CLICKS:
                driver.find_element("id", "mode").click()
                driver.find_element("id", MODE_ITEMS[mode]).click()
                rounds = [driver.execute_script(TIME_CLICKS, button, texts, 200) for _ in range(ROUNDS)]
                print(f"click {name}: median {statistics.median(rounds) * 1000:.1f} µs"
                      f" ({ROUNDS} rounds of 200 clicks)")
        finally:
            browser.close()
    finally:
        server.stop()
        shutil.rmtree(served, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
