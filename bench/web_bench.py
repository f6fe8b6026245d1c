#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Figures for the web page in Debian's Chromium, headless, served on 127.0.0.1.

    web_bench.py PAGE_FOLDER [ROUNDS]

Prints the page's whole transfer gzipped, the median time from navigation to the first usable
click (a first visit in a new profile, and a return visit served by the service worker), and
the median time of a click of a few buttons, measured in the page (from pressing the button
to its result in its box). It sets no limits.
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Server  # noqa: E402

PAGE = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 15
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


def ready_after_navigation(driver, url):
    driver.get(url)
    for _ in range(400):
        ready = driver.execute_script("return document.documentElement.dataset.ready")
        if ready:
            return float(ready)
        time.sleep(0.01)
    raise RuntimeError("the page never became ready")


def main():
    files = sorted(os.listdir(PAGE))  # the page folder holds the page's files and nothing else
    weight = sum(len(gzip.compress(open(os.path.join(PAGE, f), "rb").read(), 9, mtime=0))
                 for f in files)
    print(f"page weight: {weight / 1000:.1f} kB gzipped ({len(files)} files)")
    server = Server(PAGE)
    try:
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
            ready_after_navigation(driver, server.url)
            for _ in range(100):  # until the service worker holds the page
                if driver.execute_script("return !!navigator.serviceWorker.controller"):
                    break
                time.sleep(0.02)
                ready_after_navigation(driver, server.url)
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
