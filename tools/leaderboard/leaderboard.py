#!/usr/bin/env python3
"""A development leaderboard server for the game's socket client.

Speaks Socket.IO (python3-socketio on aiohttp) over WebSocket with TLS on the
loopback interface, and keeps users, their properties and their best times
per board in SQLite (leaderboard.sqlite in its state folder). Every event it
receives is printed and appended to received.jsonl there.

Boards: the property "board_N" holds a time in seconds on board N (the game
uses the level number); a user's entry keeps the lowest time sent, and
boards rank from the lowest time up; a better time is answered with update_rank
and rank_notify (the riders now just ahead and just behind). init_session with an unknown or empty
access token makes a new user ("Rider 1", "Rider 2", ...) and answers with its
token; the same token later finds the same user.

On first start it makes a throw-away CA and a server certificate (with
openssl) unless --cert and --key are given, and writes sdk-config.json, ready
for `flipride --sdk-config`. It is a development aid, not part of the game.
"""

import argparse
import asyncio
import json
import math
import os
import re
import secrets
import sqlite3
import ssl
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from devcert import make_certificates  # noqa: E402

from aiohttp import web
import socketio

BOARD_PROPERTY = re.compile(r"^board_(-?\d{1,9})$")
MAX_ROWS = 100


class Store:
    """Users, properties and best times. Every statement takes its values as parameters."""

    def __init__(self, path):
        self.db = sqlite3.connect(path)
        self.db.executescript("""
            PRAGMA journal_mode=WAL;
            CREATE TABLE IF NOT EXISTS users (
                user_id TEXT PRIMARY KEY, access_token TEXT UNIQUE NOT NULL, name TEXT NOT NULL,
                country TEXT NOT NULL DEFAULT '', created REAL NOT NULL);
            CREATE TABLE IF NOT EXISTS properties (
                user_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (user_id, key));
            CREATE TABLE IF NOT EXISTS scores (
                board_id INTEGER NOT NULL, user_id TEXT NOT NULL, score REAL NOT NULL, updated REAL NOT NULL,
                PRIMARY KEY (board_id, user_id));
        """)

    def user_by_token(self, token):
        row = self.db.execute("SELECT user_id FROM users WHERE access_token = ?", (token,)).fetchone()
        return row[0] if row else None

    def new_user(self):
        count = self.db.execute("SELECT COUNT(*) FROM users").fetchone()[0]
        user_id, token = secrets.token_hex(6), secrets.token_urlsafe(24)
        with self.db:
            self.db.execute("INSERT INTO users (user_id, access_token, name, created) VALUES (?, ?, ?, ?)",
                            (user_id, token, f"Rider {count + 1}", time.time()))
        return user_id, token

    def token_of(self, user_id):
        return self.db.execute("SELECT access_token FROM users WHERE user_id = ?", (user_id,)).fetchone()[0]

    def set_properties(self, user_id, key_values):
        """Stores the texts; a board property keeps the user's lowest time. Returns the boards improved."""
        improved = []
        with self.db:
            for key, value in key_values.items():
                self.db.execute("INSERT INTO properties (user_id, key, value) VALUES (?, ?, ?) "
                                "ON CONFLICT (user_id, key) DO UPDATE SET value = excluded.value",
                                (user_id, key, value))
                match = BOARD_PROPERTY.match(key)
                if not match:
                    continue
                try:
                    score = float(value)
                except ValueError:
                    continue
                if not math.isfinite(score) or score < 0:
                    continue
                board = int(match.group(1))
                old = self.db.execute("SELECT score FROM scores WHERE board_id = ? AND user_id = ?",
                                      (board, user_id)).fetchone()
                if old is None or score < old[0]:
                    self.db.execute("INSERT INTO scores (board_id, user_id, score, updated) VALUES (?, ?, ?, ?) "
                                    "ON CONFLICT (board_id, user_id) DO UPDATE SET score = excluded.score, "
                                    "updated = excluded.updated", (board, user_id, score, time.time()))
                    improved.append(board)
        return improved

    def ranked(self, board):
        """The board's user ids and scores, best first (ties: who got there first)."""
        return self.db.execute("SELECT user_id, score FROM scores WHERE board_id = ? ORDER BY score, updated, user_id",
                               (board,)).fetchall()

    def user_info(self, user_id, keys, board=None, rank=0, score=0.0):
        row = self.db.execute("SELECT name, country FROM users WHERE user_id = ?", (user_id,)).fetchone()
        if row is None:
            return None
        properties = {}
        for key in keys or []:
            if not isinstance(key, str):
                continue
            value = self.db.execute("SELECT value FROM properties WHERE user_id = ? AND key = ?",
                                    (user_id, key)).fetchone()
            if value is not None:
                properties[key] = value[0]
        return {"userId": user_id, "name": row[0], "country": row[1], "rank": rank, "score": score,
                "properties": properties}


def number(data, key, default=0):
    value = data.get(key, default) if isinstance(data, dict) else default
    return value if isinstance(value, int) and not isinstance(value, bool) else default


def make_server(store, record, ping_interval, ping_timeout):
    # One event at a time, in arrival order: a time sent and then a board asked
    # for on the same connection must see that time.
    sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=ping_interval, ping_timeout=ping_timeout,
                               max_http_buffer_size=1 << 20, async_handlers=False)
    users = {}  # socket id -> user id, once its session is open

    def rows(board, start, end, keys):
        ranked = store.ranked(board)
        start, end = max(0, start), min(len(ranked), end, start + MAX_ROWS)
        return [store.user_info(uid, keys, board, rank + 1, score)
                for rank, (uid, score) in enumerate(ranked) if start <= rank < end]

    def place_of(board, user_id):
        return next((i for i, (uid, _) in enumerate(store.ranked(board)) if uid == user_id), None)

    def boards_in(key_values):
        return [int(m.group(1)) for m in map(BOARD_PROPERTY.match, key_values) if m]

    async def on_any(event, sid, data):
        record(event, sid, data)

    @sio.event
    async def connect(sid, environ, auth=None):
        record("connect", sid, {"headers": {k: v for k, v in environ.items() if k.startswith("HTTP_X_")}})

    @sio.event
    async def disconnect(sid):
        users.pop(sid, None)
        record("disconnect", sid, None)

    @sio.on("init_session")
    async def init_session(sid, data):
        await on_any("init_session", sid, data)
        token = data.get("accessToken") if isinstance(data, dict) else None
        user_id = store.user_by_token(token) if isinstance(token, str) and token else None
        if user_id is None:
            user_id, token = store.new_user()
        users[sid] = user_id
        await sio.emit("init_session", {"accessToken": store.token_of(user_id),
                                        "userInfo": store.user_info(user_id, data.get("properties") or [])}, to=sid)

    @sio.on("game_session")
    async def game_session(sid, data):
        await on_any("game_session", sid, data)
        await sio.emit("game_session", {"id": secrets.token_hex(8)}, to=sid)

    @sio.on("log")
    async def log(sid, data):
        await on_any("log", sid, data)

    @sio.on("update_property")
    async def update_property(sid, data):
        await on_any("update_property", sid, data)
        user_id = users.get(sid)
        key_values = data.get("keyValues") if isinstance(data, dict) else None
        if user_id is None or not isinstance(key_values, dict):
            return
        texts = {k: v for k, v in key_values.items() if isinstance(k, str) and isinstance(v, str)}
        before = {board: place_of(board, user_id) for board in boards_in(texts)}
        for board in store.set_properties(user_id, texts):
            ranked = store.ranked(board)
            place = next(i for i, (uid, _) in enumerate(ranked) if uid == user_id)
            await sio.emit("update_rank", {"id": user_id, "rank": place + 1, "total": len(ranked),
                                           "leaderBoardId": board}, to=sid)
            # Who is now just ahead and just behind: the one passed moved from
            # the player's new place to the next, the player from the old one.
            old = before.get(board)
            above = store.user_info(ranked[place - 1][0], [], board, place, ranked[place - 1][1]) if place else None
            below = (store.user_info(ranked[place + 1][0], [], board, place + 2, ranked[place + 1][1])
                     if place + 1 < len(ranked) else None)
            await sio.emit("rank_notify", {"rankBelowFrom": place + 1 if below else 0,
                                           "rankBelowTo": place + 2 if below else 0,
                                           "below": below, "above": above,
                                           "rankAboveFrom": old + 1 if old is not None else 0,
                                           "rankAboveTo": place + 1, "leaderBoardId": board}, to=sid)

    @sio.on("leader_board")
    async def leader_board(sid, data):
        await on_any("leader_board", sid, data)
        board = number(data, "leaderBoardId")
        keys = data.get("properties") if isinstance(data, dict) else None
        await sio.emit("leader_board", {"userInfos": rows(board, number(data, "from"), number(data, "to"), keys),
                                        "leaderBoardId": board}, to=sid)

    @sio.on("my_rank")
    async def my_rank(sid, data):
        await on_any("my_rank", sid, data)
        board = number(data, "leaderBoardId")
        keys = data.get("properties") if isinstance(data, dict) else None
        ranked = store.ranked(board)
        place = next((i for i, (uid, _) in enumerate(ranked) if uid == users.get(sid)), None)
        infos = [] if place is None else rows(board, place - max(0, number(data, "above")),
                                              place + max(0, number(data, "below")) + 1, keys)
        await sio.emit("my_rank", {"userInfos": infos, "leaderBoardId": board}, to=sid)

    @sio.on("fetch_rank")
    async def fetch_rank(sid, data):
        await on_any("fetch_rank", sid, data)
        board = number(data, "leaderBoardId")
        user_id = data.get("userId") if isinstance(data, dict) else None
        ranked = store.ranked(board)
        place = next((i for i, (uid, _) in enumerate(ranked) if uid == user_id), None)
        await sio.emit("update_rank", {"id": user_id if isinstance(user_id, str) else "",
                                       "rank": 0 if place is None else place + 1, "total": len(ranked),
                                       "leaderBoardId": board}, to=sid)

    @sio.on("range_board")
    async def range_board(sid, data):
        await on_any("range_board", sid, data)
        board = number(data, "leaderBoardId")
        keys = data.get("properties") if isinstance(data, dict) else None
        low, high = (data.get(k, 0) if isinstance(data, dict) else 0 for k in ("startScore", "endScore"))
        low_in, high_in = (bool(data.get(k)) if isinstance(data, dict) else False
                           for k in ("startScoreInclusive", "endScoreInclusive"))
        offset, count = max(0, number(data, "offset")), min(MAX_ROWS, max(0, number(data, "count")))
        inside = [(i, uid, s) for i, (uid, s) in enumerate(store.ranked(board))
                  if (s > low or (low_in and s == low)) and (s < high or (high_in and s == high))]
        infos = [store.user_info(uid, keys, board, i + 1, s) for i, uid, s in inside[offset:offset + count]]
        await sio.emit("range_board", {"userInfos": infos, "leaderBoardId": board, "offset": offset,
                                       "count": len(infos)}, to=sid)

    @sio.on("user_info")
    async def user_info(sid, data):
        await on_any("user_info", sid, data)
        asked = data.get("userId") if isinstance(data, dict) else None
        user_id = asked if isinstance(asked, str) else users.get(sid)
        keys = data.get("properties") if isinstance(data, dict) else None
        info = store.user_info(user_id, keys) if user_id else None
        await sio.emit("user_info", {"userInfo": info, "userId": user_id or ""}, to=sid)

    return sio


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8444, help="0: any free port (printed)")
    parser.add_argument("--state", default="leaderboard-state",
                        help="folder for leaderboard.sqlite, received.jsonl, the certificates and sdk-config.json")
    parser.add_argument("--cert", help="server certificate (PEM); made in the state folder when not given")
    parser.add_argument("--key", help="the certificate's private key (PEM)")
    parser.add_argument("--ping-interval", type=float, default=25.0, help="seconds between the server's pings")
    parser.add_argument("--ping-timeout", type=float, default=20.0, help="seconds a ping may wait for its answer")
    parser.add_argument("--quiet", action="store_true", help="do not print each event")
    args = parser.parse_args()
    if bool(args.cert) != bool(args.key):
        parser.error("--cert and --key go together")

    os.makedirs(args.state, exist_ok=True)
    ca = None
    if args.cert:
        cert, key = args.cert, args.key
    else:
        try:
            ca, cert, key = make_certificates(args.state, "flipride-leaderboard-ca")
        except (OSError, subprocess.CalledProcessError) as e:
            sys.exit(f"leaderboard: could not make certificates with openssl: {e}")
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    store = Store(os.path.join(args.state, "leaderboard.sqlite"))
    received = open(os.path.join(args.state, "received.jsonl"), "a", buffering=1)

    def record(event, sid, data):
        line = json.dumps({"time": time.time(), "sid": sid, "event": event, "data": data})
        received.write(line + "\n")
        if not args.quiet:
            print(line, flush=True)

    sio = make_server(store, record, args.ping_interval, args.ping_timeout)
    app = web.Application()
    sio.attach(app)

    async def serve():
        runner = web.AppRunner(app, handle_signals=True)
        await runner.setup()
        site = web.TCPSite(runner, "127.0.0.1", args.port, ssl_context=context)
        await site.start()
        port = site._server.sockets[0].getsockname()[1]
        if ca:
            with open(os.path.join(args.state, "sdk-config.json"), "w") as f:
                json.dump({"leaderboardUrl": f"wss://127.0.0.1:{port}", "caBundle": os.path.abspath(ca)}, f, indent=1)
        print(f"leaderboard: listening on wss://127.0.0.1:{port}", flush=True)
        await asyncio.Event().wait()

    try:
        asyncio.run(serve())
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
