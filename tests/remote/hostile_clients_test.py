"""qmt-remote against hostile clients: oversized and malformed requests, a client that sends a byte a second,
hundreds of connections, requests without a login or with a forged or expired one, and paths that try to
leave what the service serves. Each gets its error, and a real client is served meanwhile."""

import json
import os
import select
import socket
import ssl
import sys
import threading
import time
import unittest

from remote_service import PASSWORD, RemoteService, paths_from_arguments, wait_for

PATHS = {}
API_PATHS = ["/api/v1/identity", "/api/v1/counters", "/api/v1/sensors", "/api/v1/geometry", "/api/v1/log",
             "/api/v1/history", "/api/v1/status", "/api/v1/report?number=0123456789"]


def exchange(service, data, seconds=60):
    """Sends raw bytes on a new connection and reads until the service closes it; the bytes it answered.
    Sending and reading take turns, so that an answer given before the last byte is sent (a refusal) is
    read as soon as it comes, whatever the close that follows it does to the rest of the sending."""
    connection = service.connect()
    connection.setblocking(False)
    answer = b""
    left = memoryview(data)
    deadline = time.monotonic() + seconds
    try:
        while time.monotonic() < deadline:
            readable = connection.pending() > 0 or select.select([connection], [], [], 0)[0]
            if not readable:
                readable, writable, _ = select.select([connection], [connection] if left else [], [], 0.1)
                if writable and not readable:
                    try:
                        left = left[connection.send(left[:16384]):]
                    except (ssl.SSLWantWriteError, ssl.SSLWantReadError):
                        pass
                    except OSError:
                        left = left[:0]  # the service has stopped taking bytes; its answer may be on the way
                    continue
                if not readable:
                    continue
            try:
                chunk = connection.recv(65536)
            except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
                continue
            if not chunk:
                return answer
            answer += chunk
            if b"\r\n\r\n" in answer and b"Connection: close" not in answer.split(b"\r\n\r\n")[0]:
                return answer
        return answer
    except OSError:  # reset, or a TLS end without its close: what was answered before it counts
        return answer
    finally:
        connection.close()


def status_of(answer):
    line = answer.split(b"\r\n", 1)[0].split()
    return int(line[1]) if len(line) > 1 and line[0].startswith(b"HTTP/") else None


class HostileClients(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.service = RemoteService(PATHS, remote="request_timeout_ms = 2000\nmax_connections = 32\n"
                                                  "login_delay_ms = 300\nlogin_delay_max_ms = 1200\n")
        with open(os.path.join(cls.service.dir, "outside.txt"), "w") as f:
            f.write("CANARY-OUTSIDE")
        with open(os.path.join(cls.service.dir, "fs/store/inside.txt"), "w") as f:
            f.write("CANARY-INSIDE")
        cls.service.start()
        cls.token = cls.service.token()

    @classmethod
    def tearDownClass(cls):
        cls.service.close()

    def assertServesRealClients(self):
        status, _, body = self.service.request("GET", "/api/v1/identity", token=self.token)
        self.assertEqual(status, 200, body)

    def test_oversized_requests_are_refused_with_their_status(self):
        cases = [
            ("request line", b"GET /" + b"a" * 20000 + b" HTTP/1.1\r\nHost: x\r\n\r\n", 414),
            ("one header", b"GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + b"b" * 40000 + b"\r\n\r\n", 431),
            ("many headers", b"GET / HTTP/1.1\r\n" + b"".join(b"X-%d: 1\r\n" % i for i in range(6000)) + b"\r\n",
             431),
            ("body", b"POST /api/v1/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                     b"Content-Length: 100000\r\n\r\n" + b"x" * 100000, 413),
        ]
        for name, data, status in cases:
            with self.subTest(name):
                self.assertEqual(status_of(exchange(self.service, data)), status)
        self.assertServesRealClients()

    def test_malformed_requests_are_answered_with_an_error(self):
        cases = [
            ("no method", b"/ HTTP/1.1\r\n\r\n", 400),
            ("garbage", b"GARBAGE\r\n\r\n", 400),
            ("binary", bytes(range(1, 32)) + b"\r\n\r\n", 400),
            # The parser waits for a chunk it can read, until the request's time is up.
            ("bad chunk", b"POST /api/v1/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
             408),
            # A body that never comes in full.
            ("short body", b"POST /api/v1/login HTTP/1.1\r\nHost: x\r\nContent-Length: 50\r\n\r\n{", 408),
        ]
        for name, data, status in cases:
            with self.subTest(name):
                self.assertEqual(status_of(exchange(self.service, data)), status)
        self.assertServesRealClients()

    def test_a_client_sending_a_byte_a_second_is_timed_out_while_others_are_served(self):
        request = b"GET /api/v1/identity HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
        slow = self.service.connect()
        answer = []

        def drip():
            try:
                for byte in request:
                    slow.sendall(bytes([byte]))
                    time.sleep(1)
            except OSError:
                pass

        def read():
            try:
                slow.settimeout(120)
                answer.append(slow.recv(4096))
            except OSError:
                answer.append(b"")

        threads = [threading.Thread(target=drip), threading.Thread(target=read)]
        for thread in threads:
            thread.start()
        # While it drips, real clients are served.
        for _ in range(3):
            self.assertServesRealClients()
        threads[1].join(180)
        self.assertEqual(status_of(answer[0]), 408)
        slow.close()
        threads[0].join(180)

    def test_hundreds_of_connections_leave_room_for_a_real_client(self):
        idle = []
        for _ in range(300):
            try:
                idle.append(self.service.connect())
            except OSError:
                pass
        self.assertServesRealClients()
        # Beyond the bound the idle ones were closed to make room.
        closed = 0
        for connection in idle:
            connection.settimeout(30)
            try:
                if connection.recv(1) == b"":
                    closed += 1
            except OSError:
                closed += 1
            connection.close()
        self.assertGreaterEqual(closed, 300 - 32)
        self.assertServesRealClients()

    def test_requests_without_a_valid_login_are_refused(self):
        forged = "A" * 43
        for path in API_PATHS:
            for name, kwargs in [("none", {}), ("forged bearer", {"token": forged}),
                                 ("forged cookie", {"cookie": forged}),
                                 ("cookie of another name", {"headers": {"Cookie": "session=" + self.token}})]:
                with self.subTest(path=path, login=name):
                    status, headers, body = self.service.request("GET", path, **kwargs)
                    self.assertEqual(status, 401)
                    self.assertEqual(json.loads(body), {"error": "login required"})
                    self.assertEqual(headers.get("www-authenticate"), "Bearer")
        status, headers, _ = self.service.request("GET", "/")
        self.assertEqual((status, headers.get("location")), (303, "/login"))
        # The login page and what it uses need no login.
        for path in ["/login", "/login.js", "/texts.js", "/page.css"]:
            with self.subTest(path=path):
                self.assertEqual(self.service.request("GET", path)[0], 200)

    def test_paths_never_leave_what_the_service_serves(self):
        paths = ["/../outside.txt", "/%2e%2e/outside.txt", "/%2E%2E%2Foutside.txt", "/..%2f..%2foutside.txt",
                 "/fs/store/inside.txt", "/store/inside.txt", "/%2fetc%2fpasswd", "//etc/passwd",
                 "/api/v1/..%2f..%2foutside.txt", "/api/v1/identity/../../outside.txt", "/login%00.js",
                 "/page.css/..", "/page.css%2f..%2f..%2foutside.txt", "/%5c..%5coutside.txt",
                 "/api/v1/log/../../../outside.txt", "/api%2fv1%2fidentity"]
        for path in paths:
            with self.subTest(path=path):
                answer = exchange(self.service, b"GET " + path.encode() + b" HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  b"Authorization: Bearer " + self.token.encode() + b"\r\n\r\n")
                self.assertIn(status_of(answer), (400, 404))
                self.assertNotIn(b"CANARY", answer)
                self.assertNotIn(b"root:", answer)

    def test_methods_and_upgrades_the_service_does_not_offer(self):
        cases = [("PUT", "/api/v1/identity", 405), ("DELETE", "/api/v1/identity", 405),
                 ("GET", "/api/v1/login", 405), ("OPTIONS", "/api/v1/identity", 405), ("POST", "/", 405)]
        for method, path, status in cases:
            with self.subTest(method=method, path=path):
                self.assertEqual(self.service.request(method, path, token=self.token)[0], status)
        answer = exchange(self.service, b"GET /api/v1/identity HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                          b"Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                          b"Sec-WebSocket-Version: 13\r\n\r\n")
        self.assertNotEqual(status_of(answer), 101)
        self.assertServesRealClients()

    def test_wrong_passwords_are_slowed_per_address_and_logged(self):
        status, _, _ = self.service.request("POST", "/api/v1/token", {"password": "wrong password"})
        self.assertEqual(status, 401)
        status, headers, _ = self.service.request("POST", "/api/v1/token", {"password": PASSWORD})
        self.assertEqual(status, 429)
        self.assertGreaterEqual(int(headers["retry-after"]), 1)
        wait_for(lambda: self.service.request("POST", "/api/v1/token", {"password": PASSWORD})[0] == 200, 120,
                 "the wait after a wrong password to end")
        self.assertIn("wrong password from 127.0.0.1", self.service.log())
        # A login body is JSON only: a form of another site cannot post one.
        status, _, _ = self.service.request("POST", "/api/v1/login", "password=" + PASSWORD,
                                            headers={"Content-Type": "application/x-www-form-urlencoded"})
        self.assertEqual(status, 415)


class ExpiringSessions(unittest.TestCase):
    def test_an_expired_or_logged_out_token_is_refused(self):
        service = RemoteService(PATHS, remote="session_seconds = 2\n")
        try:
            service.start()
            token = service.token()
            self.assertEqual(service.request("GET", "/api/v1/identity", token=token)[0], 200)
            wait_for(lambda: service.request("GET", "/api/v1/identity", token=token)[0] == 401, 120,
                     "the token to expire")
            status, headers, _ = service.request("POST", "/api/v1/login", {"password": PASSWORD})
            self.assertEqual(status, 200)
            cookie = headers["set-cookie"].split(";")[0].split("=", 1)[1]
            self.assertEqual(service.request("GET", "/api/v1/identity", cookie=cookie)[0], 200)
            status, headers, _ = service.request("POST", "/api/v1/logout", cookie=cookie)
            self.assertEqual(status, 200)
            self.assertIn("Max-Age=0", headers["set-cookie"])
            self.assertEqual(service.request("GET", "/api/v1/identity", cookie=cookie)[0], 401)
        finally:
            service.close()


if __name__ == "__main__":
    PATHS, argv = paths_from_arguments(sys.argv)
    unittest.main(argv=argv, verbosity=2)
