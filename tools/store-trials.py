#!/usr/bin/env python3
"""Tries a running store as strangers would, beside an honest player, and prints what the player got.

Each trial first measures the honest player alone for a few seconds, then lets the strangers loose and measures the
player again, and says whether the store kept what it promises (PASS or FAIL, with the numbers). The honest player
calls from 127.0.0.1, and the strangers from 127.0.0.2 and on: a store behind a trusted proxy sees these addresses in
X-Forwarded-For, since the proxy sets it to what it saw. tools/store-trials.sh starts the store, and the proxy, for
each trial; run this by hand only against a store of your own, on loopback.

  flood    200 connections from 20 addresses sign in with new names, and half of them hang up
  memory   30 accounts upload 4 MiB files in a loop while the owner of another signs in, under a store short of memory
  churn    one address opens connections as fast as 20 threads can, and sends nothing
  disk     one address makes as many accounts as it may, and uploads as fast as it can
  slow     20 addresses each send a 4 MiB body at about 30 KB/s
  owner    12 wrong guesses from 6 addresses and two of the owner's own, before the owner signs in from home
  http     requests that shut their side, chunked bodies in mixed case, and heads over 8 KiB
"""
import argparse
import collections
import itertools
import json
import math
import os
import re
import socket
import sqlite3
import ssl
import struct
import subprocess
import sys
import textwrap
import threading
import time
import urllib.parse
import uuid

KiB = 1 << 10
MiB = 1 << 20
HONEST = "127.0.0.1"


def stranger(index):
    """The address of the index-th stranger, from 0."""
    return f"127.0.0.{2 + index}"


def password_of(name):
    return "password of " + name


def new_name(kind):
    return f"{kind}-{uuid.uuid4().hex[:10]}"


# Calls


class Store:
    """Where the store, or the proxy in front of it, listens, and what it leaves behind."""

    def __init__(self, options):
        address = urllib.parse.urlsplit(options.url)
        self.host, self.port = address.hostname, address.port
        self.proxied = address.scheme == "https"
        self.tls = ssl.create_default_context()
        self.tls.check_hostname = False
        self.tls.verify_mode = ssl.CERT_NONE
        self.log, self.database, self.program = options.log, options.database, options.program

    def connect(self, source, timeout=10):
        connection = socket.create_connection((self.host, self.port), timeout=timeout, source_address=(source, 0))
        # As a game's calls go: a short request leaves at once, and need not wait for the answer's acknowledgement.
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        return self.tls.wrap_socket(connection, server_hostname=self.host) if self.proxied else connection

    def log_lines(self, kind=""):
        """The store's log lines of this kind, as "kind: rest"."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            lines = [line.split(" store: ", 1)[-1].rstrip("\n") for line in log]
        return [line for line in lines if line.startswith(kind)]

    def command(self, *words):
        """What an operator's command prints."""
        return subprocess.run([self.program, "--database", self.database, *words], capture_output=True, text=True,
                              check=True).stdout


def request_head(method, path, token="", length=0, extra=""):
    head = f"{method} {path} HTTP/1.1\r\nHost: store\r\nX-Client: yunjie:trials\r\n"
    if token:
        head += f"Authorization: Bearer {token}\r\n"
    if length is not None:
        head += f"Content-Length: {length}\r\n"
    return (head + extra + "\r\n").encode()


def read_answer(connection):
    """The status, the head's fields (in lower case) and the body of one answer."""
    data = b""
    while b"\r\n\r\n" not in data:
        part = connection.recv(65536)
        if not part:
            raise ConnectionError("closed before the answer")
        data += part
    head, _, body = data.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    fields = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        fields[name.strip().lower()] = value.strip()
    if "content-length" in fields:
        length = int(fields["content-length"])
        while len(body) < length:
            part = connection.recv(65536)
            if not part:
                raise ConnectionError("closed within the answer")
            body += part
    elif fields.get("transfer-encoding", "").lower() == "chunked":
        while not body.endswith(b"0\r\n\r\n"):
            part = connection.recv(65536)
            if not part:
                raise ConnectionError("closed within the answer")
            body += part
    else:
        while part := connection.recv(65536):
            body += part
    return int(lines[0].split()[1]), fields, body


class Caller:
    """One player's connection, kept from call to call, and opened again once it is closed or cut."""

    def __init__(self, store, source, token=""):
        self.store, self.source, self.token = store, source, token
        self.connection = None

    def call(self, method, path, body=b"", extra="", piece=0, gap=0.0):
        """The status, the head's fields and the body of the answer; OSError where the connection was cut. With a
        piece, the body goes in pieces of that size, so far apart."""
        if self.connection is None:
            self.connection = self.store.connect(self.source)
        try:
            head = request_head(method, path, self.token, len(body), extra)
            if not piece:
                self.connection.sendall(head + body)
            else:
                self.connection.sendall(head)
                for start in range(0, len(body), piece):
                    if start:
                        time.sleep(gap)
                    self.connection.sendall(body[start:start + piece])
            status, fields, answer = read_answer(self.connection)
        except OSError:
            self.close()
            raise
        if fields.get("connection", "").lower() == "close":
            self.close()
        return status, fields, answer

    def close(self):
        if self.connection is not None:
            self.connection.close()
            self.connection = None

    def sign_in(self, name, password=None):
        """The status and the head's fields, and keeps the token."""
        credentials = json.dumps({"name": name, "password": password or password_of(name)}).encode()
        status, fields, answer = self.call("POST", "/v1/session", credentials)
        if status == 200:
            self.token = json.loads(answer)["token"]
            self.id = json.loads(answer)["objectId"]
        return status, fields

    def find(self):
        return self.call("POST", "/v1/classes/Help/find", b"{}")[0]

    def save(self, size, piece=0, gap=0.0):
        return self.call("POST", "/v1/files/save", os.urandom(size), piece=piece, gap=gap)[0]


def player(store, source, kind):
    """A new account's caller, signed in."""
    caller = Caller(store, source)
    name = new_name(kind)
    status, _ = caller.sign_in(name)
    if status != 200:
        sys.exit(f"{kind} could not register from {source}: {status}")
    caller.name = name
    # The store closes a connection that is silent for a while, and a player may wait longer before its first call.
    caller.close()
    return caller


class Counts(collections.Counter):
    """A counter that many threads add to."""

    def __init__(self):
        super().__init__()
        self.lock = threading.Lock()

    def add(self, key):
        with self.lock:
            self[key] += 1


def run_all(work, arguments):
    """Runs work(*each) for each in arguments, side by side, and gives the threads, started."""
    threads = [threading.Thread(target=work, args=each, daemon=True) for each in arguments]
    for thread in threads:
        thread.start()
    return threads


def join(threads):
    for thread in threads:
        thread.join()


def paced(period, until=math.inf, count=math.inf):
    """Counts from 0, once every period, until that time or that count."""
    due = time.monotonic()
    for index in itertools.count():
        if index >= count or time.monotonic() >= until:
            return
        yield index
        due = max(due + period, time.monotonic())
        time.sleep(max(0.0, due - time.monotonic()))


# What the honest player got, and whether a claim held


class Tally:
    """What one kind of the honest player's calls got: how long each took, and how it was answered."""

    def __init__(self, kind):
        self.kind, self.waits, self.statuses = kind, [], collections.Counter()

    def timed(self, call):
        """Makes the call, which gives a status, and counts it. A cut connection counts as "cut"."""
        start = time.monotonic()
        try:
            status = call()
        except OSError:
            status = "cut"
        self.waits.append(time.monotonic() - start)
        self.statuses[status] += 1
        return status

    def errors(self):
        return sum(count for status, count in self.statuses.items() if status != 200)

    def percentile(self, share):
        ordered = sorted(self.waits)
        return ordered[min(len(ordered) - 1, max(0, math.ceil(share * len(ordered)) - 1))]

    def row(self):
        errors = self.errors()
        if errors:
            errors = f"{errors} (" + ", ".join(f"{status}: {count}" for status, count in sorted(
                self.statuses.items(), key=str) if status != 200) + ")"
        waits = [f"{self.percentile(share) * 1000:.1f} ms" if self.waits else "-" for share in (0.5, 0.99)]
        return f"  {self.kind:<34} {len(self.waits):>6}  {errors!s:<22} {waits[0]:>10} {waits[1]:>10}"


def ms(seconds):
    return f"{seconds * 1000:.0f} ms"


def mib(size):
    return f"{size / MiB:.1f} MiB"


class Verdict:
    """The claims of one trial, each held or not."""

    def __init__(self):
        self.claims = []

    def claim(self, held, text):
        self.claims.append((bool(held), text))

    def print(self, tallies):
        print(f"  {'honest player':<34} {'calls':>6}  {'errors':<22} {'p50':>10} {'p99':>10}")
        for tally in tallies:
            print(tally.row())
        for held, text in self.claims:
            print(("  PASS " if held else "  FAIL ") + text)
        return all(held for held, _ in self.claims)


def all_answered(verdict, tally, what):
    verdict.claim(tally.waits and tally.errors() == 0,
                  f"{what}: {tally.statuses[200]} of {len(tally.waits)} answered 200")


def counted(store, kind):
    """What the log's lines of this kind count together, each since the line before."""
    return sum(int(re.match(r"[^:]*: (\d+) ", line).group(1)) for line in store.log_lines(kind))


def latest_named(store, kind):
    """The addresses that the log's lines of this kind name as the latest, with how often."""
    named = collections.Counter()
    for line in store.log_lines(kind):
        found = re.search(r"the latest from (\S+?)(,|$)", line)
        named[found.group(1) if found else "nobody"] += 1
    return named


# The trials


def flood(store, options):
    """Sign-ins with new names from 200 connections on 20 addresses, half of which hang up before the answer, beside
    a player who holds a token and calls every 100 ms."""
    honest = player(store, HONEST, "player")
    idle, during = Tally("finds, idle"), Tally("finds, during the flood")
    for _ in paced(0.1, time.monotonic() + options.idle):
        idle.timed(honest.find)

    statuses = Counts()
    end = time.monotonic() + options.seconds

    def sign_ins(index):
        while time.monotonic() < end:
            try:
                connection = store.connect(stranger(index % 20))
                credentials = json.dumps({"name": uuid.uuid4().hex, "password": password_of("a stranger")})
                connection.sendall(request_head("POST", "/v1/session", length=len(credentials)) + credentials.encode())
                statuses.add("hung up" if index % 2 else read_answer(connection)[0])
                connection.close()
            except OSError:
                statuses.add("failed")
            time.sleep(0.05)

    crowd = run_all(sign_ins, [(index,) for index in range(200)])
    for _ in paced(0.1, end):
        during.timed(honest.find)
    join(crowd)
    after = Tally("first find after the flood")
    after.timed(honest.find)

    print(f"  sign-ins sent: {sum(statuses.values())}, answers: {dict(statuses)}")
    verdict = Verdict()
    all_answered(verdict, during, "the player's calls during the flood")
    all_answered(verdict, after, "the first call after it")
    return [idle, during, after], verdict


def memory(store, options):
    """30 accounts on 30 addresses upload 4 MiB files in a loop, while the owner of an account made before signs in
    with the right password every 2 seconds, and on after the uploads stop."""
    owner = player(store, HONEST, "owner")
    uploaders = [player(store, stranger(index), "uploader") for index in range(30)]
    idle, during = Tally("owner's sign-ins, idle"), Tally("owner's sign-ins, uploads")
    after = Tally("owner's sign-ins, after")
    unexplained = collections.Counter()

    def sign_in(tally):
        def attempt():
            status, fields = owner.sign_in(owner.name)
            if status == 503 and "retry-after" not in fields:
                unexplained[status] += 1
            return status
        return tally.timed(attempt)

    for _ in paced(2, time.monotonic() + options.idle):
        sign_in(idle)

    uploads = Counts()
    end = time.monotonic() + options.seconds
    file = os.urandom(4 * MiB)

    def upload(caller):
        while time.monotonic() < end:
            try:
                uploads.add(caller.call("POST", "/v1/files/save", file)[0])
            except OSError:
                uploads.add("cut")
                time.sleep(0.1)

    crowd = run_all(upload, [(caller,) for caller in uploaders])
    for _ in paced(2, end):
        sign_in(during)
    join(crowd)
    stopped = time.monotonic()
    back_after = None
    # Often until the owner is in, and then as before, for as long as the store took to recover in the past.
    while time.monotonic() < stopped + 8:
        if sign_in(after) == 200 and back_after is None:
            back_after = time.monotonic() - stopped
        time.sleep(0.5 if back_after is None else 2)
    print(f"  uploads: {dict(uploads)}")

    everything = idle.statuses + during.statuses + after.statuses
    wrong = [line for line in store.log_lines("a wrong password") if f'"{owner.name}"' in line]
    unchecked = [line for line in store.log_lines("a password could not be checked") if f'"{owner.name}"' in line]
    told = {kind: counted(store, kind) for kind in ("short of memory", "refused for load", "the database failed")}
    refused = sum(everything[status] for status in (503, "cut"))
    verdict = Verdict()
    verdict.claim(everything[401] == 0, f"the owner's right password was answered 401 {everything[401]} times "
                                        f"of {sum(everything.values())}")
    verdict.claim(not unexplained, f"503s without Retry-After: {sum(unexplained.values())} of {everything[503]}")
    verdict.claim(back_after is not None and back_after <= 5,
                  "the owner got in " + (f"{back_after:.1f} s after the uploads stopped" if back_after is not None
                                         else "not once in the 8 s after the uploads stopped"))
    verdict.claim(not wrong, f'log lines "a wrong password" for the owner: {len(wrong)}')
    verdict.claim(not refused or unchecked or any(told.values()),
                  f"the owner was refused or cut {refused} times; the log says \"a password could not be checked\" for "
                  f"the owner {len(unchecked)} times, and counts " + ", ".join(f"{count} \"{kind}\""
                                                                            for kind, count in told.items()))
    for line in (unchecked + store.log_lines("short of memory"))[:2]:
        print("  log: " + line)
    return [idle, during, after], verdict


def churn(store, options):
    """One address opens connections as fast as 20 threads can, holding the latest 50 of each thread and sending
    nothing, while the honest player saves 100 KiB in 10 KiB pieces 50 ms apart, each on a connection of its own, 8
    times, and calls 20 times 0.3 s apart on one kept connection."""
    honest = player(store, HONEST, "player")
    kept = Caller(store, HONEST, honest.token)
    saver = Caller(store, HONEST, honest.token)

    def measure(saves, calls):
        def save_all():
            for _ in range(8):
                saves.timed(lambda: saver.save(100 * KiB, piece=10 * KiB, gap=0.05))
                saver.close()
                time.sleep(0.1)

        def call_all():
            for _ in paced(0.3, count=20):
                calls.timed(kept.find)

        join(run_all(lambda work: work(), [(save_all,), (call_all,)]))

    idle_saves, idle_calls = Tally("saves in pieces, idle"), Tally("calls on a kept connection, idle")
    saves, calls = Tally("saves in pieces, churn"), Tally("calls on a kept connection, churn")
    measure(idle_saves, idle_calls)
    kept.close()

    done = threading.Event()
    opened = Counts()

    def open_connections(index):
        held = collections.deque()
        while not done.is_set():
            connection = socket.socket()
            try:
                # Reset, not closed, so that its port is free again at once.
                connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                connection.setsockopt(socket.IPPROTO_IP, getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24), 1)
                connection.settimeout(5)
                connection.bind((stranger(0), 0))
                connection.connect((store.host, store.port))
                held.append(connection)
                opened.add("opened")
                if len(held) > 50:
                    held.popleft().close()
            except OSError:
                connection.close()
                opened.add("failed")
                time.sleep(0.01)
        for connection in held:
            connection.close()

    start = time.monotonic()
    crowd = run_all(open_connections, [(index,) for index in range(20)])
    time.sleep(1)
    measure(saves, calls)
    time.sleep(max(0.0, start + options.seconds - time.monotonic()))
    done.set()
    join(crowd)
    took = time.monotonic() - start
    print(f"  connections opened from {stranger(0)}: {opened['opened']} in {took:.1f} s, failed: {opened['failed']}")

    closings = store.log_lines("closed to make room")
    closed = counted(store, "closed to make room")
    named = latest_named(store, "closed to make room")
    verdict = Verdict()
    verdict.claim(saves.statuses[200] == 8, f"saves: {saves.statuses[200]} of 8 answered 200")
    verdict.claim(calls.statuses[200] == 20, f"calls on the kept connection: {calls.statuses[200]} of 20 answered 200")
    text = f'{len(closings)} log lines "closed to make room" count {closed} connections, naming {dict(named)}'
    if store.proxied:
        # The proxy holds a stranger's connections until they send a request, so the store need close none.
        verdict.claim(named[HONEST] == 0, text)
    else:
        verdict.claim(closings and named[HONEST] == 0, text)
    return [idle_saves, saves, idle_calls, calls], verdict


def disk(store, options):
    """With no cap but the store's own, one address makes as many accounts as it is let, and uploads 4 MiB files from 4
    connections as fast as it can, while the honest player writes a row of its own and reads the shelters, every 0.1
    s by turns. The store's size is sampled twice a second."""
    honest = player(store, HONEST, "player")
    row = {"userId": honest.id, "userName": "云", "maxEndlessLv": 1, "reincarnationCnt": 0, "baseAtt": 0}

    def honest_call(index):
        if index % 2:
            return honest.find()
        row["maxEndlessLv"] += 1
        return honest.call("POST", "/v1/classes/EndlessLvNew", json.dumps(row).encode())[0]

    idle, during = Tally("rows and finds, idle"), Tally("rows and finds, filling")
    for index in paced(0.1, time.monotonic() + options.idle):
        idle.timed(lambda: honest_call(index))

    end = time.monotonic() + options.seconds
    accounts, registrations, uploads, told_full = [], Counts(), Counts(), Counts()

    def register():
        caller = Caller(store, stranger(0))
        while time.monotonic() < end:
            try:
                status, _ = caller.sign_in(new_name("filler"))
            except OSError:
                status = "cut"
            registrations.add(status)
            if status == 200:
                accounts.append(caller.token)
            else:
                time.sleep(0.5)

    def upload():
        caller, file = Caller(store, stranger(0)), os.urandom(4 * MiB)
        for turn in itertools.count():
            if time.monotonic() >= end:
                return
            if not accounts:
                time.sleep(0.05)
                continue
            caller.token = accounts[turn % len(accounts)]
            try:
                status, _, answer = caller.call("POST", "/v1/files/filler", file)
            except OSError:
                status, answer = "cut", b""
            uploads.add(status)
            if b"the store is full" in answer:
                told_full.add(True)
            if status != 200:
                time.sleep(0.02)

    bound = options.size_cap
    samples, on_disk = [], []

    def sample():
        """What the store takes as it measures itself, and its bound, then."""
        database = sqlite3.connect(f"file:{store.database}?mode=ro", uri=True, timeout=1)
        while time.monotonic() < end + 1:
            try:
                used = database.execute("SELECT page_size * (page_count - freelist_count) FROM pragma_page_size(), "
                                        "pragma_page_count(), pragma_freelist_count()").fetchone()[0]
            except sqlite3.Error:
                time.sleep(0.1)
                continue
            folder = os.path.dirname(store.database)
            room = os.statvfs(folder)
            free = room.f_bavail * room.f_frsize
            samples.append((used, bound or (used + free) // 2))
            on_disk.append((sum(entry.stat().st_size for entry in os.scandir(folder)
                                if entry.name.startswith(os.path.basename(store.database))), free))
            time.sleep(0.5)

    crowd = run_all(lambda work: work(), [(register,), (register,), (sample,)] + [(upload,)] * 4)
    for index in paced(0.1, end):
        during.timed(lambda: honest_call(index))
    join(crowd)
    # A full store takes no new file from anybody; the honest player's rows go on.
    last_save = honest.call("POST", "/v1/files/save", os.urandom(100 * KiB))
    print(f"  an honest save of 100 KiB after the trial: {last_save[0]} {last_save[2].decode(errors='replace')}")

    stored = [re.fullmatch(r'stored a file: (\d+) bytes for "(.*)" \(id (\w+)\) from (\S+)', line)
              for line in store.log_lines("stored a file")]
    from_stranger = [found for found in stored if found and found.group(4) == stranger(0)]
    holders = store.command("holders", "--top", "1000").splitlines()
    held_from_stranger = sum(int(line.split()[0]) for line in holders if line.endswith(f"made from {stranger(0)}"))
    full_lines = store.log_lines("the store is full")
    most_used, its_bound = max(samples, default=(0, 0))
    over = [sample for sample in samples if sample[0] > sample[1]]
    print(f"  the store's files took at most {mib(max(on_disk, default=(0, 0))[0])} of the disk, which had at least "
          f"{mib(min((free for _, free in on_disk), default=0))} free")
    print(f"  accounts made from {stranger(0)}: {len(accounts)} ({dict(registrations)}); uploads: {dict(uploads)}")
    print(f"  holders --top 5:")
    for line in store.command("holders", "--top", "5").splitlines():
        print("    " + line)
    for line in full_lines[:2]:
        print("  log: " + line)

    verdict = Verdict()
    bound_text = "its cap" if bound else "half the room on its disk"
    verdict.claim(samples and not over, f"the store took at most {mib(most_used)}, against {bound_text}, then "
                                        f"{mib(its_bound)}; {len(over)} of {len(samples)} samples over")
    verdict.claim(held_from_stranger <= 256 * MiB,
                  f"the accounts made from {stranger(0)} hold {mib(held_from_stranger)}, of 256 MiB that they may")
    verdict.claim(not told_full or full_lines, f"{told_full[True]} uploads were told that the store is full; the log "
                                               f"says so {len(full_lines)} times")
    verdict.claim(len(from_stranger) == uploads[200] and all(found.group(1) == str(4 * MiB) for found in from_stranger),
                  f"uploads answered 200: {uploads[200]}; log lines of 4 MiB stored from {stranger(0)}, with the "
                  f"account: {len(from_stranger)}")
    verdict.claim(any(line.endswith(f"made from {stranger(0)}") for line in holders[:5]),
                  f"holders --top 5 lists the accounts made from {stranger(0)}")
    all_answered(verdict, during, "the honest player's rows and finds")
    return [idle, during], verdict


def slow(store, options):
    """20 accounts on 20 addresses each send a 4 MiB file at about 30 KB/s, starting again if cut, while the honest
    player saves 100 KiB every 0.5 s. Once they have begun, each sender tries a second save of 100 KiB beside its
    first."""
    honest = player(store, HONEST, "player")
    senders = [player(store, stranger(index), "sender") for index in range(20)]
    idle, during = Tally("saves of 100 KiB, idle"), Tally("saves of 100 KiB, slow bodies")
    for _ in paced(0.5, time.monotonic() + options.idle):
        idle.timed(lambda: honest.save(100 * KiB))

    done = threading.Event()
    sent = Counts()

    def send_slowly(caller):
        piece = b"x" * 3000
        while not done.is_set():
            try:
                connection = store.connect(caller.source)
                connection.sendall(request_head("POST", "/v1/files/slow", caller.token, 4 * MiB))
                for _ in paced(0.1, count=4 * MiB // len(piece)):
                    if done.is_set():
                        break
                    connection.sendall(piece)
                    sent.add("pieces")
                connection.close()
            except OSError:
                sent.add("cut")
                time.sleep(0.5)

    crowd = run_all(send_slowly, [(sender,) for sender in senders])
    time.sleep(2)
    seconds = collections.Counter(Tally("").timed(lambda: sender.save(100 * KiB)) for sender in senders)
    for _ in paced(0.5, count=round(options.seconds / 0.5)):
        during.timed(lambda: honest.save(100 * KiB))
    done.set()
    join(crowd)
    print(f"  the slow senders sent {sent['pieces'] * 3000 / 1e6:.1f} MB; bodies cut and begun again: {sent['cut']}; "
          f"their second saves: {dict(seconds)}")

    named = latest_named(store, "refused for load")
    waiting = collections.Counter(address for line in store.log_lines("refused for load")
                                  for address in re.findall(r"127\.0\.0\.\d+", line.partition("coming from")[2]))
    verdict = Verdict()
    all_answered(verdict, during, "the honest saves")
    verdict.claim(named[HONEST] == 0 and waiting[HONEST] == 0,
                  f"refusals for load in the log: {sum(named.values())}, the latest from {dict(named)}; "
                  f"{sum(waiting.values())} name senders whose bodies are coming, {waiting[HONEST]} of them the "
                  f"honest player")
    senders_named = sum(count for address, count in named.items() if address != HONEST)
    if not store.proxied:
        # Behind the proxy, which gathers each body before it passes it on, the store sees none of them coming.
        verdict.claim(seconds[503] == len(senders) and senders_named,
                      f"second saves from the senders: {seconds[503]} of {len(senders)} answered 503, and "
                      f"{senders_named} refusals for load in the log name a sender")
    return [idle, during], verdict


def owner(store, options):
    """The owner signs in from home; then 6 addresses guess wrong twice each, and the owner mistypes twice at home;
    then the owner signs in from home with the right password."""
    home = player(store, HONEST, "owner")
    idle, back = Tally("owner's sign-ins, idle"), Tally("owner's sign-in after guesses")
    for _ in paced(0.5, count=3):
        idle.timed(lambda: home.sign_in(home.name)[0])
    guesses = collections.Counter()
    for index in range(12):
        guesses[Caller(store, stranger(index % 6)).sign_in(home.name, "a guess")[0]] += 1
    own_slips = [home.sign_in(home.name, "a slip of mine")[0] for _ in range(2)]
    status = back.timed(lambda: home.sign_in(home.name)[0])
    print(f"  strangers' guesses: {dict(guesses)}; the owner's slips: {own_slips}")
    verdict = Verdict()
    verdict.claim(status == 200 and back.waits[0] < 1,
                  f"the owner's right password from home: {status} in {ms(back.waits[0])}")
    return [idle, back], verdict


def http(store, options):
    """Requests that are followed by a shutdown of the write side, chunked bodies with "Chunked" in mixed case, and
    heads of 9 KiB, while the honest player calls every 0.1 s on a kept connection."""
    honest = player(store, HONEST, "player")
    other = player(store, stranger(0), "other")
    idle, during = Tally("finds, idle"), Tally("finds, beside the requests")
    for _ in paced(0.1, time.monotonic() + options.idle):
        idle.timed(honest.find)

    def half_closed():
        connection = store.connect(other.source)
        try:
            connection.sendall(request_head("POST", "/v1/classes/Help/find", other.token, 2) + b"{}")
            # Past the TLS object, which would drop its state on a shutdown of its own.
            socket.socket.shutdown(connection, socket.SHUT_WR)
            return read_answer(connection)[0]
        except OSError:
            return "no answer"
        finally:
            connection.close()

    def sent(data):
        connection = store.connect(other.source)
        try:
            connection.sendall(data)
            return read_answer(connection)[0]
        except OSError:
            return "no answer"
        finally:
            connection.close()

    chunked = "Transfer-Encoding: Chunked\r\n"
    credentials = json.dumps({"name": other.name, "password": password_of(other.name)}).encode()
    padding = "".join(f"X-Padding-{index}: {'a' * 900}\r\n" for index in range(10))
    cases = [
        ("shut after the request", half_closed, 200, 40),
        ("chunked find", lambda: sent(request_head("POST", "/v1/classes/Help/find", other.token, None, chunked) +
                                      b"2\r\n{}\r\n0\r\n\r\n"), 200, 5),
        ("chunked sign-in", lambda: sent(request_head("POST", "/v1/session", "", None, chunked) +
                                         b"%x\r\n%s\r\n0\r\n\r\n" % (len(credentials), credentials)), 200, 5),
        ("head of 9 KiB", lambda: sent(request_head("POST", "/v1/classes/Help/find", other.token, 2, padding) +
                                       b"{}"), 431, 5),
    ]
    results = []
    done = threading.Event()

    def calls():
        for _ in paced(0.1):
            if done.is_set():
                return
            during.timed(honest.find)

    crowd = run_all(calls, [()])
    time.sleep(0.5)
    for name, attempt, expected, count in cases:
        answers = collections.Counter(attempt() for _ in range(count))
        results.append((name, expected, count, answers))
        time.sleep(0.2)
    done.set()
    join(crowd)

    verdict = Verdict()
    for name, expected, count, answers in results:
        verdict.claim(answers[expected] == count, f"{name}: {answers[expected]} of {count} answered {expected}; "
                                                  f"all answers {dict(answers)}")
    all_answered(verdict, during, "the honest player's calls")
    return [idle, during], verdict


TRIALS = {trial.__name__: trial for trial in (flood, memory, churn, disk, slow, owner, http)}
LENGTHS = {"flood": 20, "memory": 20, "churn": 10, "disk": 20, "slow": 30, "owner": 0, "http": 0}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("trial", choices=TRIALS)
    parser.add_argument("url", help="http://HOST:PORT straight at the store, or https://HOST:PORT through a proxy")
    parser.add_argument("--seconds", type=float, help="how long the strangers go on; each trial has its own default")
    parser.add_argument("--idle", type=float, default=5, help="how long the honest player is measured alone first")
    parser.add_argument("--log", required=True, help="the store's standard error")
    parser.add_argument("--database", required=True, help="the store's SQLite file")
    parser.add_argument("--program", default="build/yunjie-store", help="for the operator's commands")
    parser.add_argument("--size-cap", type=int, default=0, help="the store's --size-cap in bytes, if it has one")
    options = parser.parse_args()
    if options.seconds is None:
        options.seconds = LENGTHS[options.trial]
    print(textwrap.fill(" ".join(TRIALS[options.trial].__doc__.split()), 118, initial_indent="  ",
                        subsequent_indent="  "))
    tallies, verdict = TRIALS[options.trial](Store(options), options)
    sys.exit(0 if verdict.print(tallies) else 1)


if __name__ == "__main__":
    main()
