"""The remote service's benchmark, against references measured in the same run on the same machine:
the status endpoint's p99 latency against a static file from the same HTTP server (both over one kept-alive
TLS connection), the log search of a million lines against "grep -ci" (C locale) on the same file, and the
service's resident memory against the touch application's at its main menu on the same device. Prints the
summary lines "<what>: ratio R (ours X, <reference> Y)" last."""

import json
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/remote"))

from remote_service import RemoteService, paths_from_arguments, wait_for  # noqa: E402

MESSAGES = ["Ribbon end detected", "Print head température high (61 °C), printing slowed",
            "Die-cut blade did not reach home position", "Cutter re-homed after error E211",
            "Media sensor 2 out of range during calibration, gain reduced to 7 of 15", "Service cost 120 € recorded",
            "XY cutter axis X stalled at 187 mm, current 2.5 A above limit, axis released after 3 attempts"]
LINES = 1000000


def generated_log():
    """A million log lines of about 60 to 170 bytes, CR LF ended, some with Windows-1252 letters."""
    parts = []
    for i in range(LINES):
        parts.append("2026-%02d-%02d %02d:%02d:%02d  %s%03d  %s (event %d%s)\r\n" % (
            1 + i % 12, 1 + i % 28, i % 24, i % 60, (i // 60) % 60, "EWI"[i % 3], i % 1000, MESSAGES[i % 7], i,
            ", firmware 3.0.0.4, engine 56" if i % 2 else ""))
    return "".join(parts).encode("cp1252")


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def p99(samples):
    ordered = sorted(samples)
    return ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]


def latencies(connection, path, token, count):
    samples = []
    for _ in range(count):
        began = time.perf_counter()
        connection.request("GET", path, headers={"Authorization": "Bearer " + token})
        answer = connection.getresponse()
        answer.read()
        samples.append(time.perf_counter() - began)
        assert answer.status == 200, (path, answer.status)
    return samples


def main():
    paths, _ = paths_from_arguments(sys.argv)
    print("generating a log of %d lines..." % LINES, flush=True)
    service = RemoteService(paths, error_log=generated_log())
    summary = []
    try:
        service.start()
        token = service.token()
        import http.client
        connection = http.client.HTTPSConnection("127.0.0.1", service.port, context=service.tls_context(),
                                                 timeout=600)
        # Status against a static file, interleaved in rounds so that both see the same machine.
        status, static = [], []
        for _ in range(10):
            status += latencies(connection, "/api/v1/status", token, 200)
            static += latencies(connection, "/page.css", token, 200)
        summary.append("status p99 latency: ratio %.2f (ours %.3f ms, static file %.3f ms)" % (
            p99(status) / p99(static), p99(status) * 1e3, p99(static) * 1e3))

        # The log's index is made by the first page, as a page view does; then each search is timed.
        log_path = os.path.join(service.dir, "fs/store/Error_Log.txt")
        began = time.perf_counter()
        connection.request("GET", "/api/v1/log?limit=1", headers={"Authorization": "Bearer " + token})
        connection.getresponse().read()
        index_seconds = time.perf_counter() - began
        ours, grep = [], []
        # Texts in capitals that the log holds in another letter case, a different one each time so that
        # no search is served from the one before.
        for text in ("CUTTER RE-HOMED", "DIE-CUT BLADE", "RIBBON END", "MEDIA SENSOR 2", "AXIS RELEASED"):
            began = time.perf_counter()
            connection.request("GET", "/api/v1/log?limit=1&q=" + text.replace(" ", "%20"),
                               headers={"Authorization": "Bearer " + token})
            found = json.loads(connection.getresponse().read())["total"]
            ours.append(time.perf_counter() - began)
            began = time.perf_counter()
            counted = subprocess.run(["/usr/bin/grep", "-ci", "--", text, log_path],
                                     stdout=subprocess.PIPE, env={"LC_ALL": "C"}, check=True)
            grep.append(time.perf_counter() - began)
            assert found == int(counted.stdout), (text, found, counted.stdout)
        summary.append("log search of %d lines: ratio %.2f (ours %.0f ms, grep -ci %.0f ms)" % (
            LINES, min(ours) / min(grep), min(ours) * 1e3, min(grep) * 1e3))
        summary.append("log index of %d lines (first page): %.0f ms" % (LINES, index_seconds * 1e3))
        connection.close()

        remote_kb = rss_kb(service.remote.pid)
        environment = dict(os.environ, QMT_DEVICE=service.dir, QT_QPA_PLATFORM="offscreen")
        application = subprocess.Popen([paths["application"]], env=environment, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        try:
            # At the main menu once its resident size stops growing.
            previous = -1
            while True:
                time.sleep(1)
                current = rss_kb(application.pid)
                if current == previous:
                    break
                previous = current
            application_kb = current
        finally:
            application.terminate()
            application.wait(60)
        summary.append("resident memory: ratio %.2f (ours %.1f MiB, touch application %.1f MiB)" % (
            remote_kb / application_kb, remote_kb / 1024, application_kb / 1024))
    finally:
        service.close()
    for line in summary:
        print(line)


if __name__ == "__main__":
    main()
