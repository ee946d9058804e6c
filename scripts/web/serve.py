#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 with the headers that make the page
cross-origin isolated, which the game's threads need, and .wasm as application/wasm.

    serve.py [--port N] [--dir build-web/site] [--no-isolation]

--no-isolation leaves the two headers out: the page must then say it cannot start
(the tests check that it does). Port 0 picks a free one; the address is printed.
"""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    isolated = True
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webp": "image/webp",
    }

    def end_headers(self):
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8025)
    parser.add_argument("--dir", default="build-web/site")
    parser.add_argument("--no-isolation", action="store_true")
    options = parser.parse_args()
    Handler.isolated = not options.no_isolation
    handler = functools.partial(Handler, directory=options.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    print(f"Serving {options.dir} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
