# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""The page served on 127.0.0.1 and Debian's Chromium driving it headless, for the page's test
and its benchmark. Each closes what it started, by its process id."""
import hashlib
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

    def __init__(self, folder):
        self.folder = folder
        self.process = None
        self.port = 0
        self.start()

    def start(self):
        self.process = subprocess.Popen([sys.executable, SERVE, self.folder, str(self.port)],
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
