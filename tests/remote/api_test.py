"""The JSON API of qmt-remote against the stand-in: every answer checked against docs/remote-api.yaml, the
values against what the stand-in and the device's files hold, the log's paging and search, and the
report archive against the stick's manifest rules."""

import io
import json
import os
import subprocess
import sys
import tarfile
import tempfile
import unittest
import urllib.parse

from openapi_check import OpenApi
from remote_service import PASSWORD, RemoteService, paths_from_arguments, wait_for

PATHS = {}


def log_bytes(lines):
    return b"".join(line.encode("cp1252") + b"\r\n" for line in lines)


# A log of its own: letters of Windows-1252 in both cases, a message in many letter cases, blank lines.
LOG_LINES = (["2026-12-01 10:%02d:00  E0412  Cutter jam %d" % (i % 60, i) for i in range(250)]
             + ["2026-12-02 08:00:00  W0007  Température élevée", "2026-12-02 08:00:01  W0007  TEMPÉRATURE ÉLEVÉE",
                "", "2026-12-02 08:00:02  I0001  cUtTeR cleaned"])


class Api(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.openapi = OpenApi(PATHS["openapi"])
        cls.service = RemoteService(PATHS, error_log=log_bytes(LOG_LINES)).start()
        cls.token = cls.service.token()

    @classmethod
    def tearDownClass(cls):
        cls.service.close()
        # Every documented success was seen at least once.
        for method, path, status in [("GET", "/api/v1/" + name, 200) for name in
                                     ("status", "identity", "counters", "sensors", "geometry", "log", "history",
                                      "report", "language")]:
            assert (method, path, status) in cls.openapi.checked, (method, path, status)

    def get(self, path, token=True, expect=200):
        status, headers, body = self.service.request("GET", path, token=self.token if token else None)
        self.openapi.check("GET", path, status, headers, body)
        self.assertEqual(status, expect, body)
        return json.loads(body) if headers.get("content-type", "").startswith("application/json") else body

    def test_every_endpoint_answers_as_documented_with_and_without_a_login(self):
        for name in ("status", "identity", "counters", "sensors", "geometry", "log", "history"):
            with self.subTest(name):
                self.get("/api/v1/" + name)
                self.get("/api/v1/" + name, token=False, expect=401)
        self.get("/api/v1/report?number=0123456789", token=False, expect=401)
        self.assertEqual(self.get("/api/v1/language", token=False)["prefix"], "EN_")
        for body, status in [({"password": "wrong password"}, 401), ({"password": PASSWORD}, 429)]:
            answer = self.service.request("POST", "/api/v1/token", body)
            self.openapi.check("POST", "/api/v1/token", *answer)
            self.assertEqual(answer[0], status)
        answer = wait_for(lambda: (lambda a: a if a[0] == 200 else None)(
            self.service.request("POST", "/api/v1/login", {"password": PASSWORD})), 120, "the login")
        self.openapi.check("POST", "/api/v1/login", *answer)
        answer = self.service.request("POST", "/api/v1/logout", token=self.service.token())
        self.openapi.check("POST", "/api/v1/logout", *answer)

    def test_the_readings_are_the_stand_ins(self):
        self.service.control(sensors="0x45", analog_260="1023", analog_264="0", temperature="31.5",
                             geometry="111, 222, 333, 444, 55")

        def reading():
            sensors = self.get("/api/v1/sensors")["reading"]
            return sensors if sensors and sensors["state_word"] == 0x45 and sensors["head_temperature"] == 31.5 else None

        sensors = wait_for(reading, 60, "the stand-in's new sensor values")
        self.assertEqual(sensors["states"], [True, False, True, False, False, False, True])
        self.assertEqual([a["raw"] for a in sensors["analogue"]], [1023, 0])
        self.assertAlmostEqual(sensors["analogue"][0]["value"], 5.0)
        wait_for(lambda: self.get("/api/v1/geometry")["values"] == [111, 222, 333, 444, 55], 60, "the geometry")
        identity = self.get("/api/v1/identity")
        self.assertEqual(identity["model"], "QRL48")
        self.assertTrue(identity["serial"])
        self.assertEqual(self.get("/api/v1/status")["link"], "connected")

    def test_the_log_pages_from_the_newest_line_and_searches_like_the_screen(self):
        listed = [line for line in LOG_LINES]
        page = self.get("/api/v1/log?limit=3")
        self.assertEqual(page["total"], len(listed))
        self.assertEqual([line["number"] for line in page["lines"]], [len(listed), len(listed) - 1, len(listed) - 2])
        self.assertEqual(page["lines"][0]["text"], listed[-1])
        last = self.get("/api/v1/log?offset=%d&limit=500" % (len(listed) - 2))
        self.assertEqual([line["number"] for line in last["lines"]], [2, 1])
        cases = [("cutter", 251), ("CUTTER JAM 24", 11), ("température", 2), ("ÉLEVÉE", 2), ("nothing such", 0),
                 ("e0412", 250)]
        for text, count in cases:
            with self.subTest(text):
                found = self.get("/api/v1/log?q=" + urllib.parse.quote(text) + "&limit=500")
                self.assertEqual(found["total"], count)
                self.assertTrue(all(text.casefold() in line["text"].casefold() for line in found["lines"]))
        for query in ["offset=-1", "limit=0", "limit=501", "offset=x", "q=" + "a" * 201]:
            with self.subTest(query):
                self.get("/api/v1/log?" + query, expect=400)

    def test_the_history_is_the_devices_newest_first(self):
        entries = self.get("/api/v1/history")["entries"]
        self.assertEqual([e["source"] for e in entries], ["typed", "results"])
        self.assertEqual(entries[0]["after"], [121, 1447, 2214, 298, 49])

    def test_the_report_archive_holds_the_sticks_files_and_checks(self):
        for number in ["123", "01234567890", "01234x6789", ""]:
            with self.subTest(number):
                self.get("/api/v1/report?number=" + number, expect=400)
        archive = self.get("/api/v1/report?number=0123456789")
        with tempfile.TemporaryDirectory() as folder:
            with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
                names = sorted(tar.getnames())
                # Only the names checked here are taken out.
                self.assertEqual(names, ["0123456789", "0123456789/HXN480123456789 Diagnostics_Results.txt",
                                     "0123456789/HXN480123456789 Error_Log.txt",
                                         "0123456789/HXN480123456789 Service_Report.html", "0123456789/SHA256SUMS"])
                tar.extractall(folder)
            subprocess.run(["sha256sum", "--quiet", "-c", "SHA256SUMS"], cwd=os.path.join(folder, "0123456789"),
                           check=True)
            with open(os.path.join(folder, "0123456789/HXN480123456789 Error_Log.txt"), "rb") as f:
                self.assertEqual(f.read(), log_bytes(LOG_LINES))
        # Nothing of the device changed: no counters recorded, nothing on the stick.
        self.assertFalse(os.path.exists(os.path.join(self.service.dir, "fs/store/Service_Reports.ini")))
        self.assertEqual(os.listdir(os.path.join(self.service.dir, "fs/Hard Disk")), [])


class PrinterNotAnswering(unittest.TestCase):
    def test_a_silent_printer_is_reported_and_its_readings_are_not_zeroed(self):
        openapi = OpenApi(PATHS["openapi"])
        service = RemoteService(PATHS, extra_device="receive_timeout_ms = 300\n")
        try:
            service.start()
            token = service.token()
            wait_for(lambda: json.loads(service.request("GET", "/api/v1/identity", token=token)[2])["model"], 60,
                     "the first reading")
            service.control(delay_ms="5000")
            wait_for(lambda: json.loads(service.request("GET", "/api/v1/status", token=token)[2])["link"]
                     == "not_answering", 120, "the link to go down")
            for name in ("status", "identity", "sensors", "counters"):
                status, headers, body = service.request("GET", "/api/v1/" + name, token=token)
                openapi.check("GET", "/api/v1/" + name, status, headers, body)
            identity = json.loads(service.request("GET", "/api/v1/identity", token=token)[2])
            self.assertEqual(identity["model"], "QRL48")
            service.control(delay_ms="0")
            wait_for(lambda: json.loads(service.request("GET", "/api/v1/status", token=token)[2])["link"]
                     == "connected", 120, "the link to come back")
        finally:
            service.close()


class NoPrinter(unittest.TestCase):
    def test_without_a_driver_the_values_are_emulated(self):
        service = RemoteService(PATHS)
        try:
            service.start(engine=False)
            token = service.token()
            status = wait_for(lambda: json.loads(service.request("GET", "/api/v1/status", token=token)[2]), 60,
                              "the status")
            self.assertEqual(status["link"], "emulated")
        finally:
            service.close()


if __name__ == "__main__":
    PATHS, argv = paths_from_arguments(sys.argv)
    unittest.main(argv=argv, verbosity=2)
