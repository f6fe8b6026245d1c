#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
"""Serves a folder on 127.0.0.1 on a free port and prints its address on the first line.

    serve_page.py FOLDER [PORT] [--log FILE]

With --log, each answer's path and the bytes of its body go to FILE, a line each. Every file is served with its proper type and no caching beyond revalidation, so a new build
is seen at the next reload; text, the scripts and the WebAssembly among it, goes gzipped to a browser that takes it,
as any static host sends it. It stops on SIGTERM or Ctrl+C.
"""
import functools
import gzip
import http.server
import os
import signal
import sys


@functools.lru_cache(maxsize=64)
def _compressed(path, mtime, size):
    with open(path, "rb") as file:
        return gzip.compress(file.read(), 9, mtime=0)


def compressed(path):
    """A file gzipped, once for each version of it."""
    status = os.stat(path)
    return _compressed(path, status.st_mtime_ns, status.st_size)


class _Body:
    """A compressed body, read once by the handler's copy to the socket."""

    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json",
                      ".wasm": "application/wasm", ".svg": "image/svg+xml"}

    compressed_types = ("text/", "application/manifest+json", "application/wasm", "image/svg+xml")

    log = None  # where each answer's path and body size go, if anywhere

    def note(self, size):
        if self.log:
            with open(self.log, "a", encoding="utf-8") as log:
                log.write(f"{self.path} {size}\n")

    def send_head(self):
        answer = self.answer_head()
        if isinstance(answer, _Body):
            self.note(len(answer.data))
        elif answer is not None:
            self.note(os.fstat(answer.fileno()).st_size)
        return answer

    def answer_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        kind = self.guess_type(path)
        wants = "gzip" in self.headers.get("Accept-Encoding", "")
        if not wants or not kind.startswith(self.compressed_types) or not os.path.isfile(path):
            return super().send_head()
        if not self.path.split("?", 1)[0].endswith("/") and os.path.isdir(self.translate_path(self.path)):
            return super().send_head()  # the redirect to the folder's address
        body = compressed(path)
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.end_headers()
        return _Body(body)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def copyfile(self, source, outputfile):
        try:
            super().copyfile(source, outputfile)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser closed the page, or left for another, while it was downloading

    def log_message(self, format, *args):  # quiet: the address is all the output
        pass


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return
    arguments = sys.argv[1:]
    if "--log" in arguments[:-1]:
        at = arguments.index("--log")
        Handler.log = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) not in (1, 2) or (len(arguments) == 2 and not arguments[1].isdigit()):
        sys.exit(f"usage: {sys.argv[0]} FOLDER [PORT] [--log FILE]")
    folder = arguments[0]
    port = int(arguments[1]) if len(arguments) > 1 else 0
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=folder))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
