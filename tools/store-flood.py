#!/usr/bin/env python3
"""Floods a store's sign-in with new names beside a player who holds a token, and prints what the player waited.

Each flooding connection comes from one of the loopback addresses 127.0.0.2 and on, and half of them hang up without
waiting for the answer. The player calls once every 100 ms, on a connection of its own from 127.0.0.1.
"""
import argparse
import collections
import json
import socket
import ssl
import threading
import time
import urllib.parse
import uuid


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("url", help="http://HOST:PORT or https://HOST:PORT")
    parser.add_argument("--connections", type=int, default=200)
    parser.add_argument("--addresses", type=int, default=20)
    parser.add_argument("--seconds", type=float, default=20)
    options = parser.parse_args()
    address = urllib.parse.urlsplit(options.url)
    tls = ssl.create_default_context()
    tls.check_hostname = False
    tls.verify_mode = ssl.CERT_NONE

    def connect(source):
        connection = socket.create_connection((address.hostname, address.port), timeout=10, source_address=(source, 0))
        return tls.wrap_socket(connection, server_hostname=address.hostname) if address.scheme == "https" else connection

    def request(method, path, body=b"", token=""):
        head = f"{method} {path} HTTP/1.1\r\nHost: {address.hostname}\r\nX-Client: yunjie:flood\r\n"
        if token:
            head += f"Authorization: Bearer {token}\r\n"
        return (head + f"Content-Length: {len(body)}\r\n\r\n").encode() + body

    def answer(connection):
        """The status and the body of one answer."""
        data = b""
        while b"\r\n\r\n" not in data:
            part = connection.recv(65536)
            if not part:
                raise ConnectionError("closed")
            data += part
        head, _, body = data.partition(b"\r\n\r\n")
        length = next(int(line.split(b":")[1]) for line in head.split(b"\r\n") if line.lower().startswith(b"content-length"))
        while len(body) < length:
            body += connection.recv(65536)
        return int(head.split()[1]), body

    def sign_in(name):
        return json.dumps({"name": name, "password": "password of " + name}).encode()

    player = connect("127.0.0.1")
    player.sendall(request("POST", "/v1/session", sign_in("player-" + uuid.uuid4().hex[:8])))
    status, body = answer(player)
    assert status == 200, (status, body)
    token = json.loads(body)["token"]

    statuses = collections.Counter()
    end = time.monotonic() + options.seconds

    def flood(index):
        source = f"127.0.0.{2 + index % options.addresses}"
        while time.monotonic() < end:
            try:
                connection = connect(source)
                connection.sendall(request("POST", "/v1/session", sign_in(uuid.uuid4().hex)))
                if index % 2:
                    statuses["hung up"] += 1
                else:
                    statuses[answer(connection)[0]] += 1
                connection.close()
            except (OSError, ConnectionError):
                statuses["failed"] += 1
            time.sleep(0.05)

    crowd = [threading.Thread(target=flood, args=(index,)) for index in range(options.connections)]
    for thread in crowd:
        thread.start()
    waits, failures = [], 0
    while time.monotonic() < end:
        start = time.monotonic()
        try:
            player.sendall(request("POST", "/v1/classes/Help/find", b"{}", token))
            failures += answer(player)[0] != 200
        except (OSError, ConnectionError):
            failures += 1
            player = connect("127.0.0.1")
        waits.append(time.monotonic() - start)
        time.sleep(max(0.0, 0.1 - (time.monotonic() - start)))
    for thread in crowd:
        thread.join()
    start = time.monotonic()
    player.sendall(request("POST", "/v1/classes/Help/find", b"{}", token))
    after = answer(player)[0]
    first_after = time.monotonic() - start

    waits.sort()
    print(f"sign-ins sent: {sum(statuses.values())}, answers: {dict(statuses)}")
    print(f"player's calls: {len(waits)}, failed: {failures}, median {waits[len(waits) // 2] * 1000:.0f} ms, "
          f"slowest {waits[-1] * 1000:.0f} ms; first after the flood: {after} in {first_after * 1000:.0f} ms")


if __name__ == "__main__":
    main()
