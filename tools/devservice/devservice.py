#!/usr/bin/env python3
"""A development back-end for trying the game's SDK against live services.

Serves, over HTTPS on the loopback interface, everything the SDK's clients
talk to: the event log (session starts, events, properties), the remote
configuration, analytics, attribution and advert creatives. Every request it
receives is printed and appended to requests.jsonl in its state folder.

On first start it makes a throw-away CA and a server certificate (with
openssl) and writes sdk-config.json, ready for `flipride --sdk-config`.
Remote configuration values are read from remote-config.json on every fetch,
so an edit there reaches the game at its next start.

It can be told to misbehave, from the start (--fault) or while it runs
(GET /_dev/fault?mode=MODE[&path=PREFIX]): stall, 500, garbage, huge,
redirect-http, drop. It is a development aid, not part of the game.
"""

import argparse
import datetime
import http.server
import json
import os
import secrets
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from devcert import make_certificates  # noqa: E402

FAULTS = ("none", "stall", "500", "garbage", "huge", "redirect-http", "drop")


class Service:
    def __init__(self, state, port, fault, fault_path):
        self.state = state
        self.port = port
        self.fault = fault
        self.fault_path = fault_path
        self.lock = threading.Lock()
        self.sessions = 0

    def base(self):
        return f"https://127.0.0.1:{self.port}"

    def write_sdk_config(self, ca):
        config = {
            "eventLogUrl": self.base() + "/log/v1",
            "remoteConfigUrl": self.base() + "/config",
            "analyticsUrl": self.base() + "/analytics",
            "attributionUrl": self.base() + "/attribution",
            "advertServerUrl": self.base() + "/ads",
            "caBundle": os.path.abspath(ca),
        }
        path = os.path.join(self.state, "sdk-config.json")
        with open(path, "w") as f:
            json.dump(config, f, indent=1)
        return path

    def record(self, method, target, body):
        entry = {"time": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="milliseconds"),
                 "method": method, "target": target}
        if body:
            entry["body"] = body
        line = json.dumps(entry, ensure_ascii=False)
        with self.lock:
            with open(os.path.join(self.state, "requests.jsonl"), "a", encoding="utf-8") as f:
                f.write(line + "\n")
        print(f"{entry['time']}  {method} {target}" + (f"  {body}" if body else ""), flush=True)

    def remote_config(self):
        path = os.path.join(self.state, "remote-config.json")
        if not os.path.exists(path):
            with open(path, "w") as f:
                json.dump({"levelReviveFreeCount": "1"}, f, indent=1)
        with open(path, encoding="utf-8") as f:
            values = json.load(f)
        # The SDK expects every value as text, as remote configuration gives them.
        return {str(k): v if isinstance(v, str) else json.dumps(v) for k, v in values.items()}


def make_handler(service):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass  # the service's own record replaces the default lines

        def answer(self, status, payload, content_type="application/json"):
            data = payload if isinstance(payload, bytes) else json.dumps(payload).encode()
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def misbehave(self, path):
            fault = service.fault
            if fault == "none" or not path.startswith(service.fault_path):
                return False
            if fault == "stall":
                time.sleep(60)
                return True
            if fault == "500":
                self.answer(500, {"status": 1, "message": "told to fail"})
            elif fault == "garbage":
                self.answer(200, b"\xff\xfe<html>not json", "text/html")
            elif fault == "huge":
                self.answer(200, b"{" * (8 * 1024 * 1024))
            elif fault == "redirect-http":
                if path.startswith("/log/v1/session_start/"):
                    self.answer(200, {"status": 1, "baseUrl": f"http://127.0.0.1:{service.port}/log/v1"})
                else:
                    self.send_response(302)
                    self.send_header("Location", f"http://127.0.0.1:{service.port}{path}")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
            elif fault == "drop":
                self.close_connection = True
                self.connection.shutdown(2)
            return True

        def route(self, method):
            target = self.path
            parsed = urllib.parse.urlsplit(target)
            path = parsed.path
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length).decode("utf-8", "replace") if length else ""
            if path == "/_dev/fault":
                query = urllib.parse.parse_qs(parsed.query)
                mode = query.get("mode", ["none"])[0]
                if mode not in FAULTS:
                    return self.answer(400, {"error": f"mode must be one of {', '.join(FAULTS)}"})
                service.fault, service.fault_path = mode, query.get("path", ["/"])[0]
                print(f"-- fault: {service.fault} on {service.fault_path}", flush=True)
                return self.answer(200, {"fault": service.fault, "path": service.fault_path})
            service.record(method, target, body)
            if self.misbehave(path):
                return
            if method == "GET" and path.startswith("/log/v1/session_start/"):
                with service.lock:
                    service.sessions += 1
                return self.answer(200, {"status": 0, "message": "ok", "sessionId": secrets.token_hex(8)})
            if method == "GET" and path.startswith(("/log/v1/log/", "/log/v1/set/")):
                return self.answer(200, {"status": 0, "message": "ok"})
            if method == "GET" and path.startswith("/log/v1/get/"):
                return self.answer(200, {"status": 0, "message": "ok", "clientData": {}})
            if method == "GET" and path == "/config":
                try:
                    return self.answer(200, service.remote_config())
                except (OSError, ValueError) as e:
                    print(f"-- remote-config.json is unusable: {e}", flush=True)
                    return self.answer(500, {"error": "remote-config.json is unusable"})
            if method == "POST" and path == "/analytics":
                return self.answer(200, {"status": 0})
            if method == "GET" and path == "/attribution":
                return self.answer(200, {"status": "OK"})
            if method == "GET" and path.startswith("/ads/"):
                name = os.path.basename(path)
                file = os.path.join(service.state, "creatives", name)
                if name and os.path.isfile(file):
                    with open(file, "rb") as f:
                        return self.answer(200, f.read(), "application/octet-stream")
            return self.answer(404, {"status": 1, "message": "no such service"})

        def do_GET(self):
            self.route("GET")

        def do_POST(self):
            self.route("POST")

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8443)
    parser.add_argument("--state", default="devservice-state",
                        help="folder for the certificates, sdk-config.json, remote-config.json and requests.jsonl")
    parser.add_argument("--fault", choices=FAULTS, default="none", help="misbehave from the start")
    parser.add_argument("--fault-path", default="/", help="misbehave only for paths starting with this")
    args = parser.parse_args()

    os.makedirs(args.state, exist_ok=True)
    service = Service(args.state, args.port, args.fault, args.fault_path)
    try:
        ca, cert, key = make_certificates(args.state, "flipride-devservice-ca")
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"devservice: could not make certificates with openssl: {e}")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(service))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    config = service.write_sdk_config(ca)
    service.remote_config()
    print(f"devservice on {service.base()}  (state in {os.path.abspath(args.state)})", flush=True)
    print(f"  play against it:  flipride --sdk-config {os.path.abspath(config)}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
