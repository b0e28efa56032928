#!/usr/bin/python3
"""A loopback HTTP server for the tests: prints its port, then serves until it is killed.

Answers come from a JSON table the test writes and may rewrite between requests: a path maps to
{"status": 200, "body": "...", "location": "...", "file": "...", "pause_after": 1024,
"pause": 2.0, "hang": 30, "endless": true}. The body of every POST goes into the log file, one a line."""
import argparse
import json
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--routes", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    class Handler(BaseHTTPRequestHandler):
        def answer(self):
            with open(args.routes) as table:
                route = json.load(table).get(self.path.split("?")[0])
            if route is None:
                self.send_error(404)
                return
            if "hang" in route:
                time.sleep(route["hang"])
                return
            if route.get("endless"):
                self.send_response(route.get("status", 200))
                self.end_headers()
                chunk = (route.get("body") or "x").encode() * 4096
                try:
                    while True:
                        self.wfile.write(chunk)
                except OSError:
                    return
            body = route.get("body", "").encode()
            if "file" in route:
                with open(route["file"], "rb") as data:
                    body = data.read()
            self.send_response(route.get("status", 200))
            if "location" in route:
                self.send_header("Location", route["location"])
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            first = route.get("pause_after", len(body))
            self.wfile.write(body[:first])
            self.wfile.flush()
            if first < len(body):
                time.sleep(route.get("pause", 2.0))
                self.wfile.write(body[first:])

        def do_GET(self):
            self.answer()

        def do_POST(self):
            length = int(self.headers.get("Content-Length", 0))
            with open(args.log, "a") as log:
                log.write(self.rfile.read(length).decode() + "\n")
            self.answer()

        def log_message(self, *unused):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
