# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""The page served on 127.0.0.1, and the three browser engines that drive it: Debian's Chromium
headless (the page's test and its benchmark), WebKitGTK's MiniBrowser and Firefox ESR (the
page's test). Each closes what it started, by its process id."""
import hashlib
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "scripts", "serve_page.py")


# From before the first script of each page: a click of its first calculate button tried at
# every turn of the page's event loop, until one writes its result; the time of that click, and
# when the page was first seen stamped ready.
FIRST_ANSWER = """(() => {
  const channel = new MessageChannel();
  const probe = () => {
    if (!window.orvaneStamped && document.documentElement && document.documentElement.dataset.ready) {
      window.orvaneStamped = performance.now();
    }
    const button = document.getElementById('cmd_체력계산') || document.getElementById('blank-button');
    const box = document.getElementById('txt_나중체력') || document.getElementById('blank-result');
    if (button && box) {
      button.click();
      if (box.value) { window.orvaneFirstAnswer = performance.now(); return; }
    }
    channel.port2.postMessage(0);
  };
  channel.port1.onmessage = probe;
  probe();
})();"""


def stop(process):
    """Ends a process we started and waits for it; a process that ignores SIGTERM is killed."""
    if process.poll() is not None:
        return
    os.kill(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.kill(process.pid, signal.SIGKILL)
        process.wait()


class Server:
    """The page's folder over http; stop() ends it, start() brings it back on the same port."""

    def __init__(self, folder, log=None):
        self.folder = folder
        self.log = log  # a file that gets each answer's path and body size
        self.process = None
        self.port = 0
        self.start()

    def start(self):
        logging = ["--log", self.log] if self.log else []
        self.process = subprocess.Popen([sys.executable, SERVE, self.folder, str(self.port), *logging],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            stop(self.process)
            raise RuntimeError("the page's server did not start")
        self.port = int(self.url.rsplit(":", 1)[1].strip("/"))

    def stop(self):
        stop(self.process)


def judge(path):
    """A file of the page's judges (axe-core, Lighthouse), which scripts/judges.sh installs at
    the versions tests/web/judges/ pins, in the cache folder named after its lock file."""
    with open(os.path.join(HERE, "judges", "package-lock.json"), "rb") as lock:
        digest = hashlib.sha256(lock.read()).hexdigest()[:16]
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    folder = os.path.join(cache, "orvane", f"judges-{digest}", "node_modules")
    if not os.path.exists(os.path.join(folder, ".orvane-complete")):
        raise RuntimeError(f"the page's judges are not in {folder}: scripts/test installs them")
    return os.path.join(folder, path)


def find_program(names, setting):
    """A program from a setting in the environment, or the first of its names on PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError(f"none of {', '.join(names)} is on PATH; set {setting}")


class Browser:
    """Headless Chromium with a new empty profile, through chromedriver."""

    def __init__(self, width=900, height=700):
        self.profile = tempfile.mkdtemp(prefix="orvane-chromium-")
        options = Options()
        options.binary_location = find_program(["chromium", "chromium-browser"], "CHROMIUM")
        for argument in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--disable-features=Translate",
                         "--lang=ko-KR", f"--window-size={width},{height}",
                         f"--user-data-dir={self.profile}"]:
            options.add_argument(argument)
        # Chromium refuses to start as root with its sandbox on.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.service = Service(find_program(["chromedriver"], "CHROMEDRIVER"))
        self.driver = webdriver.Chrome(service=self.service, options=options)

    def close(self):
        try:
            self.driver.quit()
        finally:
            if self.service.process:
                stop(self.service.process)
            shutil.rmtree(self.profile, ignore_errors=True)


class WebKit:
    """WebKitGTK's MiniBrowser, as Safari's engine, through WebKitWebDriver. It needs a display
    (the test runs under xvfb-run) and its window keeps a toolbar, so it cannot be made as narrow
    as a phone: the page's column is tried in a frame of the phone's width instead."""

    BROWSER = ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
               "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser"]

    def __init__(self, width=1280, height=900):
        from selenium.webdriver import WebKitGTK
        from selenium.webdriver.webkitgtk.options import Options
        options = Options()
        found = [path for path in self.BROWSER if os.path.exists(path)]
        options.binary_location = os.environ.get("MINIBROWSER") or (found[0] if found else "")
        if not options.binary_location:
            raise RuntimeError("WebKitGTK's MiniBrowser is missing: install libwebkit2gtk-4.1-0; set MINIBROWSER")
        options.add_argument("--automation")
        # A browser that stops answering fails the call in two minutes instead of hanging.
        from selenium.webdriver.remote.remote_connection import RemoteConnection
        RemoteConnection.set_timeout(120)
        self.driver = WebKitGTK(executable_path=find_program(["WebKitWebDriver"], "WEBKITWEBDRIVER"),
                                options=options)
        self.driver.set_window_size(width, height)
        self.version = self.driver.capabilities.get("browserVersion", "?")

    def close(self):
        service = getattr(self.driver, "service", None)
        try:
            self.driver.quit()
        finally:
            if service and service.process:
                stop(service.process)


# Selenium's key codes as puppeteer names them.
_KEY_NAMES = {"\ue004": "Tab", "\ue007": "Enter", "\ue006": "Enter", "\ue00c": "Escape",
              "\ue00d": " ", "\ue009": "Control", "\ue012": "ArrowLeft", "\ue013": "ArrowUp", "\ue014": "ArrowRight",
              "\ue015": "ArrowDown", "\ue008": "Shift", "\ue00a": "Alt", "\ue003": "Backspace"}


class FirefoxElement:
    """The few things the tests ask of an element, as Selenium's WebElement answers them."""

    def __init__(self, driver, name):
        self.driver = driver
        self.name = name

    def click(self):
        self.driver.call("click", id=self.name)

    def send_keys(self, text):
        self.driver.call("type", id=self.name, text=text)

    def clear(self):
        self.driver.execute_script("const n = document.getElementById(arguments[0]); n.value = '';"
                                   "n.dispatchEvent(new Event('input', {bubbles: true}))", self.name)

    @property
    def text(self):
        return self.driver.execute_script("return document.getElementById(arguments[0]).innerText.trim()",
                                          self.name)

    def get_attribute(self, name):
        return self.driver.execute_script(
            "const n = document.getElementById(arguments[0]);"
            "const v = n[arguments[1]]; return v === undefined || v === null ? n.getAttribute(arguments[1]) : String(v)",
            self.name, name)


class FirefoxDriver:
    """Firefox ESR, headless, over WebDriver BiDi through puppeteer-core (tests/web/firefox_bridge.js),
    with as much of Selenium's WebDriver as the tests use."""

    def __init__(self, prefs=None):
        node = find_program(["node", "nodejs"], "NODE")
        self.process = subprocess.Popen(
            [node, os.path.join(HERE, "firefox_bridge.js"), judge("puppeteer-core"),
             find_program(["firefox-esr", "firefox"], "FIREFOX"), json.dumps(prefs or {})],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.count = 0
        self.url = None

    def call(self, action, **fields):
        self.count += 1
        self.process.stdin.write(json.dumps({"id": self.count, "do": action, **fields}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"Firefox's driver ended at {action}")
        answer = json.loads(line)
        if "error" in answer:
            from selenium.common.exceptions import WebDriverException
            raise WebDriverException(f"{action}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.url = url
        self.call("goto", url=url)

    def refresh(self):
        self.call("goto", url=self.execute_script("return location.href"))

    def execute_script(self, script, *args):
        return self.call("evaluate", expression=f"(function () {{ {script}\n}}).apply(null, {json.dumps(args)})")

    def execute_async_script(self, script, *args):
        return self.call("evaluate", expression="new Promise((resolve) => (function () {"
                         f" {script}\n}}).apply(null, [...{json.dumps(args)}, resolve]))")

    def set_script_timeout(self, _):
        pass

    def find_element(self, by, name):
        assert by == "id"
        if not self.execute_script("return !!document.getElementById(arguments[0])", name):
            from selenium.common.exceptions import WebDriverException
            raise WebDriverException(f"no element with the id {name}")
        return FirefoxElement(self, name)

    def keys(self, steps):
        """Keys as [kind, key] steps, kind down, up or press."""
        self.call("keys", actions=[[kind, _KEY_NAMES.get(key, key)] for kind, key in steps])

    def set_viewport(self, width, height):
        self.call("viewport", width=width, height=height)

    def save_screenshot(self, path):
        self.call("screenshot", path=os.path.abspath(path))

    def quit(self):
        try:
            self.call("close")
        finally:
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                stop(self.process)


class Firefox:
    """Firefox ESR as the tests drive it, its clipboard open to the page's script for the tests
    of pasting; prefs may make its primary pointer a finger."""

    def __init__(self, width=1280, height=900, prefs=None):
        self.driver = FirefoxDriver({"dom.events.testing.asyncClipboard": True, "focusmanager.testmode": True,
                                     **(prefs or {})})
        self.driver.set_viewport(width, height)
        self.version = self.driver.call("version")

    def close(self):
        self.driver.quit()
